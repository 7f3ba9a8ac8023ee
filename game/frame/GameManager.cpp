/*
 * Runs the game's main loop around one persistent instance. Awake claims Instance, Start prepares
 * data, settings and subscriptions and then launches the server-time and start-up routines, and
 * Update drives the interface keys, play time, popup queue and phone messages. EnterScene guards
 * scene loads with the static InLoading. Pausing and quitting record the time of leaving, and
 * resuming uses it for offline earnings. OnDestroy undoes the subscriptions made in Start.
 */
#include "game/frame/GameManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/GameVibrationTool.h"
#include "game/frame/framework/JubBackEventService.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/platform/AdsItemData.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/platform/JubPlatformSdkManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/showroom/GameCarRentOfflinePopup.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

engine::Ref<GameManager> GameManager::Instance;
bool GameManager::InLoading = false;
bool GameManager::WaitSceneInit = false;
bool GameManager::WaitPrivacyTip = false;
int GameManager::CurSceneIndex = 1;
// -1 stands for no previous scene.
int GameManager::LastSceneIndex = -1;
bool GameManager::AddNewMessage = false;
engine::Event<> GameManager::ForceOpeFinishAc;
std::string GameManager::ServerTimeHost = "https://time.kestra-sdk.invalid";

namespace {

// Puts the statics back to their starting values when the engine resets, so no instance, load flag
// or listener survives into the next run.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameManager::Instance.Reset();
        GameManager::InLoading = false;
        GameManager::WaitSceneInit = false;
        GameManager::WaitPrivacyTip = false;
        GameManager::CurSceneIndex = 1;
        GameManager::LastSceneIndex = -1;
        GameManager::AddNewMessage = false;
        GameManager::ForceOpeFinishAc.Clear();
    });
    return true;
}();

// Tests the reference first, so a button that is not assigned is skipped.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Taller screens than the reference portrait ratio stretch the layouts that scale with it.
constexpr float kReferenceHeight = 1366.0f;
constexpr float kReferenceWidth = 768.0f;

}  // namespace

// A call during a load is dropped and leaves CurSceneIndex untouched. The index is written before
// the routine starts, because LoadScene receives no argument.
void GameManager::EnterScene(int pIndex) {
    if (InLoading || !Instance) return;
    InLoading = true;
    CurSceneIndex = pIndex;
    engine::StartRoutine(Instance.Get(), Instance->LoadScene());
}

void GameManager::Awake() {
    // A second copy destroys itself and leaves Instance with the first one; Start and the pause
    // and quit handlers repeat the test so that a copy does no work there.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
}

void GameManager::OnDestroy() {
    // Set at the end of subscribing in Start, so an object that never got that far removes
    // nothing.
    if (subscribed_) {
        JubEvents::uiButtonClickEvent.Remove(this, &GameManager::OnBtnClickEvent);
        JubEvents::RvShowedEvent.Remove(this, &GameManager::OnRvShowedEvent);
        JubEvents::rewardVideoResultEvent.Remove(this, &GameManager::OnRewardVideoResult);
        JubBackEventService::Unregister(this);
        subscribed_ = false;
    }
    // Only the registered instance clears the pointer; destroying a duplicate must not unregister
    // the real one.
    if (Instance.Identity() == this) Instance.Reset();
}

// Gives 1 for screens up to the reference ratio of about 1.779 and for a width of zero, and more
// for taller ones. A 1080 by 2400 screen has the ratio 2.222; times 768 that is about 1707, and
// divided by 1366 about 1.25.
float GameManager::ComputeScreenRatio(int pWidth, int pHeight) {
    float x = kReferenceHeight;
    if (pWidth > 0 && static_cast<float>(pHeight) / pWidth > kReferenceHeight / kReferenceWidth)
        x = static_cast<float>(pHeight) / pWidth * kReferenceWidth;
    return x / kReferenceHeight;
}

void GameManager::Start() {
    if (Instance.Get() != this) return;
    auto& rt = engine::Runtime::Current();
    GameData& data = GameData::Instance();

    engine::DontDestroyOnLoad(gameObject());
    if (JubAnalysisManager::Instance)
        JubAnalysisManager::Instance->CurPagePlace =
            engine::Format("Level{0}_Pre_Level", GameData::CurLevel.Get());
    // Entries added by AddPop wait in the queue until this is switched on.
    EnableAutoPop = false;

    if (JubPlatformSdkManager::Instance) {
        JubPlatformSdkManager::Instance->Init();
        JubPlatformSdkManager::Instance->Login();
    }

    rt.platformCalls().keepAwake = true;
    rt.platformCalls().multiTouch = false;

    MainCam.Reset(engine::Camera::main());
    CurEventSystem.Reset(engine::EventSystem::current());

    JubBackEventService::Register(this);
    JubEvents::uiButtonClickEvent.Add(this, &GameManager::OnBtnClickEvent);
    JubEvents::RvShowedEvent.Add(this, &GameManager::OnRvShowedEvent);
    JubEvents::rewardVideoResultEvent.Add(this, &GameManager::OnRewardVideoResult);
    // Must follow the Add calls and stay paired with the removals in OnDestroy.
    subscribed_ = true;

    GameConfig::ScreenRatio = ComputeScreenRatio(rt.device().screenWidth, rt.device().screenHeight);

    data.InitGame();
    GameCarRentControl::Init();

    ApplyStoredSoundSettings();
    GameVibrationTool::Instance()->SetShakeToggle(GameData::EnableShake.Get(), false);
    RefreshMainUi();
    // Takes up a message id stored under this key; empty means none is stored.
    CurDelayMessage = engine::Prefs::GetString(DelayMessageKey, "");

    // Both routines are started without waiting, so neither may rely on the other having finished.
    engine::StartRoutine(this, RequestServerTime());
    engine::StartRoutine(this, PrepareStartGame());
}

