#pragma once
// The rewarded-video button: the one way the player asks for a video. A feature sets its placement key
// and reward callback; a click asks the ads manager for a video, and the result event that carries the
// button's key becomes the reward callback. It also shows its ready or not-ready look, counts watched
// videos and sends the events of the rewarded-video funnel.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubCommButtonView.h"

class AdsItemData;
class JubAdsManager;
class JubDialogManager;

class JubAdsBtnRv : public JubCommButtonView {
public:
    static constexpr const char* FullTipPopupPath = "_Popup/GameRVFullTipPopup";
    static constexpr const char* NotReadyTipKey = "txt_rv_tip_not_ready";
    static constexpr const char* PlayFailedTipKey = "txt_rv_tip_play_failed";
    static constexpr float ShowEventDelay = 0.1f;

    std::string RvKey = "DebugRvBtn";
    std::function<void(bool)> OnRewardAc = [](bool) {};
    std::function<void(bool)> OnRvClickAc = [](bool) {};
    engine::Ref<engine::GameObject> EnableUi;
    engine::Ref<engine::GameObject> DisableUi;
    std::string AnalysisKey;
    std::string RvPlace;
    std::string RvType;
    bool ClickFailedTip = true;
    bool ShowFailedTip = true;
    std::vector<std::string> SendFailRvKey;

    JubAdsManager* adsManager() const;
    JubDialogManager* dialogManager() const;

    void UpdateUis();
    void OnRvResultEvent(const AdsItemData& pData, bool isReward);
    void ClearSentEventRecord();

    void Start() override;

protected:
    void OnBtnClickEvent() override;
    void ProcessDestroy() override;

private:
    bool subscribed_ = false;
};
