/*
 * Runs a polling loop that asks for banners and a set of bus handlers that report on them, tied
 * together by m_BannerStatus. The loop moves ShouldShow or LoadFailed to InRequest; the handlers
 * move it on to Loaded or LoadFailed, and a close leads back to ShouldShow after a pause. While
 * the status is InRequest or Loaded the loop only waits.
 */
#include "game/platform/GameAutoBanner.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/GameAnalysicTool.h"
#include "game/platform/JubAdsManager.h"

void GameAutoBanner::Start() {
    engine::StartRoutine(this, CheckBanner());
}

// The handlers leave the bus with the widget, so a banner event after its screen closed reaches no one.
void GameAutoBanner::OnDestroy() {
    Subscribe(false);
}

void GameAutoBanner::Subscribe(bool pOn) {
    // Makes repeated calls harmless. The widget can be destroyed during the start delay, before
    // the loop has subscribed, and then there is nothing to remove.
    if (pOn == subscribed_) return;
    subscribed_ = pOn;
    if (pOn) {
        JubEvents::BannerShowEvent.Add(this, &GameAutoBanner::OnBannerShow);
        JubEvents::BannerClickEvent.Add(this, &GameAutoBanner::OnBannerClick);
        JubEvents::BannerFailedEvent.Add(this, &GameAutoBanner::OnBannerFailed);
        JubEvents::BannerClosedEvent.Add(this, &GameAutoBanner::OnBannerClosed);
    } else {
        JubEvents::BannerShowEvent.Remove(this, &GameAutoBanner::OnBannerShow);
        JubEvents::BannerClickEvent.Remove(this, &GameAutoBanner::OnBannerClick);
        JubEvents::BannerFailedEvent.Remove(this, &GameAutoBanner::OnBannerFailed);
        JubEvents::BannerClosedEvent.Remove(this, &GameAutoBanner::OnBannerClosed);
    }
}

engine::Routine GameAutoBanner::CheckBanner() {
    co_await engine::Seconds(StartDelay);
    // Joins the bus before the first request, so the answer to that request finds its handler.
    Subscribe(true);
    while (true) {
        JubAdsManager* ads = JubAdsManager::Instance.Get();
        const bool wanted =
            m_BannerStatus == JubAdsStatus::ShouldShow || m_BannerStatus == JubAdsStatus::LoadFailed;
        if (ads && ads->ShouldShowBanner && wanted) {
            // Set before the call: if ShowBanner raises a show or failed event at once, the
            // handler's status must not be overwritten by InRequest.
            m_BannerStatus = JubAdsStatus::InRequest;
            ads->ShowBanner();
        }
        nextCheck_ = engine::Time::timeAsDouble() + TimeDuration;
        co_await engine::Seconds(TimeDuration);
    }
}

void GameAutoBanner::OnBannerShow() {
    m_BannerStatus = JubAdsStatus::Loaded;
    GameAnalysicTool::SendShowBannerEvent();
}

void GameAutoBanner::OnBannerClick() {
    GameAnalysicTool::SendClickedBannerEvent();
}

void GameAutoBanner::OnBannerFailed() {
    m_BannerStatus = JubAdsStatus::LoadFailed;
}

void GameAutoBanner::OnBannerClosed() {
    GameAnalysicTool::SendCloseBannerEvent();
    // The status is left as it was during the pause, so after a shown banner it stays Loaded and
    // the checks pass it by. With a close at second 0 and checks at 5, 20 and so on, the check at
    // 110 still skips, the status turns at 120 and the check at 125 asks again.
    engine::Tween::DelayedCall(this, PauseAfterClose, [this] { m_BannerStatus = JubAdsStatus::ShouldShow; });
}