// The stored values say "enabled" while the sound manager takes "muted", hence the negation. It
// also runs after a rewarded video, so that a layer the player switched off is not turned on by
// the return.
void GameManager::ApplyStoredSoundSettings() {
    JubSoundManager* sound = JubSoundManager::Instance();
    if (!sound) return;
    sound->MuteSoundByLayer(SoundLayer::Music, !GameData::EnableBgMusic.Get());
    sound->MuteSoundByLayer(SoundLayer::Main, !GameData::EnableEffectMusic.Get());
}

void GameManager::RefreshMainUi() {
    SetActive(Btn_Daily, false);
    // The comparison is strict: step 90000 still hides the button, 90001 shows it. The race button
    // likewise needs popularity level 3.
    SetActive(Btn_CarRefit, GameData::CurFtueStep.Get() > 90000);
    SetActive(Btn_RefitRace, GameCurPopularityLevel::CarPopularityLevel() > 2);
}

void GameManager::Update() {
    UpdateMainUiKeys();
    CountPlayTime();
    ServePopQue();
    UpdatePhoneMessages();
}

// m_TimeSecond sums the whole session for the logout event, m_TimeCount just the current second.
// Frames of 0.4 s reach 1.2 on the third, which adds one second and drops 0.2; a single frame of 3
// s also adds just one.
void GameManager::CountPlayTime() {
    const float dt = engine::Time::deltaTime();
    m_TimeSecond += dt;
    m_TimeCount += dt;
    if (m_TimeCount > 1.0f) {
        // The remainder is dropped: slow frames count slightly fewer seconds than wall time.
        m_TimeCount = 0;
        GameData::TotalTime.Add(1);
        GameData::PlayedTime += 1;
    }
}

// Opens at most one popup per call. Higher Order goes first and the stable sort keeps equal
// entries in the order they were added: 1, 5, 5 becomes 5, 5, 1.
void GameManager::ServePopQue() {
    if (!EnableAutoPop || m_PopQue.empty()) return;
    std::stable_sort(m_PopQue.begin(), m_PopQue.end(),
                     [](const auto& a, const auto& b) { return a->Order > b->Order; });
    for (size_t i = 0; i < m_PopQue.size();) {
        auto entry = m_PopQue[i];
        // An ordinary entry waits while a popup is open but stays queued, so a later entry with
        // IgnorePop can overtake it.
        if (!entry->IgnorePop && JubDialogManager::hasPopup()) {
            ++i;
            continue;
        }
        // The entry leaves the queue before its popup is created; the local shared pointer keeps
        // it alive. If creation fails the entry is dropped, and i stays put because the next entry
        // has moved into its place.
        m_PopQue.erase(m_PopQue.begin() + static_cast<std::ptrdiff_t>(i));
        if (auto* popup = JubDialogManager::CreatePopup<JubPopupBase>(entry->Prefab)) {
            popup->PopQue = entry;
            return;
        }
    }
}

// A null entry is ignored. The duplicate test compares prefabs of waiting entries only; a popup
// already opened has left the queue and does not block a new entry.
void GameManager::AddPop(std::shared_ptr<JubPopQue> pEntry, bool pCanRepeat) {
    if (!pEntry) return;
    if (!pCanRepeat) {
        for (const auto& queued : m_PopQue)
            if (queued->Prefab == pEntry->Prefab) return;
    }
    m_PopQue.push_back(std::move(pEntry));
}

void GameManager::SetOperateEnable(bool pEnable) {
    if (OperationControl) OperationControl->gameObject()->SetActive(pEnable);
}

// Returns true whether or not a platform SDK is present to receive the exit request.
bool GameManager::ProcessBackKeyEvent() {
    if (JubPlatformSdkManager::Instance) JubPlatformSdkManager::Instance->Exit();
    return true;
}

// May be called before the controller exists, then it does nothing. The red point follows the
// number of messages, while the animation stops idling only for new ones.
void GameManager::CheckMessageCount() {
    if (!Instance) return;
    SetActive(Instance->RedPoint_Message, !GameData::Instance().MessageItemList.empty());
    if (Instance->Btn_MessageBtn)
        if (auto* animator = Instance->Btn_MessageBtn->GetComponent<engine::Animator>())
            animator->SetBool("IsIdle", !ComDialogPopup::HaveNewMessage());
}

