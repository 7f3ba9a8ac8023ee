/*
 * Turns a tap into a video request and the broadcast result back into this button's reward. A tap
 * sets the shared place values first, then ends in one of four ways: ignored, daily-cap popup,
 * video request or not-ready tip. The answer comes later through rewardVideoResultEvent, matched
 * by RvKey. Start subscribes to the manager's events and ProcessDestroy has to undo that.
 */
#include "game/platform/JubAdsBtnRv.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/AdsItemData.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsManager.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

namespace {

constexpr float kTipStartY = 300.0f;
// The daily cap applies only to this A/B group, which the switched-off A/B test never assigns.
constexpr int kCappedAbGroup = 3;

// Without an analytics manager the tap has nowhere to store its place, so the events carry "None".
std::string CurRvAdPlace() {
    return JubAnalysisManager::Instance ? JubAnalysisManager::Instance->CurRvAdPlace : "None";
}

}  // namespace

JubAdsManager* JubAdsBtnRv::adsManager() const {
    return JubAdsManager::Instance.Get();
}

JubDialogManager* JubAdsBtnRv::dialogManager() const {
    return JubDialogManager::Instance.Get();
}

void JubAdsBtnRv::Start() {
    // The manager raises refreshRvStatusEvent only when readiness changes, so the first look has
    // to be set here.
    UpdateUis();
    JubEvents::rewardVideoResultEvent.Add(this, &JubAdsBtnRv::OnRvResultEvent);
    JubEvents::refreshRvStatusEvent.Add(this, &JubAdsBtnRv::UpdateUis);
    subscribed_ = true;
    SendFailRvKey.clear();
    engine::Ref<JubAdsBtnRv> self(this);
    // Place and type are read when the delay ends, so values set within 0.1 s after Start still
    // reach the event. The reference check covers a button that is gone by then.
    engine::Tween::DelayedCall(gameObject(), ShowEventDelay, [self] {
        if (self)
            GameKestraEvent::SendEvent("kestra_game_button_show",
                                       GameKestraEvent::RvBody(self->RvPlace, self->RvType));
    });
}

void JubAdsBtnRv::ProcessDestroy() {
    // Start may not have run yet, in which case there is nothing to remove.
    if (subscribed_) {
        JubEvents::rewardVideoResultEvent.Remove(this, &JubAdsBtnRv::OnRvResultEvent);
        JubEvents::refreshRvStatusEvent.Remove(this, &JubAdsBtnRv::UpdateUis);
        subscribed_ = false;
    }
    JubCommButtonView::ProcessDestroy();
}

void JubAdsBtnRv::UpdateUis() {
    auto* ads = adsManager();
    // A missing manager counts as not ready.
    const bool ready = ads && ads->IsRvReady();
    if (EnableUi) EnableUi->SetActive(ready);
    if (DisableUi) DisableUi->SetActive(!ready);
}

void JubAdsBtnRv::OnBtnClickEvent() {
    auto* ads = adsManager();
    if (ads && ads->IsRvShowing()) {
        // The video on screen answers first; a tap that reaches the button meanwhile asks for nothing.
        engine::LogError("JubAdsBtnRv -> OnBtnClickEvent: 激励视频播放中，忽略点击 " + RvKey);
        return;
    }
    // Set before the events below, which read the place back through CurRvAdPlace().
    if (JubAnalysisManager::Instance) JubAnalysisManager::Instance->CurRvAdPlace = AnalysisKey;
    JubAnalysisManager::SendEventByDic("RV_BtnClicked", {{"Position", CurRvAdPlace()}});
    GameData::CurRvPlace = RvPlace;
    GameData::CurRvType = RvType;
    GameKestraEvent::SendEvent("kestra_game_button_tap", GameKestraEvent::RvBody());

    // Each rewarded video lowers the count by one: from 1, a reward leaves 0, and the next tap of
    // a capped player opens the popup instead of asking for a video.
    if (GameData::ABTestGroup() == kCappedAbGroup && GameData::NowSellRVCount.Get() <= 0) {
        JubAnalysisManager::SendEvent("watch_rv_50");
        JubDialogManager::CreateNewDialog(FullTipPopupPath);
        return;
    }

    if (ads && ads->IsRvReady()) {
        GameKestraEvent::SendEvent("kestra_game_button_click", GameKestraEvent::RvBody());
        JubAnalysisManager::SendEventByDic("RV_request", {{"Position", CurRvAdPlace()}});
        OnRvClickAc(true);
        ads->ShowRewardVideo(AdsItemData(RvKey, 1));
        return;
    }

    // A not-ready tap reports its request and failure once per AnalysisKey. Further taps skip the
    // pair until ClearSentEventRecord removes the key; the callback and the tip below still run
    // each time.
    if (std::find(SendFailRvKey.begin(), SendFailRvKey.end(), AnalysisKey) == SendFailRvKey.end()) {
        JubAnalysisManager::SendEventByDic("RV_request", {{"Position", CurRvAdPlace()}});
        JubAnalysisManager::SendEventByDic("RV_show_fail",
                                           {{"Position", CurRvAdPlace()}, {"Reason", "ClickNotReady"}});
        SendFailRvKey.push_back(AnalysisKey);
    }
    OnRvClickAc(false);
    if (ClickFailedTip) {
        if (ads) ads->TryRequestRvAd();
        JubTipMessage::Show(GameLocalization::Get(NotReadyTipKey), "", kTipStartY);
        GameKestraEvent::SendEvent("kestra_game_button_not_ready", GameKestraEvent::RvBody());
    }
}

void JubAdsBtnRv::OnRvResultEvent(const AdsItemData& pData, bool isReward) {
    // The event reaches every subscribed button, so the key decides whose result it is. Live
    // buttons need different keys, or one video would pay out and count on each of them.
    if (pData.rvItemId != RvKey) return;
    OnRewardAc(isReward);
    if (isReward) {
        GameData::WatchedRvCount.Add(1);
        GameData::NowSellRVCount.Add(-1);
        JubEvents::refreshStoreItemEvent.Raise();
    } else if (ShowFailedTip) {
        JubTipMessage::Show(GameLocalization::Get(PlayFailedTipKey), "", kTipStartY);
    }
}

void JubAdsBtnRv::ClearSentEventRecord() {
    SendFailRvKey.erase(std::remove(SendFailRvKey.begin(), SendFailRvKey.end(), AnalysisKey),
                        SendFailRvKey.end());
}
