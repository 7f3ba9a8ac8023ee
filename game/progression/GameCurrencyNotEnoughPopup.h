#pragma once
// The gold top-up offer: the missing gold, up to the popularity level's cap, for one rewarded video.
// Variant 0 is the plain offer, variant 1 the offer to make up the difference.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Material;
class Text;
}  // namespace engine

class JubAdsBtnRv;

class GameCurrencyNotEnoughPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurrencyNotEnoughPopup";
    static constexpr const char* RvKey = "激励视频_天使投资";
    static constexpr const char* RvPlace = "内容_天使投资";
    static constexpr const char* DiffText = "txt_currency_short_diff";

    std::string CurrencyKey;
    int CurrencyValue = 0;
    engine::Ref<engine::Text> NumText;
    engine::Ref<engine::Text> ADCountText;
    std::shared_ptr<engine::Material> GrayUI;
    engine::Ref<engine::Text> DesText;
    std::vector<engine::Ref<engine::GameObject>> DialogUis;
    engine::Ref<engine::GameObject> NormalBtn;
    engine::Ref<JubAdsBtnRv> RvBtn;

    static GameCurrencyNotEnoughPopup* Create(const std::string& pKey, int pValue);
    // Null, with a log line, when no popularity level row is there to cap the offer.
    static GameCurrencyNotEnoughPopup* ShowLevelGold(float pFromValue, float pToValue, const std::string& pCurrency);
    // The variant shown (0 or 1), for the front end.
    int ShownVariant() const;

    void ProcessStart() override;
    void InitADCount();
    void OnClickEvent();
    void OnRvResultEvent(bool pWatched);

    static void RegisterTemplate();
};
