// The showroom's part of the main tutorial: choose the five-star car (89000), then go to the refit
// screen with it (89100 -> 90000).

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/showroom/FtueNarrator.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameRefitCarListItem.h"
#include "game/showroom/GameRefitCarListPopup.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/GameData.h"

namespace {

constexpr int kChooseStep = 89000;
constexpr int kRefitStep = 89100;
constexpr int kDoneStep = 90000;
// Past the whole tutorial: used when it cannot go on without its car.
constexpr int kSkipStep = 100000;
constexpr const char* kChoosePlace = "FTUE_展厅_选择车辆";
constexpr const char* kRefitPlace = "FTUE_展厅_前往改装";
constexpr const char* kGuideEvent = "kestra_game_guide";
constexpr const char* kPopSound = "_Sounds/effect_pop";
constexpr float kStarTime = 0.1f;

// Switches the whole event system, so taps anywhere are ignored while it is off. Each path that
// turns it off here has to turn it on again, or the player is stuck.
void Input(bool on) {
    if (GameManager::Instance && GameManager::Instance->CurEventSystem)
        GameManager::Instance->CurEventSystem->SetEnabled(on);
}

void Guide(int step, const char* place) {
    GameKestraEvent::SendEvent(kGuideEvent, {{"guideid", int64_t{step}}, {"guidedesc", std::string(place)}});
}

glm::vec3 WorldOfParent(const engine::Ref<engine::Text>& text) {
    // Falls back to the world origin when the label or its parent is missing, so the hand hint
    // still has a target.
    if (!text || !text->transform()->parent()) return glm::vec3(0.0f);
    return text->transform()->parent()->position();
}

// The tutorial car, or the first owned five-star car not on display when it has gone.
std::shared_ptr<CarData> FtueCar() {
    const auto& save = GameData::Instance().SaveData;
    if (!save) return nullptr;
    // A car qualifies when it exists, is not already on show and has exactly five stars. The same
    // test covers the saved tutorial car and the search through the others.
    auto usable = [](const std::shared_ptr<CarData>& car) {
        return car && !car->IsShow && ShowroomCommon::CarStars(*car) == 5;
    };
    if (auto car = save->AllCarDic.get(GameData::FtueCar_86000.Get()); usable(car)) return car;
    for (const auto& [key, car] : save->AllCarDic)
        if (usable(car)) return car;
    return nullptr;
}

}  // namespace

engine::Routine GameCarsPortManager::StartFtue() {
    // Input is held off while the camera moves in. The flag makes this a one-time wait, so the
    // second run started by FtueChoosePart goes straight to its step.
    if (m_ShouldWaitUi) {
        Input(false);
        co_await engine::Seconds(tAnimTime);
        Input(true);
        m_ShouldWaitUi = false;
    }
    // Read after the wait, so the branch follows the step as it stands now. Any step other than
    // the two tested here does nothing.
    const int step = GameData::CurFtueStep.Get();
    if (step == kRefitStep) {
        co_await FtueRefitPart();
    } else if (step == kChooseStep) {
        co_await FtueChoosePart();
    }
}