// The stored index points at the next group and moves on for skipped groups too. In a list of 3,
// index 2 returns the last group and stores 3; the next call finds 3 out of range and starts at 0.
// The loop makes at most one round, so it ends even if every group is barred.
std::string GameManager::GetRefreshDialog() {
    GameData& data = GameData::Instance();
    const auto& list = data.RandomDialogList;
    const bool early = GameData::CurFtueStep.Get() <= 90000;
    for (size_t tries = 0; tries < list.size(); ++tries) {
        int index = GameData::CurRandomDialogIndex.Get();
        if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
        GameData::CurRandomDialogIndex.Set(index + 1);
        const std::string& id = list[static_cast<size_t>(index)];
        auto group = data.DialogGroupDic.get(id);
        // Up to step 90000 one fixed group and those with this tag are passed over. The group may
        // be missing from the dictionary, so it is tested before its tag is read.
        if (early && (id == "R_Car_sell2" || (group && group->Tag == "[改装]"))) continue;
        return id;
    }
    engine::LogError("GameManager -> GetRefreshDialog: 循环对话里没有可用的对话");
    return "";
}

void GameManager::getPushInfo(const std::string& pContent) {
    engine::LogError("XXXXXX getPushInfo " + pContent);
}

// Rented cars earn nothing while the app is away: with a stored departure, a minute or more away and a
// car earning in a slot, the rent offline popup pays them and its close switches the rent back on;
// otherwise the rent resumes at once.
void GameManager::ProcessRentOffline() {
    // Read separately because the time difference below means nothing without a stored departure.
    const bool stored = GameCarRentControl::OfflineTimeInited();
    const engine::TimeSpan away = engine::Clock::Now() - GameCarRentControl::GetOfflineTime();
    if (stored && away >= engine::TimeSpan::FromMinutes(1) && !GameCarRentOfflinePopup::OfflineCars().empty()) {
        engine::LogError("检测租车离线收益为 有，离线时长 " + away.ToString());
        bool open = false;
        // Repeated pauses can bring control here while the popup is still open; returning then
        // avoids a second one for the same absence.
        if (JubDialogManager::Instance)
            for (auto* popup : JubDialogManager::Instance->existPopupList)
                if (popup && dynamic_cast<GameCarRentOfflinePopup*>(popup)) open = true;
        if (open) {
            engine::LogError("  当前已经展示离线弹窗");
            return;
        }
        JubDialogManager::CreatePopup<GameCarRentOfflinePopup>(GameCarRentOfflinePopup::PrefabPath);
        return;
    }
    engine::LogError("检测租车离线收益为 空");
    // Undoes the switch-off made by StoreLeavingTime, so the rent runs again when nothing is to be
    // paid.
    if (GameCarRentControl::Instance) GameCarRentControl::Instance->ShouldRefresh = true;
    GameCarRentControl::SetOfflineTime(engine::Clock::Now(), true);
}

// On iPhone everything is muted while the video shows, and OnRewardVideoResult puts the stored
// settings back; other platforms skip both halves.
void GameManager::OnRvShowedEvent() {
    if (engine::Runtime::Current().device().platform != engine::Platform::IPhone) return;
    if (JubSoundManager* sound = JubSoundManager::Instance()) sound->MuteSoundAll(true);
}

// Neither argument is used: the sound settings return whether or not the reward was earned.
void GameManager::OnRewardVideoResult(const AdsItemData&, bool) {
    if (engine::Runtime::Current().device().platform != engine::Platform::IPhone) return;
    ApplyStoredSoundSettings();
}

// The general leaving time is overwritten on each call, but a rent departure already stored is
// kept. Another pause before that absence is settled therefore does not move its start and shorten
// it.
void GameManager::StoreLeavingTime() {
    const engine::DateTime now = engine::Clock::Now();
    GameData::Instance().SetOfflineTime(now);
    if (GameCarRentControl::Instance) GameCarRentControl::Instance->ShouldRefresh = false;
    if (!GameCarRentControl::OfflineTimeInited()) GameCarRentControl::SetOfflineTime(now, false);
}

void GameManager::OnApplicationPause(bool pPaused) {
    if (Instance.Get() != this) return;
    engine::LogError(std::string("GameManager -> OnApplicationPause: ") + (pPaused ? "True" : "False"));
    if (pPaused) {
        StoreLeavingTime();
        return;
    }
    // Sales rewards are handled on each resume, the rent only when its control exists.
    GameCarsSellManager::OfflineReward();
    if (GameCarRentControl::Instance) ProcessRentOffline();
}

void GameManager::OnApplicationQuit() {
    if (Instance.Get() != this) return;
    GameData::Instance().SetOfflineTime(engine::Clock::Now());
    JubAnalysisManager::SendEvent("Game_end");
    // The session length is cut to whole seconds: 125.9 is sent as 125.
    GameKestraEvent::SendEvent("kestra_game_logout", {{"onlinetime", static_cast<int64_t>(m_TimeSecond)}});
    StoreLeavingTime();
}
