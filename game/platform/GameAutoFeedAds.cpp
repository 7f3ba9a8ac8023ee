/*
 * Reports a feed request when the screen starts, then either shows an ad or subscribes to wait for
 * one. The two flags record which of these happened, and OnDestroy undoes only that.
 */
#include "game/platform/GameAutoFeedAds.h"

#include "game/frame/framework/JubEvents.h"
#include "game/platform/GameAnalysicTool.h"
#include "game/platform/JubAdsManager.h"
#include "game/platform/JubAnalysisManager.h"

void GameAutoFeedAds::Start() {
    // Must come before the request event, which reads the place from the manager when it is sent.
    if (JubAnalysisManager::Instance) JubAnalysisManager::Instance->CurFeedAdsPlace = FeedAdPlace;
    GameAnalysicTool::Instance().SendFeedAdsRequestEvent();
    JubAdsManager* ads = JubAdsManager::Instance.Get();
    if (ads && ads->IsFeedAdsReady()) {
        RigistFeedAdsEvent = false;
        FeedAdsShowed = true;
        ads->ShowFeedAds();
        return;
    }
    RigistFeedAdsEvent = true;
    FeedAdsShowed = false;
    JubEvents::FeedAdsLoadedEvent.Add(this, &GameAutoFeedAds::OnFeedAdsLoaded);
}

void GameAutoFeedAds::OnFeedAdsLoaded() {
    JubAdsManager* ads = JubAdsManager::Instance.Get();
    // With no ad ready the handler just returns; it stays on the bus, so the next load event tries
    // again.
    if (!ads || !ads->IsFeedAdsReady()) return;
    FeedAdsShowed = true;
    ads->ShowFeedAds();
}

void GameAutoFeedAds::OnDestroy() {
    if (RigistFeedAdsEvent) JubEvents::FeedAdsLoadedEvent.Remove(this, &GameAutoFeedAds::OnFeedAdsLoaded);
    if (FeedAdsShowed && JubAdsManager::Instance) JubAdsManager::Instance->HideFeedAds();
}
