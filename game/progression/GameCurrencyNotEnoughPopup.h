#pragma once
// The top-up offer shown when the player is short of a currency: the amount it would give and, when the
// shortfall is below the level's top-up, the adviser's line offering to make up the difference.

#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}

class GameCurrencyNotEnoughPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurrencyNotEnoughPopup";
    static constexpr const char* CloseBtn = "CloseBtn";

    std::string Currency = "Gold";
    int Amount = 0;
    // 0: the plain offer, 1: the shortfall is made up.
    int Variant = 0;

    engine::Ref<engine::Text> AmountTxt;
    engine::Ref<engine::Text> DesTxt;

    // Opens the offer for min(need - have rounded up, the level's GiveCash); null when it could not open.
    static GameCurrencyNotEnoughPopup* ShowLevelGold(float have, float need, const std::string& currency);
    static GameCurrencyNotEnoughPopup* Create(const std::string& currency, int amount);

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();
};
