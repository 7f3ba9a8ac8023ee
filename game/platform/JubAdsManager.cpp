/*
 * Runs ads on countdowns and on answers that arrive in two steps. Update requests ads and raises
 * an event when readiness flips. A show request goes through AnswerRv or AnswerFuSc, where yes
 * grants the reward without an ad and no goes on to an adapter. The adapter's result only sets a
 * status number; its close starts a routine that waits for that status and raises the result
 * event. The current item is kept in a member meanwhile, so a second request must be held back.
 * InitService has to run first, as it sets Instance and connects the adapters.
 */
#include "game/platform/JubAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GlobalSettingData.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubTipMessage.h"

engine::Ref<JubAdsManager> JubAdsManager::Instance;

namespace {

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { JubAdsManager::Instance.Reset(); });
    return true;
}();

bool InEditor() {
    return engine::Runtime::Current().device().platform == engine::Platform::Editor;
}

// Missing settings count as debug mode off; EmptyPackage treats them the same way.
bool DebugMode() {
    auto* s = JubFramework::GlobalSettingData::Instance();
    return s && s->isDebugMode;
}

bool EmptyPackage() {
    auto* s = JubFramework::GlobalSettingData::Instance();
    return s && s->IsEmptyPackage;
}

template <class T>
std::vector<engine::Ref<T>> Collect(engine::GameObject* go) {
    std::vector<engine::Ref<T>> out;
    for (auto* adapter : go->GetComponentsInChildren<T>()) out.emplace_back(adapter);
    return out;
}

// Counts a countdown down by the frame time; true (and reset to pReset) when it fell below zero.
bool CountDown(float& pTimer, float pReset) {
    // The timer restarts from pReset and drops the overshoot. With 0.01 s left and a 0.03 s frame
    // it reaches -0.02, so the call returns true and the next round lasts the full pReset. Exactly
    // 0 does not fire yet.
    pTimer -= engine::Time::deltaTime();
    if (pTimer >= 0) return false;
    pTimer = pReset;
    return true;
}

// Adds the adapters found now that the lists do not hold yet, and initialises only those: a second run
// (after an adapter was added under the object) neither restarts an adapter nor doubles a handler.
template <class T, class Init>
void Merge(std::vector<engine::Ref<T>>& pList, engine::GameObject* pGo, Init pInit) {
    for (auto& found : Collect<T>(pGo)) {
        bool known = false;
        // Adapters are compared by address, so two adapters of the same class are both kept.
        for (const auto& had : pList) known = known || had.Get() == found.Get();
        if (known) continue;
        pList.push_back(found);
        pInit(*found);
    }
}

}  // namespace

void JubAdsManager::InitService() {
    JubBasicService::InitService();
    Instance.Reset(this);
    engine::GameObject* go = gameObject();

    Merge(curBanners, go, [](JubAds::JubBannerBase& b) { b.InitBanner(); });

    Merge(curPageAds, go, [](JubAds::JubPageAdsBase& p) { p.InitPageAds(); });
    // Removing before adding keeps a single handler when InitService runs again.
    JubEvents::pageAdsCloseEvent.Remove(this, &JubAdsManager::OnPageAdsClosed);
    JubEvents::pageAdsCloseEvent.Add(this, &JubAdsManager::OnPageAdsClosed);
    // The first page-ad request comes about a second after initialisation; later ones follow at
    // PageAdsFailedTimeLimit, which Update reads each time the countdown ends.
    m_PageAdTime = 1.0f;
    JubEvents::PageAdsFailedTimeLimit = 15.0f;

    // Rewarded video uses one adapter, the first found. Once it is set, a further run leaves it
    // and its handlers alone.
    if (!curRvAds) {
        auto rv = Collect<JubAds::JubRvAdsBase>(go);
        if (!rv.empty()) {
            curRvAds = rv.front();
            curRvAds->InitRvAds();
            curRvAds->RvClosedAc().Add(this, &JubAdsManager::OnRvClosed);
            curRvAds->RvResultAc().Add(this, &JubAdsManager::OnRvResult);
        }
        m_RvAdsRefreshTime = ReadyPollSeconds;
        JubEvents::RvFailedTimeLimit = 15.0f;
    }

    Merge(m_CurFullScreenAds, go, [this](JubAds::JubFullScreenAdsBase& f) {
        f.InitFuScAds();
        f.FuScClosedAc().Add(this, &JubAdsManager::OnFuScClosed);
        f.FuScResultAc().Add(this, &JubAdsManager::OnFuScResult);
    });

    Merge(m_CurFeedAds, go, [](JubAds::JubFeedAdsBase& f) { f.InitFeedAds(); });

    Merge(m_CurSplashAds, go, [](JubAds::JubSplashAdsBase& s) { s.InitSplashAds(); });
}

