// GameManager's routines that span frames: the start of the run, the scene load and the server time.

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/Http.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/devtools/GameStartPopup.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GlobalSettingData.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/market/GameBuySceneManager.h"
#include "game/platform/JubAdsManager.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/GameData.h"

namespace {

// Each row: steps from..to (inclusive) and the scene they start in.
struct StepScene {
    int from;
    int to;
    SceneId scene;
    // -1 leaves GameRepairRoomManager::CurSceneType as it was; 0 or more is written to it before
    // the scene is returned.
    int repairMode;  // the repair room's mode, or -1
};
// The ranges don't overlap, so the order of the rows has no effect. A step in a gap, such as 30000
// or 88000, matches none and goes on to the interrupted repair and then the lot; 90000 is handled
// before the table is read.
constexpr StepScene kStepScenes[] = {
    {10000, 19999, SceneId::BuyScene, -1}, {50000, 59999, SceneId::BuyScene, -1},
    {86000, 86999, SceneId::BuyScene, -1}, {20000, 29999, SceneId::Repair, 0},
    {60000, 69999, SceneId::Repair, 0},    {87000, 87999, SceneId::Repair, 0},
    {89000, 89999, SceneId::CarsPort, -1},
};
constexpr const char* RestoredSaveTipKey = "txt_tip_save_restored";
constexpr float RestoredSaveTipY = 300.0f;
// The refit tutorial opens the repair room in refit mode on the tutorial car.
constexpr int kRefitTutorialStep = 90000;

// The buy scene's stage during the tutorial.
struct StepStage {
    int step;
    int stage;
};
// Matched by equality, not by range: 50000 gives stage 2, while 50001 leaves the stage as it was.
constexpr StepStage kTutorialStages[] = {{86000, 4}, {50000, 2}, {10000, 1}};

// Share of the bar for unloading the old scene, and for loading the new one.
constexpr float kUnloadShare = 0.15f;
constexpr float kLoadShare = 0.2f;
constexpr double kFullBarPause = 0.3;

bool DebugMode() {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    return settings && settings->isDebugMode;
}

}  // namespace

// Besides choosing the scene, it sets the repair room's mode and, for the refit step or a resumed
// repair, the current car, so calling it just to ask for the scene changes state. Step 25000 gives
// Repair with mode 0; step 100000 matches no row and gives Repair if a repair was interrupted,
// else CarsSell.
SceneId GameManager::FirstSceneForStep(int pStep) {
    if (pStep == kRefitTutorialStep) {
        GameData& data = GameData::Instance();
        const std::string key = GameData::FtueCar_86000.Get();
        // CurCar becomes null without save data or without this car; the error is logged and the
        // repair room is still the result.
        GameData::CurCar = data.SaveData ? data.SaveData->AllCarDic.get(key) : nullptr;
        if (!GameData::CurCar) engine::LogError("GameManager -> PrepareStartGame: 未找到新手车辆 " + key);
        GameRepairRoomManager::CurSceneType = 1;
        return SceneId::Repair;
    }
    for (const auto& row : kStepScenes) {
        if (pStep < row.from || pStep > row.to) continue;
        if (row.repairMode >= 0) GameRepairRoomManager::CurSceneType = row.repairMode;
        return row.scene;
    }
    // A repair a quit or kill cut short resumes at its first unfinished operation.
    if (auto car = GameData::Instance().InterruptedRepair()) {
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 0;
        return SceneId::Repair;
    }
    return SceneId::CarsSell;
}

