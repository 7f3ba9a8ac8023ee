// The market-level scene's tutorial: at steps 30000 and 30010 the narrator shows a car and a hand points
// at the buy button, then the scene buys it; at 30020 it buys a third and sends the player to the repair
// room. Between the steps input is off while the purchase runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/state/GameData.h"

namespace {
// Drives the tutorial of the market level as a chain of coroutines. StartFtue reads the stored
// step, awaits a narrator dialog and a pointing hand, then raises the button event itself instead
// of relying on the player's click. FtueDialog and FtueHand suspend until their popup is
// destroyed, which their engine::Ref reports by turning false. The stored step is the state that
// links one run to the next: 30000 leads to 30010, then 30020, then 40000, where StartFtue has
// nothing left to do.
constexpr const char* kRole = "role_1000100";
constexpr glm::vec3 kBuyHandOffset{100.0f, -40.0f, 0.0f};
constexpr float kBuyHandRadius = 180;
constexpr glm::vec3 kBackHandOffset{10.0f, -15.0f, 0.0f};
constexpr float kBackHandRadius = 115;

struct FtueStep {
    int step;
    const char* place;
    const char* line;
    const char* carId;
    int nextStep;
};
constexpr FtueStep kPurchaseSteps[] = {
    {30000, "ftue_30010", "txt_ftue_dialog_30010", "1003000", 30010},
    {30010, "ftue_30030", "txt_ftue_dialog_30030", "1001000", 30020},
};
constexpr FtueStep kLastStep{30020, "ftue_30050", "txt_ftue_dialog_30050", "1004000", 40000};

// Points into a static constexpr table, so the result may be held across awaits. Null means the
// step is no purchase step, as for 30020, which StartFtue compares separately.
const FtueStep* PurchaseStep(int step) {
    for (const FtueStep& s : kPurchaseSteps)
        if (s.step == step) return &s;
    return nullptr;
}

void EnableInput(bool on) {
    if (GameManager::Instance && GameManager::Instance->CurEventSystem) GameManager::Instance->CurEventSystem->SetEnabled(on);
}
}  // namespace

// Taking lines by value gives the coroutine frame its own copy. place and carId stay raw pointers,
// which works here because they point at string literals.
engine::Routine GameSelectCarManager::FtueDialog(const char* place, std::vector<std::string> lines, const char* carId) {
    engine::Ref<GameDialogPopup> dialog(JubDialogManager::CreatePopup<GameDialogPopup>(GameDialogPopup::PrefabPath));
    if (!dialog) {
        engine::LogError("GameSelectCarManager -> 没有旁白弹窗");
        // Ends this helper alone: the awaiting StartFtue carries on with its next step, so a
        // missing popup does not block the tutorial.
        co_return;
    }
    // The closing dialog passes a null carId, and a std::string must not be assigned from null,
    // hence the empty string.
    dialog->CarId = carId ? carId : "";
    dialog->SetConfig(kRole, place, std::make_shared<std::vector<std::string>>(std::move(lines)), true);
    while (dialog) co_await engine::NextFrame();
}

engine::Routine GameSelectCarManager::FtueHand(engine::GameObject* target, glm::vec3 offset, float radius) {
    engine::Ref<GameFtueHandPopup> hand(JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath));
    if (!hand) {
        engine::LogError("GameSelectCarManager -> 没有新手手势弹窗");
        co_return;
    }
    hand->SetConfig(target, offset, radius);
    while (hand) co_await engine::NextFrame();
}

engine::Routine GameSelectCarManager::StartFtue() {
    const int step = GameData::CurFtueStep.Get();
    // Lines are named before the awaits: a braced list inside a co_await trips the compiler.
    if (const FtueStep* s = PurchaseStep(step)) {
        std::vector<std::string> lines{s->line};
        co_await FtueDialog(s->place, lines, s->carId);
        co_await FtueHand(BuyBtn.Get(), kBuyHandOffset, kBuyHandRadius);
        JubEvents::uiButtonClickEvent.Raise("SelectYesBtn");
        GameData::CurFtueStep.Set(s->nextStep);
        EnableInput(false);
        // Records that input is off on the tutorial's account; it is cleared together with the
        // re-enable below.
        inputOffByFtue_ = true;
        while (m_InMoveCamAnim) co_await engine::NextFrame();
        EnableInput(true);
        inputOffByFtue_ = false;
        // A fresh routine reads the step stored above. From 30000 it finds 30010 and plays the
        // second row; that run stores 30020, and the third falls through to the last step.
        engine::StartRoutine(this, StartFtue());
        co_return;
    }
    if (step != kLastStep.step) co_return;
    std::vector<std::string> first{kLastStep.line};
    co_await FtueDialog(kLastStep.place, first, kLastStep.carId);
    co_await FtueHand(BuyBtn.Get(), kBuyHandOffset, kBuyHandRadius);
    std::vector<std::string> last{"txt_ftue_dialog_30070", "txt_ftue_dialog_30080"};
    co_await FtueDialog(kLastStep.place, last, nullptr);
    co_await FtueHand(BackBtn.Get(), kBackHandOffset, kBackHandRadius);
    // Set ahead of the raise, so a handler that runs during the event already reads true.
    IsBuyCar = true;
    JubEvents::uiButtonClickEvent.Raise("BackBtn");
    GameData::CurFtueStep.Set(kLastStep.nextStep);
    GameCurLevelPopup::OpenMap = false;
}
