#pragma once
// The offline-earnings popup: gold for the minutes away (at most 120) at the level's rate, doubled by a
// video. The lot opens it with the time away and has already renewed the leaving time.

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class JubAdsBtnRv;

class GameOfflinePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameOfflinePopup";
    static constexpr const char* GetBtn = "GetBtn";
    static constexpr int MaxTimer = 120;
    static constexpr int OfflineRote = 2;

    // The time away, set before the popup opens.
    static engine::TimeSpan tSpane;
    static engine::Ref<GameOfflinePopup> Instance;

    engine::Ref<engine::Image> FillAmount;
    engine::Ref<engine::Text> PriceTxt;
    engine::Ref<engine::Text> RVPriceTxt;
    engine::Ref<engine::Text> TimerTxt;
    engine::Ref<engine::Text> MaxTimeTxt;
    engine::Ref<JubAdsBtnRv> BtnRv;
    engine::Ref<engine::GameObject> ClickBtn;
    int OfflineReward = 0;
    bool IsClick = false;

    // Whole minutes away, within 0..MaxTimer.
    static int MinutesAway(engine::TimeSpan away);
    // "hh:mm:ss" of the time away, "02:00:00" past the maximum.
    static std::string TimerText(engine::TimeSpan away);

    void OnClickRVBtn() {}
    void OnRvResult(bool obj);
    void GetReward(int rote);

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    static void RegisterTemplate();
};