engine::Routine GameManager::PrepareStartGame() {
    if (DebugMode() && GameData::CurFtueStep.Get() <= 99999) {
        engine::GameObject* panel = JubDialogManager::CreateNewDialog(GameStartPopup::PrefabPath);
        // Nothing in the loop below changes popup: the wait ends when the reference itself reads
        // empty. If the dialog or its component could not be made, it is empty from the start and
        // there is no wait.
        engine::Ref<JubPopupBase> popup(panel ? panel->GetComponent<JubPopupBase>() : nullptr);
        while (popup) co_await engine::NextFrame();
    }

    if (JubSoundManager* sound = JubSoundManager::Instance()) {
        sound->StopSoundByLayer(SoundLayer::Music);
        sound->PlaySound(engine::Format(BgMusicPath, 1), SoundLayer::Music, true, nullptr, BgMusicVolume);
    }

    // The step is read again here, so a step changed while the debug popup was open decides the
    // scene.
    EnterScene(FirstSceneForStep(GameData::CurFtueStep.Get()));

    if (JubAdsManager::Instance) {
        JubAdsManager::Instance->ShouldShowBanner = true;
        JubAdsManager::Instance->EnableFullScreenAd = true;
        JubAdsManager::Instance->EnableRv = true;
        JubAdsManager::Instance->EnableFeedAds = false;
    }

    GameCarsSellManager::OfflineReward();
    co_await engine::NextFrame();
    ProcessRentOffline();

    // A damaged save was replaced by its previous generation: the player is told once, on the first
    // screen after the loading.
    if (engine::Prefs::Store().RestoredPrevious() || GameData::Instance().RestoredPrevious()) {
        // InLoading turns false only after LoadScene has asked for its popup to be destroyed, so
        // the wait below keeps the tip off the loading screen.
        GameData::Instance().ClearRestoredPrevious();
        while (InLoading) co_await engine::NextFrame();
        JubTipMessage::Show(GameLocalization::Get(RestoredSaveTipKey), "", RestoredSaveTipY);
        engine::LogWarning("GameManager -> 存档已损坏，已读取上一版存档");
    }
}

