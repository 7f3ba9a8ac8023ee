/*
 * Defines the bus's static fields and gives them their starting state. ResetAll is the one place
 * that sets this state: it runs once during static initialisation and is registered to run again
 * at each static reset. It sorts the events into two groups, those left with no handler and those
 * given a handler that does nothing, which decides what HasHandlers answers before any feature
 * subscribes. A new event or switch therefore needs its definition here and a line in ResetAll.
 */
#include "game/frame/framework/JubEvents.h"

#include "engine/core/Runtime.h"

namespace {

// Several fields start with one handler that does nothing, so they never count as unheard.
template <class... Args>
void StartWithEmptyHandler(engine::Event<Args...>& e) {
    // Takes the event's own argument types and ignores them, so one helper serves events of every
    // signature.
    e.Set([](Args...) {});
}

}  // namespace

// Text is a reference to the raiser's string. A handler that needs the name after it returns has
// to copy it.
engine::Event<JubEvents::Text> JubEvents::PeGrantedAc;
engine::Event<JubEvents::Text> JubEvents::PeDeniedAc;
engine::Event<JubEvents::Text> JubEvents::PeDeniedAndDontAskAgainAc;
engine::Event<JubEvents::Text> JubEvents::popupShowedEvent;
engine::Event<JubEvents::Text> JubEvents::popupClosedEvent;
engine::Event<> JubEvents::removeClosedEvent;
// The two constant strings are the only fields ResetAll leaves out, as they cannot change.
const std::string JubEvents::AdsNotInit = "NotInit";
const std::string JubEvents::AdsLoadFailed = "LoadFailed";
bool JubEvents::BannerAdEnable = true;
// ResetAll assigns the limits and switches again during start-up, so its value wins. With 20 here
// and 15 there, the process would still start with 15; change both together.
float JubEvents::BannerFailedTimeLimit = 15.0f;
engine::Event<> JubEvents::BannerShowEvent;
engine::Event<> JubEvents::BannerClickEvent;
engine::Event<> JubEvents::BannerClosedEvent;
engine::Event<> JubEvents::BannerFailedEvent;
engine::Event<> JubEvents::BannerNotInitEvent;
float JubEvents::RvFailedTimeLimit = 15.0f;
engine::Event<> JubEvents::refreshRvStatusEvent;
// The item arrives by reference and is meant for the duration of the call. References and shared
// pointers also let this file manage with the header's forward declarations.
engine::Event<const AdsItemData&, bool> JubEvents::rewardVideoResultEvent;
engine::Event<> JubEvents::RvShowedEvent;
engine::Event<> JubEvents::RvClickEvent;
float JubEvents::PageAdsFailedTimeLimit = 15.0f;
engine::Event<> JubEvents::pageAdsCloseEvent;
engine::Event<> JubEvents::PageAdsShowedEvent;
engine::Event<> JubEvents::PageAdsClickdEvent;
float JubEvents::FvFailedTimeLimit = 15.0f;
engine::Event<> JubEvents::refreshFuScreenAdsStatusEvent;
engine::Event<const AdsItemData&, bool> JubEvents::fullScreenAdsResultAc;
engine::Event<> JubEvents::FullScreenAdsSkipEvent;
engine::Event<> JubEvents::FullScreenAdsShowedEvent;
engine::Event<> JubEvents::FullScreenAdsClickdEvent;
engine::Event<> JubEvents::SplashAdsLoadedEvent;
engine::Event<> JubEvents::SplashAdsShowedEvent;
engine::Event<JubEvents::Text> JubEvents::SplashAdsFailedEvent;
engine::Event<> JubEvents::SplashAdsClosedEvent;
engine::Event<> JubEvents::SplashAdsClickedEvent;
float JubEvents::FeedAdsFailedTimeLimit = 15.0f;
engine::Event<> JubEvents::FeedAdsLoadedEvent;
engine::Event<> JubEvents::FeedAdsClickedEvent;
engine::Event<> JubEvents::FeedAdsClosedEvent;
engine::Event<> JubEvents::FeedAdsFailedEvent;
engine::Event<> JubEvents::FeedAdsShowedEvent;
engine::Event<SoundLayer, bool> JubEvents::muteAudiEvent;
engine::Event<SoundLayer> JubEvents::stopAudioEvent;
engine::Event<SoundLayer, bool> JubEvents::pauseAudioEvent;
engine::Event<JubEvents::Text, JubEvents::Text> JubEvents::InitGameFailedAc;
engine::Event<JubEvents::Text, bool, float, float> JubEvents::SetCanvasAlphaAc;
engine::Event<JubEvents::Names, bool, float, float> JubEvents::SetListCanvasAlphaAc;
engine::Event<JubEvents::Text, bool, float> JubEvents::MoveCanvasAc;
engine::Event<JubEvents::Names, bool, float> JubEvents::MoveListCanvasAc;
// JubCurrencyBarControl::AddValue raises this for saved changes only, once the new amount is
// stored.
engine::Event<JubEvents::Text> JubEvents::CurrencyValueChangedAc;
// Each started currency bar listens here and reloads its stored amount, which also ends a count in
// progress. Raise it after writing currencies without going through a bar.
engine::Event<> JubEvents::CurrencyForceInitAc;
bool JubEvents::enableUiTouch = true;
engine::Event<JubEvents::Text> JubEvents::handleUiButtonEvent;
engine::Event<JubEvents::Text> JubEvents::uiButtonClickEvent;
engine::Event<JubEvents::Text, bool> JubEvents::uiButtonPressEvent;
engine::Event<> JubEvents::refreshStoreItemEvent;
// The car comes as a shared pointer, so unlike the events that pass references, a handler may keep
// it beyond the call.
engine::Event<JubEvents::CarPtr> JubEvents::SellCarFinshedEvent;
engine::Event<JubEvents::CarPtr> JubEvents::SelectCarRepairEvent;
engine::Event<JubEvents::CarPtr> JubEvents::RefitCarEvent;
engine::Event<> JubEvents::OpeToolShowedAc;
engine::Event<JubEvents::CarPtr, JubEvents::OpePtr> JubEvents::OpeToolFinishedAc;
engine::Event<> JubEvents::SwitchNextOpeAc;
engine::Event<int> JubEvents::RefitSelectCateAc;
engine::Event<JubEvents::PartPtr> JubEvents::RefitSelectItemAc;
engine::Event<> JubEvents::RefitRefreshItemAc;
engine::Event<int> JubEvents::LotteryRefitSelectCateAc;
engine::Event<JubEvents::RentSlotPtr> JubEvents::RefreshRentSlotAc;
engine::Event<JubEvents::RentSlotPtr, JubEvents::Text, int> JubEvents::RentSlotAddCurrencyAc;
engine::Event<> JubEvents::RefreshRentPopupAc;
engine::Event<> JubEvents::CloseRentPopupAc;