void JubAdsManager::OnDestroy() {
    JubEvents::pageAdsCloseEvent.Remove(this, &JubAdsManager::OnPageAdsClosed);
    if (curRvAds) {
        curRvAds->RvClosedAc().Remove(this, &JubAdsManager::OnRvClosed);
        curRvAds->RvResultAc().Remove(this, &JubAdsManager::OnRvResult);
    }
    // Clears the shared reference only if it still names this object, so a manager that has taken
    // over stays registered.
    if (Instance.Identity() == this) Instance.Reset();
}

void JubAdsManager::Update() {
    if (CountDown(m_PageAdTime, JubEvents::PageAdsFailedTimeLimit))
        for (auto& p : curPageAds)
            if (p) p->RequestPageAds();

    if (CountDown(m_RvAdsRefreshTime, ReadyPollSeconds)) {
        const bool ready = IsRvReady();
        // The event goes out on a flip only, so listeners are not called every second while
        // readiness stays the same.
        if (ready != m_RvAdsRewady) {
            m_RvAdsRewady = ready;
            JubEvents::refreshRvStatusEvent.Raise();
        }
    }

    // The switch is tested first, so this countdown stands still while full-screen ads are off.
    // The readiness poll below runs regardless.
    if (EnableFullScreenAd && CountDown(m_FuScAdsRequestTime, JubEvents::FvFailedTimeLimit))
        for (auto& f : m_CurFullScreenAds)
            if (f) f->RequestFuScAds();
    if (CountDown(m_FuScAdsRefreshTime, ReadyPollSeconds)) {
        const bool ready = IsFuScAdsReady();
        if (ready != m_FuScAdsReady) {
            m_FuScAdsReady = ready;
            JubEvents::refreshFuScreenAdsStatusEvent.Raise();
        }
    }

    if (EnableFeedAds && CountDown(m_FeedAdsTime, JubEvents::FeedAdsFailedTimeLimit))
        for (auto& f : m_CurFeedAds)
            if (f) f->RequestFeedAds();
}

// ---- Rewarded video ----

bool JubAdsManager::IsRvReady() const {
    // EnableRv outranks the other modes: while it is off, debug mode and the empty package report
    // not ready too.
    if (!EnableRv) return false;
    if (DebugMode() || EmptyPackage()) return true;
    return curRvAds && curRvAds->IsRvReady();
}

bool JubAdsManager::IsRvShowing() const {
    // The time limit keeps a lost close from blocking the button for good. A showing begun at 100
    // s blocks requests until 160 s, then counts as over even though rvShowing_ is still set.
    return rvShowing_ && engine::Time::realtimeSinceStartup() - rvShowingSince_ < ShowingGiveUpSeconds;
}

void JubAdsManager::ShowRewardVideo(const AdsItemData& pRvItem) {
    if (IsRvShowing()) {
        // A second request while a video is on screen would steal the first one's result.
        engine::LogError("JubAdsManager -> ShowRewardVideo: 激励视频播放中，忽略请求 " + pRvItem.rvItemId);
        return;
    }
    m_CurRvItem = pRvItem;
    if (EmptyPackage()) {
        JubEvents::rewardVideoResultEvent.Raise(pRvItem, true);
        return;
    }
    // A device outside debug mode goes straight to the adapter. The editor gets the popup even
    // with debug mode off, as the popup stands in for the video there.
    if (!DebugMode() && !InEditor()) {
        AnswerRv(pRvItem, false);
        return;
    }
    JubConfirmPopup* popup = JubConfirmPopup::ShowPop(ConfirmPopupPath, true);
    if (!popup) {
        engine::LogError("JubAdsManager -> ShowRewardVideo: 未找到 JubConfirmPopup");
        AnswerRv(pRvItem, false);
        return;
    }
    // The popup can outlive the manager, so its answer goes through a checked reference. The item
    // is captured by value because pRvItem may be gone by then.
    engine::Ref<JubAdsManager> self(this);
    popup->resAc = [self, pRvItem](bool yes) {
        if (self) self->AnswerRv(pRvItem, yes);
    };
}

