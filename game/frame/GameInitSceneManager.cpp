/*
 * Takes the game from the start-up scene to the main scene. Awake hides the failure screen and
 * listens for a failed SDK start; Start launches ProcessStartGame, which waits for
 * GameData::gameIsStart, drops the failure listener, sends the start-up events and loads the main
 * scene. The wait has no time limit, so after a failure the screen stays until the flag is set or
 * the game quits.
 */
#include "game/frame/GameInitSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/GameAnalysicTool.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

namespace {

bool IsPlatform(engine::Platform p) {
    return engine::Runtime::Current().device().platform == p;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void GameInitSceneManager::Awake() {
    if (IsPlatform(engine::Platform::IPhone)) engine::Runtime::Current().platformCalls().targetFrameRate = 60;
    SetActive(InitFailedUi, false);
    // Subscribed before Start launches the wait, so that a failure during the wait is seen.
    JubEvents::InitGameFailedAc.Add(this, &GameInitSceneManager::OnGameInitFailedEvent);
    subscribed_ = true;
}

void GameInitSceneManager::Start() {
    SetActive(SplashUiIOS, IsPlatform(engine::Platform::IPhone));
    engine::StartRoutine(this, ProcessStartGame());
}

void GameInitSceneManager::OnDestroy() {
    // ProcessStartGame clears the flag when it gets past its wait, so the listener is removed here
    // only if the scene goes away earlier.
    if (subscribed_) JubEvents::InitGameFailedAc.Remove(this, &GameInitSceneManager::OnGameInitFailedEvent);
    subscribed_ = false;
}

void GameInitSceneManager::OnGameInitFailedEvent(const std::string&, const std::string&) {
    SetActive(InitFailedUi, true);
}

void GameInitSceneManager::ForceQuitGame() {
    auto& rt = engine::Runtime::Current();
    rt.platformCalls().activityFinished = true;
    rt.Quit();
}

engine::Routine GameInitSceneManager::ProcessStartGame() {
    // A value left from before would end the wait below at once.
    GameData::gameIsStart = false;
    GameAnalysicTool::Instance();
    co_await engine::Seconds(0.2);

    // The editor has no publisher SDK to wait for.
    int waitMarker = -1;
    // At 0 the loop is never entered. Elsewhere the marker stays at -1 and only gameIsStart ends
    // the wait, checked every 0.1 seconds.
    if (IsPlatform(engine::Platform::Editor)) waitMarker = 0;
    while (waitMarker < 0 && !GameData::gameIsStart) co_await engine::Seconds(0.1);

    JubEvents::InitGameFailedAc.Remove(this, &GameInitSceneManager::OnGameInitFailedEvent);
    subscribed_ = false;
    engine::LogError(std::string("KestraSDK  Start game! ") + (GameData::gameIsStart ? "True" : "False"));

    GameKestraEvent::SendEvent(
        "kestra_game_init",
        {{"initid", int64_t{0}}, {"initname", std::string("资源加载")}, {"initresult", int64_t{0}}});
    // The key's presence is what counts, not its value 0: once it is stored, neither of the two
    // events is sent again.
    if (!engine::Prefs::HasKey(FirstStartKey)) {
        JubAnalysisManager::SendEvent(FirstStartKey);
        engine::Prefs::SetInt(FirstStartKey, 0);
        JubAnalysisManager::SendEvent("AbtestGroup_" + GameData::AbtestValue.Get());
    }

    co_await engine::Seconds(0.2);
    engine::LogError("KestraSDK  Change Scene! " + std::to_string(GameData::ABTestGroup()));
    engine::Runtime::Current().scenes().LoadSceneAsync(static_cast<int>(SceneId::Main),
                                                       engine::LoadSceneMode::Single);
}