void JubEvents::SetCanvasAlpha(const std::string& pName, bool pRaycast, float pValue, float pAnimTime) {
    // The test tells something here because ResetAll leaves this event empty; on an event with the
    // do-nothing handler it would pass every time.
    if (!SetCanvasAlphaAc.HasHandlers()) return;
    SetCanvasAlphaAc.Raise(pName, pRaycast, pValue, pAnimTime);
}

// Drops the handlers of live objects too. A component that subscribed earlier hears nothing more
// until it subscribes again, so this belongs between runs, not between scenes.
void JubEvents::ResetAll() {
    // Cleared events report no handlers until a feature subscribes, so code can ask whether
    // anybody listens.
    PeGrantedAc.Clear();
    PeDeniedAc.Clear();
    PeDeniedAndDontAskAgainAc.Clear();
    // These events hold one handler from the start, so HasHandlers is true for them even when no
    // feature has subscribed.
    StartWithEmptyHandler(popupShowedEvent);
    StartWithEmptyHandler(popupClosedEvent);
    StartWithEmptyHandler(removeClosedEvent);
    BannerAdEnable = true;
    BannerFailedTimeLimit = 15.0f;
    StartWithEmptyHandler(BannerShowEvent);
    StartWithEmptyHandler(BannerClickEvent);
    StartWithEmptyHandler(BannerClosedEvent);
    StartWithEmptyHandler(BannerFailedEvent);
    StartWithEmptyHandler(BannerNotInitEvent);
    RvFailedTimeLimit = 15.0f;
    StartWithEmptyHandler(refreshRvStatusEvent);
    StartWithEmptyHandler(rewardVideoResultEvent);
    StartWithEmptyHandler(RvShowedEvent);
    StartWithEmptyHandler(RvClickEvent);
    PageAdsFailedTimeLimit = 15.0f;
    StartWithEmptyHandler(pageAdsCloseEvent);
    StartWithEmptyHandler(PageAdsShowedEvent);
    StartWithEmptyHandler(PageAdsClickdEvent);
    FvFailedTimeLimit = 15.0f;
    StartWithEmptyHandler(refreshFuScreenAdsStatusEvent);
    StartWithEmptyHandler(fullScreenAdsResultAc);
    StartWithEmptyHandler(FullScreenAdsSkipEvent);
    StartWithEmptyHandler(FullScreenAdsShowedEvent);
    StartWithEmptyHandler(FullScreenAdsClickdEvent);
    SplashAdsLoadedEvent.Clear();
    SplashAdsShowedEvent.Clear();
    SplashAdsFailedEvent.Clear();
    SplashAdsClosedEvent.Clear();
    SplashAdsClickedEvent.Clear();
    FeedAdsFailedTimeLimit = 15.0f;
    FeedAdsLoadedEvent.Clear();
    FeedAdsClickedEvent.Clear();
    FeedAdsClosedEvent.Clear();
    FeedAdsFailedEvent.Clear();
    FeedAdsShowedEvent.Clear();
    StartWithEmptyHandler(muteAudiEvent);
    StartWithEmptyHandler(stopAudioEvent);
    StartWithEmptyHandler(pauseAudioEvent);
    InitGameFailedAc.Clear();
    SetCanvasAlphaAc.Clear();
    SetListCanvasAlphaAc.Clear();
    MoveCanvasAc.Clear();
    MoveListCanvasAc.Clear();
    // Left empty so that AddValue's HasHandlers test skips the raise while nobody listens for
    // currency changes.
    CurrencyValueChangedAc.Clear();
    CurrencyForceInitAc.Clear();
    enableUiTouch = true;
    StartWithEmptyHandler(handleUiButtonEvent);
    StartWithEmptyHandler(uiButtonClickEvent);
    // Unlike the two button events above, the press event starts with no handler.
    uiButtonPressEvent.Clear();
    StartWithEmptyHandler(refreshStoreItemEvent);
    StartWithEmptyHandler(SellCarFinshedEvent);
    StartWithEmptyHandler(SelectCarRepairEvent);
    StartWithEmptyHandler(RefitCarEvent);
    OpeToolShowedAc.Clear();
    OpeToolFinishedAc.Clear();
    SwitchNextOpeAc.Clear();
    RefitSelectCateAc.Clear();
    RefitSelectItemAc.Clear();
    RefitRefreshItemAc.Clear();
    LotteryRefitSelectCateAc.Clear();
    RefreshRentSlotAc.Clear();
    RentSlotAddCurrencyAc.Clear();
    RefreshRentPopupAc.Clear();
    CloseRentPopupAc.Clear();
}

namespace {

// Runs after the fields above are constructed (same translation unit, later definition).
[[maybe_unused]] const bool g_registered = [] {
    // The direct call is needed for the first run: the constructors alone do not install the
    // do-nothing handlers. The order is fixed only within this file, so a static initialiser
    // elsewhere must not subscribe; its handler could be dropped here.
    JubEvents::ResetAll();
    engine::RegisterStaticReset(&JubEvents::ResetAll);
    return true;
}();

}  // namespace
