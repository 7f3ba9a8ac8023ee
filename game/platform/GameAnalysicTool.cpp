/*
 * Sends analytics events by two routes that meet in the same helpers: other code calls the static
 * senders directly, and the bus handlers forward to those senders or to SendAt. The place is not
 * passed along by the callers; it is looked up on JubAnalysisManager at the moment of sending, so
 * whoever starts an ad must set its place there first. Awake puts the one live tool on the bus and
 * OnDestroy takes it off, both through Subscribe.
 */
#include "game/platform/GameAnalysicTool.h"

#include "engine/core/Runtime.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/AdsItemData.h"
#include "game/platform/JubAnalysisManager.h"

namespace {

// Set in Awake, cleared in OnDestroy or by the static reset. While it is empty, the next
// Instance() call builds a new tool.
engine::Ref<GameAnalysicTool> g_instance;

// The initialiser of this constant does the work: it registers the reset while the program's
// statics are set up. The value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { g_instance.Reset(); });
    return true;
}();

// The places are read when the event is sent; "None" until a feature set one.
enum class Place { Rv, FullScreen, Banner, Feed };

// Without an analysis manager each kind reports "None". The switch covers all four kinds, so the
// last return serves only a value outside the enum.
std::string PlaceOf(Place p) {
    auto& m = JubAnalysisManager::Instance;
    if (!m) return "None";
    switch (p) {
        case Place::Rv:
            return m->CurRvAdPlace;
        case Place::FullScreen:
            return m->CurFullScreenAdPlace;
        case Place::Banner:
            return m->CurBannerAdPlace;
        case Place::Feed:
            return m->CurFeedAdsPlace;
    }
    return "None";
}

// The place travels under "Position" unless the caller names another key. The skip event does: it
// sends the full-screen place under "Skiped", so a query on "Position" will not find it.
void SendAt(const std::string& pEvent, Place pPlace, const char* pKey = "Position") {
    JubAnalysisManager::SendEventByDic(pEvent, {{pKey, PlaceOf(pPlace)}});
}

}  // namespace

GameAnalysicTool& GameAnalysicTool::Instance() {
    if (!g_instance) {
        auto* go = engine::GameObject::Create("GameObject");
        engine::DontDestroyOnLoad(go);
        // Relies on Awake running inside AddComponent: that is where g_instance is set, and the
        // return below dereferences it.
        go->AddComponent<GameAnalysicTool>();
    }
    return *g_instance;
}

