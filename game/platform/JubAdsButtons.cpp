/*
 * Passes clicks on to the ads manager, which is looked up anew at each click; without one the
 * click does nothing. The buttons keep no ad state, and the outcome of a full-screen ad arrives
 * through the manager's fullScreenAdsResultAc event.
 */
#include "game/platform/JubAdsButtons.h"

#include "game/platform/AdsItemData.h"
#include "game/platform/JubAdsManager.h"

void JubAdsBtnBanner::OnBtnClickEvent() {
    JubAdsManager* ads = JubAdsManager::Instance.Get();
    if (!ads) return;
    if (ShowOrHide) {
        ads->ShowBanner();
    } else {
        ads->HideBanner();
    }
}

void JubAdsBtnFeed::OnBtnClickEvent() {
    JubAdsManager* ads = JubAdsManager::Instance.Get();
    if (!ads) return;
    if (ShowOrHide) {
        ads->ShowFeedAds();
    } else {
        ads->HideFeedAds();
    }
}

void JubAdsBtnFullScreen::OnBtnClickEvent() {
    if (JubAdsManager* ads = JubAdsManager::Instance.Get()) ads->ShowFullScreenAds(AdsItemData(FullScreenAdsKey, 1));
}

void JubAdsBtnPageAds::OnBtnClickEvent() {
    JubAdsManager* ads = JubAdsManager::Instance.Get();
    if (ads && ads->IsPageAdsReady()) ads->ShowPageAds();
}