void JubAdsManager::AnswerRv(const AdsItemData& pItem, bool pYes) {
    if (pYes) {
        JubEvents::rewardVideoResultEvent.Raise(pItem, true);
        return;
    }
    // In the editor a no is the final answer: it reports a failed video and leaves the adapter
    // alone.
    if (InEditor()) {
        JubEvents::rewardVideoResultEvent.Raise(pItem, false);
        return;
    }
    if (!curRvAds) {
        engine::LogError("ShowRewardVideo 无广告平台配置!");
        JubEvents::rewardVideoResultEvent.Raise(pItem, false);
        return;
    }
    if (curRvAds->IsRvReady()) {
        // Clears a result that came in after the previous showing was settled; otherwise an old 2
        // would reward this video.
        m_RvClosedStatus = 0;
        rvShowing_ = true;
        rvShowingSince_ = engine::Time::realtimeSinceStartup();
        curRvAds->ShowRvAds();
        return;
    }
    // Readiness can be lost between the click and this point. The request then ends with a tip and
    // a new load, and no result event is raised.
    JubTipMessage::Show(GameLocalization::Get(NotReadyTipKey), "", TipStartY);
    curRvAds->RequestRvAds();
}

void JubAdsManager::TryRequestRvAd() {
    if (!curRvAds) {
        engine::LogError("TryRequestRvAd 无广告平台配置!");
        return;
    }
    curRvAds->RequestRvAds();
}

void JubAdsManager::OnRvResult(bool pRewarded) {
    // 2 means rewarded and 3 not rewarded; 0 means that no result has come yet.
    m_RvClosedStatus = pRewarded ? 2 : 3;
}

void JubAdsManager::OnRvClosed() {
    engine::StartRoutine(this, WaitRvReward());
}

engine::Routine JubAdsManager::WaitRvReward() {
    // The reward verification may come after the close; give it a moment.
    float allowance = RewardWaitSeconds;
    // A result that came before the close skips this loop. If none comes, the loop ends once 2 s
    // of frame time are used up, with the status still 0, which counts as not rewarded.
    while (!(allowance <= 0 || m_RvClosedStatus != 0)) {
        allowance -= engine::Time::deltaTime();
        co_await engine::EndOfFrame();
    }
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // Read after the two extra frames, so a result that arrives during them still counts.
    const bool rewarded = m_CurRvItem.has_value() && m_RvClosedStatus == 2;
    // Cleared ahead of the event, so a handler of it can ask for the next video.
    rvShowing_ = false;
    JubEvents::rewardVideoResultEvent.Raise(m_CurRvItem.value_or(AdsItemData()), rewarded);
    m_RvClosedStatus = 0;
    // Brings the next readiness poll forward to about 0.1 s, so the buttons soon show whether
    // another video is loaded.
    m_RvAdsRefreshTime = 0.1f;
    JubEvents::RvFailedTimeLimit = 15.0f;
}

// ---- Full-screen ads ----

bool JubAdsManager::IsFuScAdsReady() const {
    if (!EnableFullScreenAd) return false;
    // Debug mode counts as ready without an adapter, because the popup can answer the request.
    if (DebugMode()) return true;
    for (const auto& f : m_CurFullScreenAds)
        if (f && f->IsFuScAdsReady()) return true;
    return false;
}

void JubAdsManager::ShowFullScreenAds(const AdsItemData& pItem) {
    // Checked before the item is stored, so a request during an ad cannot replace the item whose
    // result is pending.
    if (m_IsFuScAdsPlaying) return;
    m_CurFuScItem = pItem;
    if (!DebugMode()) {
        AnswerFuSc(pItem, false);
        return;
    }
    JubConfirmPopup* popup = JubConfirmPopup::ShowPop(ConfirmPopupPath, true);
    if (!popup) {
        AnswerFuSc(pItem, false);
        return;
    }
    engine::Ref<JubAdsManager> self(this);
    popup->resAc = [self, pItem](bool yes) {
        if (self) self->AnswerFuSc(pItem, yes);
    };
}