// Swaps scenes behind the loading popup: unload the last scene, free its assets, load
// CurSceneIndex additively, fill the bar, then wait for the scene and the minimum time.
// CurSceneIndex must already name the new scene. The sequence also runs without the popup, so each
// use of it is guarded.
engine::Routine GameManager::LoadScene() {
    // Stays off through the whole load and comes back on near the end, provided the tutorial step
    // is above 0.
    EnableAutoPop = false;
    const bool firstLoad = LastSceneIndex <= 0;
    const std::string count = std::to_string(GameData::SessionNum.Get());
    if (firstLoad) JubAnalysisManager::SendEventByDic("Game_loading", {{"Count", count}});

    if (CurSceneIndex == static_cast<int>(SceneId::BuyScene)) {
        const int step = GameData::CurFtueStep.Get();
        for (const auto& row : kTutorialStages)
            if (step == row.step) GameBuySceneManager::CurLevel = row.stage;
        JubAnalysisManager::SendEventByDic(
            engine::Format("Game_Lv_{0}_loading", GameBuySceneManager::CurLevel), {{"Count", count}});
    }

    InLoading = true;
    engine::GameObject* popupObject = JubDialogManager::CreateNewDialog(GameLoadingPopup::PrefabPath, true);
    engine::Ref<GameLoadingPopup> popup(popupObject ? popupObject->GetComponent<GameLoadingPopup>()
                                                    : nullptr);
    if (!popup)
        engine::LogError("GameManager -> LoadScene: 加载界面缺失 " +
                         std::string(GameLoadingPopup::PrefabPath));
    if (popup) {
        popup->IsFirstLoading = firstLoad;
        auto anim = engine::StartRoutine(popup.Get(), popup->StartLoadingAnim());
        while (anim.IsRunning()) co_await engine::EndOfFrame();
    }
    auto setFill = [&popup](float fill) {
        if (popup) popup->SetProgress(fill);
    };

    auto& scenes = engine::Runtime::Current().scenes();
    if (popup) popup->LoadingTimer = 0;
    float fillStart = 0;
    // The Main scene is never unloaded here: it stays beneath the additively loaded ones.
    if (LastSceneIndex > static_cast<int>(SceneId::Main)) {
        auto unload = scenes.UnloadSceneAsync(LastSceneIndex);
        while (!unload->isDone) {
            setFill(unload->progress * kUnloadShare);
            co_await engine::EndOfFrame();
        }
        fillStart = kUnloadShare;
    }
    // Cleared before the load starts, so the wait further down sees only what is set from here on,
    // not a leftover from the previous scene.
    WaitSceneInit = false;
    co_await engine::EndOfFrame();

    // Comes after the unload, when the old scene no longer holds its assets, and before the load,
    // so that both scenes' assets need not be in memory together.
    engine::Resources::UnloadUnusedAssets();
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();

    // Set only after the unload, which needs the old value; the next call will unload this scene.
    LastSceneIndex = CurSceneIndex;
    auto load = scenes.LoadSceneAsync(CurSceneIndex, engine::LoadSceneMode::Additive);
    float fill = fillStart;
    while (!load->isDone) {
        fill = fillStart + load->progress * kLoadShare;
        setFill(fill);
        co_await engine::EndOfFrame();
    }
    fill = fillStart + kLoadShare;
    setFill(fill);

    // Fills the rest at one full bar per second: from 0.15 + 0.2 = 0.35 that takes about 0.65 s.
    // std::min stops a long frame from passing 1.0, and reaching 1.0 ends the loop.
    while (fill < 1.0f) {
        fill = std::min(1.0f, fill + engine::Time::deltaTime());
        setFill(fill);
        co_await engine::EndOfFrame();
    }
    co_await engine::Seconds(kFullBarPause);

    if (firstLoad && popup) popup->ShowStartButton();

    // The scene's setup, the privacy tip and the minimum display time must all be over. Without a
    // popup the time condition drops out.
    while (WaitSceneInit || WaitPrivacyTip || (popup && popup->LoadingTimer < MinLoadingSeconds))
        co_await engine::EndOfFrame();

    if (popup) {
        if (!firstLoad) popup->HideWheelAndRating();
        auto anim = engine::StartRoutine(popup.Get(), popup->EndLoadingAnim(false));
        while (anim.IsRunning()) co_await engine::EndOfFrame();
    }

    JubEvents::CurrencyForceInitAc.Raise();
    if (popup) engine::Destroy(popup->gameObject());
    // From here UpdatePhoneMessages may deliver messages again and PrepareStartGame may show its
    // tip.
    InLoading = false;
    if (GameData::CurFtueStep.Get() > 0) EnableAutoPop = true;
    if (firstLoad) JubAnalysisManager::SendEventByDic("Game_start", {{"Count", count}});
    if (CurSceneIndex == static_cast<int>(SceneId::CarsSell) &&
        GameCarsSellManager::SellCarTipsAc.HasHandlers())
        GameCarsSellManager::SellCarTipsAc.Raise();
}

engine::Routine GameManager::RequestServerTime() {
    auto request = engine::Http::Get(ServerTimeHost + ServerTimePath);
    co_await engine::Wait(request);
    if (request->result != engine::HttpRequest::Result::Success) {
        engine::LogError(": Error: " + request->error);
        co_return;
    }
    engine::LogError("Received: " + request->text);
    auto body = engine::json::ParseJson(request->text);
    if (!body || !body->is_object() || !body->contains("server_timestamp")) co_return;
    const auto& stamp = (*body)["server_timestamp"];
    int64_t seconds = 0;
    // Accepts an integer or a string holding one: 1700000000 and "1700000000" give the same time.
    // A JSON fraction such as 1.5, a null or an object fails. The comma expression assigns seconds
    // and yields true.
    const bool parsed = stamp.is_number_integer()
                            ? (seconds = stamp.get<int64_t>(), true)
                            : stamp.is_string() && engine::TryParseInt64(stamp.get<std::string>(), seconds);
    if (!parsed) {
        engine::LogError("GameManager -> RequestServerTime: server_timestamp 不是整数");
        co_return;
    }
    engine::LogError("WWWW: " + engine::Clock::FromUnixSeconds(seconds).ToString());
}