engine::Routine GameCarsPortManager::FtueChoosePart() {
    auto car = FtueCar();
    auto port = SelectedPort();
    // The step needs a car to offer and an empty port to put it on; a locked or occupied port ends
    // the tutorial too.
    if (!car || !port || port->State() != 0) {
        // Holding the player at 89000 would keep the showroom and the refit out of reach for good.
        engine::LogError("GameCarsPortManager -> StartFtue: 没有可展示的五星车，跳过展厅引导");
        Input(true);
        GameData::CurFtueStep.Set(kSkipStep);
        co_return;
    }
    Guide(kChooseStep, kChoosePlace);
    FtueNarrator first;
    first.Open(kChoosePlace, "txt_ftue_showroom_choose_1");
    co_await first.WaitHold();
    JubAnalysisManager::SendEvent("RG_CarSellect_show");
    co_await first.HandTip(WorldOfParent(CarlockPriceTxt), {100, 0, 0}, 200);
    first.Release();
    JubAnalysisManager::SendEvent("RG_CarSellect_ck");
    co_await first.WaitGone();

    auto* list = JubDialogManager::CreatePopup<GameRefitCarListPopup>(CarListPath);
    engine::Ref<GameRefitCarListPopup> listRef(list);
    // Input stays off from the opening of the list until the stars have played, so the player
    // cannot close the list or pick another car early.
    Input(false);
    co_await engine::Seconds(0.1);
    engine::Ref<GameRefitCarListItem> entry;
    if (listRef) {
        // Matches the car object itself, not its type, so a second car of the same model is not
        // mistaken for it.
        for (const auto& item : listRef->AllItemList)
            if (item && item->SelfCarType == car) entry = item;
    }
    if (!entry) {
        engine::LogError("GameCarsPortManager -> StartFtue: 车辆列表里没有引导车");
        Input(true);
        GameData::CurFtueStep.Set(kSkipStep);
        co_return;
    }
    // All stars shrink to 0 first, then come up one by one, overshooting to 1.3 before settling at
    // 1.0. At 0.1 seconds per tween a star takes 0.2 seconds.
    for (const auto& star : entry->StarImages)
        if (star) star->transform()->SetLocalScale(glm::vec3(0.0f));
    co_await engine::Seconds(0.3);
    for (const auto& star : entry->StarImages) {
        if (!star) continue;
        if (auto* sound = JubSoundManager::Instance()) sound->PlaySound(kPopSound, SoundLayer::Main);
        engine::Tween::Scale(star->transform(), 1.3f, kStarTime).SetEase(engine::Ease::OutQuad);
        co_await engine::Seconds(kStarTime);
        // The star may have been destroyed during the wait, so it is tested again.
        if (!star) continue;
        engine::Tween::Scale(star->transform(), 1.0f, kStarTime).SetEase(engine::Ease::InQuad);
        co_await engine::Seconds(kStarTime);
    }
    co_await engine::Seconds(0.2);
    Input(true);

    FtueNarrator second;
    second.Open(kChoosePlace, "txt_ftue_showroom_choose_2");
    // The player had time with the list, so the entry may be gone; the target then falls back to
    // the origin.
    engine::GameObject* stateBtn = entry ? entry->gameObject()->Find("StateBtn") : nullptr;
    const glm::vec3 target = stateBtn && stateBtn->transform()->childCount() > 0
                                 ? stateBtn->transform()->GetChild(0)->position()
                                 : glm::vec3(0.0f);
    co_await second.WaitHold();
    JubAnalysisManager::SendEvent("RG_CarSellect_Choose_show");
    co_await second.HandTip(target, {60, 0, 0}, 120);
    second.Release();
    JubAnalysisManager::SendEvent("RG_CarSellect_Choose_ck");
    co_await second.WaitGone();

    if (entry) entry->ClickBtn("SelectBtn");
    // The step must move on before StartFtue is started again below, since StartFtue picks its
    // branch from it: 89100 leads to FtueRefitPart.
    GameData::CurFtueStep.Set(kRefitStep);
    Input(false);
    co_await engine::Seconds(0.5);
    Input(true);
    engine::StartRoutine(this, StartFtue());
}

engine::Routine GameCarsPortManager::FtueRefitPart() {
    Guide(kRefitStep, kRefitPlace);
    FtueNarrator narrator;
    narrator.Open(kRefitPlace, "txt_ftue_showroom_refit_1");
    co_await narrator.WaitHold();
    JubAnalysisManager::SendEvent("RG_CarRefit_btn_show");
    co_await narrator.HandTip(WorldOfParent(CarlockPriceTxt), {100, 0, 0}, 200);
    narrator.Release();
    JubAnalysisManager::SendEvent("RG_CarRefit_btn_ck");
    co_await narrator.WaitGone();
    // Stored before the click, because RefitBtn leaves for the repair scene through GoToRefit and
    // this routine should have nothing left to do after that.
    GameData::CurFtueStep.Set(kDoneStep);
    OnBtnClickEvent("RefitBtn");
}