void GameAnalysicTool::Awake() {
    // A second tool removes itself before it joins the bus; otherwise each ad event would be sent
    // twice. Its subscribed_ stays false, so its OnDestroy has nothing to unsubscribe. Only the
    // component is destroyed, not the object it sits on.
    if (g_instance && g_instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    g_instance.Reset(this);
    subscribed_ = true;
    Subscribe(true);
}

// The tool listens for the whole run; this only runs when the runtime itself ends.
void GameAnalysicTool::OnDestroy() {
    // The comparison keeps a discarded second tool from clearing the reference to the one that is
    // still listening.
    if (g_instance.Identity() == this) g_instance.Reset();
    if (subscribed_) Subscribe(false);
}

// In the order the handlers join the bus.
void GameAnalysicTool::Subscribe(bool pOn) {
    // One list serves both directions, so a handler added here is also removed with the same event
    // and method. The lambda is generic because the events carry different arguments, for example
    // none for RvShowedEvent but an item and a flag for rewardVideoResultEvent.
    auto wire = [this, pOn](auto& event, auto handler) {
        if (pOn) {
            event.Add(this, handler);
        } else {
            event.Remove(this, handler);
        }
    };
    wire(JubEvents::SplashAdsShowedEvent, &GameAnalysicTool::OnSplashAdsShowed);
    wire(JubEvents::SplashAdsFailedEvent, &GameAnalysicTool::OnSplashAdsFailed);
    wire(JubEvents::SplashAdsClosedEvent, &GameAnalysicTool::OnSplashAdsClosed);
    wire(JubEvents::RvShowedEvent, &GameAnalysicTool::OnRvShowed);
    wire(JubEvents::rewardVideoResultEvent, &GameAnalysicTool::OnRvResult);
    wire(JubEvents::RvClickEvent, &GameAnalysicTool::OnRvClick);
    wire(JubEvents::FullScreenAdsShowedEvent, &GameAnalysicTool::OnFullScreenShowed);
    wire(JubEvents::FullScreenAdsSkipEvent, &GameAnalysicTool::OnFullScreenSkip);
    wire(JubEvents::FullScreenAdsClickdEvent, &GameAnalysicTool::OnFullScreenClicked);
    // Page ads share the full-screen handlers, so they are reported under the FV_ names with the
    // full-screen place and cannot be told apart from full-screen ads in the analytics.
    wire(JubEvents::PageAdsShowedEvent, &GameAnalysicTool::OnFullScreenShowed);
    wire(JubEvents::PageAdsClickdEvent, &GameAnalysicTool::OnFullScreenClicked);
    wire(JubEvents::FeedAdsShowedEvent, &GameAnalysicTool::OnFeedAdsShowed);
    wire(JubEvents::FeedAdsClickedEvent, &GameAnalysicTool::OnFeedAdsClicked);
    wire(JubEvents::FeedAdsClosedEvent, &GameAnalysicTool::OnFeedAdsClosed);
}

// ---- Static senders ----

void GameAnalysicTool::SendRvResultEvent(bool pRes) {
    if (pRes) {
        SendAt("RV_played_complete", Place::Rv);
    } else {
        // Built by hand because SendAt carries a single pair and this event needs two. The reason
        // is a fixed text, whatever made the video end without a reward.
        JubAnalysisManager::SendEventByDic("RV_show_fail",
                                           {{"Position", PlaceOf(Place::Rv)}, {"Reason", "SDKCallback"}});
    }
}
void GameAnalysicTool::SendRvShowedEvent() {
    SendAt("RV_show_success", Place::Rv);
}
void GameAnalysicTool::SendRvClickEvent() {
    SendAt("RV_clicked", Place::Rv);
}
void GameAnalysicTool::SendFuScShowedEvent() {
    SendAt("FV_show_success", Place::FullScreen);
}
void GameAnalysicTool::SendFuScSkipedEvent() {
    SendAt("FV_skip", Place::FullScreen, "Skiped");
}
void GameAnalysicTool::SendFuScClickedEvent() {
    SendAt("FV_clicked", Place::FullScreen);
}
void GameAnalysicTool::SendFuScPlayEvent() {
    SendAt("FV_request", Place::FullScreen);
}
void GameAnalysicTool::SendFuScSuccessEvent() {
    SendAt("FV_played_complete", Place::FullScreen);
}

void GameAnalysicTool::SendRequesetBannerEvent(const std::string& pName) {
    // The name must be stored before SendAt, which reads it back through PlaceOf. It stays there,
    // so the later show, click and close events carry the same place until another request
    // replaces it. Without a manager the name is dropped and "None" is sent.
    if (JubAnalysisManager::Instance) JubAnalysisManager::Instance->CurBannerAdPlace = pName;
    SendAt("Banner_request", Place::Banner);
}
void GameAnalysicTool::SendShowBannerEvent() {
    SendAt("Banner_show_success", Place::Banner);
}
void GameAnalysicTool::SendClickedBannerEvent() {
    SendAt("Banner_clicked", Place::Banner);
}
void GameAnalysicTool::SendCloseBannerEvent() {
    SendAt("Banner_closed", Place::Banner);
}
void GameAnalysicTool::SendFeedAdsRequestEvent() {
    SendAt("Feed_request", Place::Feed);
}

// ---- Bus handlers ----

void GameAnalysicTool::OnSplashAdsShowed() {
    JubAnalysisManager::SendEvent("SplashAd_Loaded");
}
// The failure text is dropped; the event goes out without details.
void GameAnalysicTool::OnSplashAdsFailed(const std::string&) {
    JubAnalysisManager::SendEvent("SplashAd_LoadFailed");
}
void GameAnalysicTool::OnSplashAdsClosed() {
    JubAnalysisManager::SendEvent("SplashAd_Closed");
}
void GameAnalysicTool::OnRvShowed() {
    SendRvShowedEvent();
}
// The item is ignored: the place comes from the manager, and the flag alone picks between the
// complete and the fail event.
void GameAnalysicTool::OnRvResult(const AdsItemData&, bool pRewarded) {
    SendRvResultEvent(pRewarded);
}
void GameAnalysicTool::OnRvClick() {
    SendRvClickEvent();
}
void GameAnalysicTool::OnFullScreenShowed() {
    SendFuScShowedEvent();
}
void GameAnalysicTool::OnFullScreenSkip() {
    SendFuScSkipedEvent();
}
void GameAnalysicTool::OnFullScreenClicked() {
    SendFuScClickedEvent();
}
void GameAnalysicTool::OnFeedAdsShowed() {
    SendAt("Feed_show_success", Place::Feed);
}
void GameAnalysicTool::OnFeedAdsClicked() {
    SendAt("Feed_clicked", Place::Feed);
}
void GameAnalysicTool::OnFeedAdsClosed() {
    SendAt("Feed_closed", Place::Feed);
}
