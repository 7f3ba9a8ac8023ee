#pragma once
// The gold top-up offer opened wherever gold runs short. Only its opening is here; the offer itself is
// the store's.

#include <string>

#include "game/frame/framework/JubPopupBase.h"

class GameCurrencyNotEnoughPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurrencyNotEnoughPopup";

    // Opens the offer for what is missing; null when the offer's template is not there.
    static GameCurrencyNotEnoughPopup* ShowLevelGold(float have, float need, const std::string& currency);
};