void JubAdsManager::AnswerFuSc(const AdsItemData& pItem, bool pYes) {
    if (pYes) {
        JubEvents::fullScreenAdsResultAc.Raise(pItem, true);
        return;
    }
    // The first ready adapter in list order shows the ad. With none ready the request ends here,
    // without a result event.
    for (auto& f : m_CurFullScreenAds) {
        if (f && f->IsFuScAdsReady()) {
            m_IsFuScAdsPlaying = true;
            f->ShowFuScAds();
            return;
        }
    }
}

void JubAdsManager::OnFuScResult(bool pRewarded) {
    m_FuScAdsStatus = pRewarded ? 2 : 3;
}

void JubAdsManager::OnFuScClosed() {
    engine::StartRoutine(this, WaitFuScReward());
}

engine::Routine JubAdsManager::WaitFuScReward() {
    // Same wait as for rewarded video: up to 2 s for the status, then two more frames before it is
    // read.
    float allowance = RewardWaitSeconds;
    while (!(allowance <= 0 || m_FuScAdsStatus != 0)) {
        allowance -= engine::Time::deltaTime();
        co_await engine::EndOfFrame();
    }
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    const bool rewarded = m_CurFuScItem.has_value() && m_FuScAdsStatus == 2;
    JubEvents::fullScreenAdsResultAc.Raise(m_CurFuScItem.value_or(AdsItemData()), rewarded);
    m_FuScAdsStatus = 0;
    // Update asks for the next ad about a second from now instead of waiting out the rest of the
    // interval.
    m_FuScAdsRequestTime = 1.0f;
    m_IsFuScAdsPlaying = false;
}

// ---- Page, feed, splash and banner ads ----

bool JubAdsManager::IsPageAdsReady() const {
    for (const auto& p : curPageAds)
        if (p && p->IsPageAdsReady()) return true;
    return false;
}

void JubAdsManager::ShowPageAds() {
    for (auto& p : curPageAds) {
        if (p && p->IsPageAdsReady()) {
            // Stays set until pageAdsCloseEvent arrives; IsPlayingAds reports it meanwhile.
            m_IsPageAdsPlaying = true;
            p->ShowPageAds();
            return;
        }
    }
}

void JubAdsManager::OnPageAdsClosed() {
    m_IsPageAdsPlaying = false;
    // The next page ad is requested almost at once after a close, and after that at the 15 s
    // interval.
    m_PageAdTime = 0.05f;
    JubEvents::PageAdsFailedTimeLimit = 15.0f;
}

bool JubAdsManager::IsFeedAdsReady() const {
    if (!EnableFeedAds) return false;
    // Feed ads count as ready without an adapter only when debug mode and the editor come
    // together. ShowFeedAds still needs a ready adapter to show anything.
    if (DebugMode() && InEditor()) return true;
    for (const auto& f : m_CurFeedAds)
        if (f && f->IsFeedAdsReady()) return true;
    return false;
}

void JubAdsManager::ShowFeedAds() {
    for (auto& f : m_CurFeedAds) {
        if (f && f->IsFeedAdsReady()) {
            f->ShowFeedAds();
            return;
        }
    }
}

void JubAdsManager::HideFeedAds() {
    // Nothing records which adapter showed the ad, so all of them are told to hide.
    for (auto& f : m_CurFeedAds)
        if (f) f->HideFeedAds();
}

void JubAdsManager::ShowSplashAds() {
    for (auto& s : m_CurSplashAds) {
        if (s && s->IsSplashAdsReady()) {
            s->ShowSplashAds();
            return;
        }
    }
}

void JubAdsManager::HideSplashAds() {
    for (auto& s : m_CurSplashAds)
        if (s) s->HideSplashAds();
}

void JubAdsManager::ShowBanner() {
    // Goes to every live banner adapter without a readiness check, unlike the other kinds, where
    // the first ready one is used.
    for (auto& b : curBanners)
        if (b) b->ShowBanner();
}

void JubAdsManager::HideBanner() {
    for (auto& b : curBanners)
        if (b) b->HideBanner();
}
