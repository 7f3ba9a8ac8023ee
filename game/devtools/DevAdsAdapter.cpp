/*
 * Simulates ads through flags per kind: pending, then ready or on screen, then cleared again.
 * Request calls only set the pending flag, and Update turns it into an ad. Banner and feed
 * announce a fill through JubEvents, while full-screen and page ads only become ready for the
 * IsFuScAdsReady and IsPageAdsReady polls. Answer changes the same flags at once, outside the
 * frame cycle. Where a step raises an event, the flags are changed first, so a handler that calls
 * back in sees the new state.
 */
#include "game/devtools/DevAdsAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/JubAdsManager.h"

DevAdsAdapter* DevAdsAdapter::Install() {
    JubAdsManager* ads = JubAdsManager::Instance.Get();
    if (!ads) return nullptr;
    auto* adapter = ads->gameObject()->GetComponentInChildren<DevAdsAdapter>();
    // A second call finds the existing adapter and adds none, but still sets the flag and runs
    // InitService again.
    if (!adapter) {
        adapter = engine::GameObject::Create("DevAdsAdapter", ads->transform())->AddComponent<DevAdsAdapter>();
        engine::LogError("DevAdsAdapter -> Install: 开发用广告组件已加入 (banner, feed, fullscreen, page)");
    }
    // Set before InitService, so feed ads are already enabled when that call runs.
    ads->EnableFeedAds = true;
    ads->InitService();
    return adapter;
}

// Words match exactly, in lower case. On an unknown word pKind keeps its old value, so callers
// must check the result.
bool DevAdsAdapter::ParseKind(const std::string& pWord, Kind& pKind) {
    if (pWord == "banner") pKind = Kind::Banner;
    else if (pWord == "feed") pKind = Kind::Feed;
    else if (pWord == "fullscreen") pKind = Kind::FullScreen;
    else if (pWord == "page") pKind = Kind::Page;
    else return false;
    return true;
}

bool DevAdsAdapter::ParseAction(const std::string& pWord, Action& pAction) {
    if (pWord == "fill") pAction = Action::Fill;
    else if (pWord == "fail") pAction = Action::Fail;
    else if (pWord == "close") pAction = Action::Close;
    else if (pWord == "click") pAction = Action::Click;
    else return false;
    return true;
}

// Requests are answered one frame later, as an SDK answers on a later frame.
void DevAdsAdapter::Update() {
    // FillBanner and FillFeed clear their own pending flags, so each request is answered once.
    if (bannerPending_) FillBanner();
    if (feedPending_) FillFeed();
    if (fuScPending_) {
        fuScPending_ = false;
        fuScReady_ = true;
    }
    if (pagePending_) {
        pagePending_ = false;
        pageReady_ = true;
    }
}

void DevAdsAdapter::ShowBanner() {
    // Counts each call, even one made while a banner is on screen, which queues nothing.
    ++bannerRequests_;
    if (!bannerOnScreen_) bannerPending_ = true;
}

void DevAdsAdapter::FillBanner() {
    bannerPending_ = false;
    bannerOnScreen_ = true;
    JubEvents::BannerShowEvent.Raise();
}

void DevAdsAdapter::RequestFeedAds() {
    // A loaded or showing feed ad blocks a new request, so at most one is held at a time.
    if (!feedLoaded_ && !feedOnScreen_) feedPending_ = true;
}

void DevAdsAdapter::FillFeed() {
    feedPending_ = false;
    // Must be set before the event: a handler that calls ShowFeedAds straight away would otherwise
    // return early with nothing shown.
    feedLoaded_ = true;
    JubEvents::FeedAdsLoadedEvent.Raise();
}

void DevAdsAdapter::ShowFeedAds() {
    if (!feedLoaded_) return;
    // Showing uses up the loaded ad. After it closes, a new request has to fill before another can
    // show.
    feedLoaded_ = false;
    feedOnScreen_ = true;
    JubEvents::FeedAdsShowedEvent.Raise();
}

void DevAdsAdapter::RequestFuScAds() {
    if (!fuScReady_ && !fuScPlaying_) fuScPending_ = true;
}

void DevAdsAdapter::ShowFuScAds() {
    // Readiness is not tested here; callers ask IsFuScAdsReady first.
    fuScReady_ = false;
    fuScPlaying_ = true;
    JubEvents::FullScreenAdsShowedEvent.Raise();
}

void DevAdsAdapter::RequestPageAds() {
    if (!pageReady_ && !pagePlaying_) pagePending_ = true;
}

void DevAdsAdapter::ShowPageAds() {
    pageReady_ = false;
    pagePlaying_ = true;
    JubEvents::PageAdsShowedEvent.Raise();
}

// Fill and Fail are handled before the on-screen test, so they work without a request. Close and
// Click need a visible ad: closing a banner when none is up returns false with "no banner is on
// screen" and raises no event.
bool DevAdsAdapter::Answer(Kind pKind, Action pAction, std::string& error) {
    auto refuse = [&error](const char* why) {
        error = why;
        return false;
    };
    switch (pKind) {
        case Kind::Banner:
            if (pAction == Action::Fill) {
                FillBanner();
            } else if (pAction == Action::Fail) {
                bannerPending_ = false;
                // A failed banner also leaves the screen, whereas a failed feed ad drops only what
                // is pending or loaded and leaves a showing one up.
                bannerOnScreen_ = false;
                JubEvents::BannerFailedEvent.Raise();
            } else if (!bannerOnScreen_) {
                return refuse("no banner is on screen");
            } else if (pAction == Action::Close) {
                bannerOnScreen_ = false;
                JubEvents::BannerClosedEvent.Raise();
            } else {
                JubEvents::BannerClickEvent.Raise();
            }
            return true;
        case Kind::Feed:
            if (pAction == Action::Fill) {
                FillFeed();
            } else if (pAction == Action::Fail) {
                feedPending_ = false;
                feedLoaded_ = false;
                JubEvents::FeedAdsFailedEvent.Raise();
            } else if (!feedOnScreen_) {
                return refuse("no feed ad is on screen");
            } else if (pAction == Action::Close) {
                feedOnScreen_ = false;
                JubEvents::FeedAdsClosedEvent.Raise();
            } else {
                JubEvents::FeedAdsClickedEvent.Raise();
            }
            return true;
        case Kind::FullScreen:
            if (pAction == Action::Fill) {
                fuScPending_ = false;
                fuScReady_ = true;
            } else if (pAction == Action::Fail) {
                fuScPending_ = false;
                fuScReady_ = false;
            } else if (!fuScPlaying_) {
                return refuse("no full-screen ad is playing");
            } else if (pAction == Action::Close) {
                fuScPlaying_ = false;
                // Full-screen closing goes through the adapter's own events, the result first and
                // the close after it, while clicks and page closing use JubEvents.
                fuScResult_.Raise(true);
                fuScClosed_.Raise();
            } else {
                JubEvents::FullScreenAdsClickdEvent.Raise();
            }
            return true;
        case Kind::Page:
            if (pAction == Action::Fill) {
                pagePending_ = false;
                pageReady_ = true;
            } else if (pAction == Action::Fail) {
                pagePending_ = false;
                pageReady_ = false;
            } else if (!pagePlaying_) {
                return refuse("no page ad is on screen");
            } else if (pAction == Action::Close) {
                pagePlaying_ = false;
                JubEvents::pageAdsCloseEvent.Raise();
            } else {
                JubEvents::PageAdsClickdEvent.Raise();
            }
            return true;
    }
    // Reached only by a value outside the enum, since each case returns.
    return refuse("unknown ad kind");
}
