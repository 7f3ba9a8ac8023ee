// The buy scene's three tutorial visits: the narrator talks the player through choosing, inspecting and
// buying a car, a hand in a spotlight points at each thing to tap, and between those taps all input is
// blocked. The scene itself buys the car at the end; the purchase moves the tutorial on.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/market/GameBuySceneManager.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/GameData.h"

namespace {
constexpr const char* kRole = "role_1000100";
constexpr int kHeldLine = 1;
constexpr int kLineAcknowledged = 2;
constexpr float kRoleDrop = 100;
constexpr float kTipLift = 50;
constexpr glm::vec3 kCarHandOffset{60.0f, 0.0f, 0.0f};
constexpr glm::vec3 kButtonHandOffset{120.0f, 0.0f, 0.0f};
constexpr glm::vec3 kBuyHandOffset{100.0f, 0.0f, 0.0f};
constexpr float kSpot = 220;
constexpr float kArrowSpot = 100;
constexpr float kEdgeMargin = 90;
constexpr int kMiddleCar = 1;
constexpr int kRightCar = 2;
const std::vector<std::string> kCarUi = {"CarUiParent"};

void EnableInput(bool pEnable) {
    if (!GameManager::Instance) return;
    if (engine::EventSystem* events = GameManager::Instance->CurEventSystem.Get()) events->SetEnabled(pEnable);
}

engine::Transform* ChildOf(engine::Transform* pParent, int pIndex) {
    return pParent && pIndex < pParent->childCount() ? pParent->GetChild(pIndex) : nullptr;
}

engine::Transform* ChildOf(const engine::Ref<engine::GameObject>& pParent, int pIndex) {
    return ChildOf(pParent ? pParent->transform() : nullptr, pIndex);
}

glm::vec3 PositionOf(engine::Transform* pTarget) { return pTarget ? pTarget->position() : glm::vec3(0.0f); }

// Raises a local position by the tip lift.
void Lift(engine::Transform* pNode) {
    if (pNode) pNode->SetLocalPosition(pNode->localPosition() + glm::vec3(0.0f, kTipLift, 0.0f));
}

// The broken-car notice's second child is its way on to another car.
void ShowBrokenNext(const engine::Ref<engine::GameObject>& pBrokenState, bool pShow) {
    if (engine::Transform* next = ChildOf(pBrokenState, 1)) next->gameObject()->SetActive(pShow);
}
}  // namespace

// ---- Tools of the scripts --------------------------------------------------------------------------------

glm::vec3 GameBuySceneManager::CarTipPosition(int pIndex) const {
    JubDialogManager* dm = JubDialogManager::Instance.Get();
    if (!MainCam || !dm || !dm->UiCamera || pIndex < 0 || pIndex >= static_cast<int>(GameUsedCarItems.size()) ||
        !GameUsedCarItems[static_cast<size_t>(pIndex)])
        return glm::vec3(0.0f);
    glm::vec3 screen = MainCam->WorldToScreenPoint(GameUsedCarItems[static_cast<size_t>(pIndex)]->transform()->position());
    // On a narrow screen the outer cars of the overview lie beyond its edges: the hand then points from the
    // edge on their side, where it can still be tapped.
    const auto& device = engine::Runtime::Current().device();
    screen.x = std::clamp(screen.x, kEdgeMargin, std::max(kEdgeMargin, static_cast<float>(device.screenWidth) - kEdgeMargin));
    screen.y = std::clamp(screen.y, kEdgeMargin, std::max(kEdgeMargin, static_cast<float>(device.screenHeight) - kEdgeMargin));
    return dm->UiCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void GameBuySceneManager::SendFtueGuide(const char* pPlace) {
    FtuePlace = pPlace;
    if (HandTip) HandTip->SetActive(false);
    GameKestraEvent::SendEvent("kestra_game_guide",
                               {{"guideid", int64_t{GameData::CurFtueStep.Get()}}, {"guidedesc", FtuePlace}});
}

GameDialogPopup* GameBuySceneManager::OpenFtueDialog(const std::string& pLine, bool pHold) {
    auto* dialog = JubDialogManager::CreatePopup<GameDialogPopup>(GameDialogPopup::PrefabPath);
    FtueDialog.Reset(dialog);
    if (!dialog) {
        engine::LogError("GameBuySceneManager -> 没有旁白弹窗: " + pLine);
        return nullptr;
    }
    dialog->SetConfig(kRole, FtuePlace, std::make_shared<std::vector<std::string>>(1, GameLocalization::Get(pLine)), false);
    if (pHold) dialog->WaitDialog = kHeldLine;
    return dialog;
}

engine::Routine GameBuySceneManager::WaitFtueHold() {
    while (FtueDialog && !(FtueDialog->CurDialog == FtueDialog->WaitDialog && FtueDialog->CurState == kLineAcknowledged))
        co_await engine::NextFrame();
}

engine::Routine GameBuySceneManager::FtueHandTip(glm::vec3 pTipPos, glm::vec3 pHandOffset, float pRadius) {
    engine::Ref<GameDialogPopup> dialog = FtueDialog;
    if (dialog) co_await dialog->ShowHandTip(pTipPos, pHandOffset, pRadius);
}

engine::Routine GameBuySceneManager::ReleaseFtueDialog() {
    if (FtueDialog) FtueDialog->WaitDialog = -1;
    while (FtueDialog) co_await engine::NextFrame();
}

engine::Routine GameBuySceneManager::FtueHandOn(engine::GameObject* pTarget, glm::vec3 pHandOffset, float pRadius) {
    auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
    if (!hand) {
        engine::LogError("GameBuySceneManager -> 没有新手手势弹窗");
        co_return;
    }
    hand->SetConfig(pTarget, pHandOffset, pRadius);
    FtueHand.Reset(hand->gameObject());
    while (FtueHand) co_await engine::NextFrame();
}

// The hand placed over a car: the car's tip position, lifted, the hand beside it.
engine::Routine GameBuySceneManager::FtueHandAtCar(int pIndex) {
    auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
    if (!hand) {
        engine::LogError("GameBuySceneManager -> 没有新手手势弹窗");
        co_return;
    }
    if (hand->TipRoot) {
        hand->TipRoot->SetPosition(CarTipPosition(pIndex));
        Lift(hand->TipRoot.Get());
    }
    if (hand->HandRoot) hand->HandRoot->SetLocalPosition(kCarHandOffset);
    hand->lightRadius = kSpot;
    FtueHand.Reset(hand->gameObject());
    while (FtueHand) co_await engine::NextFrame();
}

engine::Routine GameBuySceneManager::FtueBlock(double pSeconds) {
    EnableInput(false);
    co_await engine::Seconds(pSeconds);
    EnableInput(true);
}

engine::Routine GameBuySceneManager::FtueSelect(int pIndex, double pWait) {
    if (HandTip) HandTip->SetActive(true);
    ProcessSelect(pIndex);
    co_await FtueBlock(pWait);
}

// The scripted inspection of the selected car: free, and no "Check_the_car" (only the button sends it).
engine::Routine GameBuySceneManager::FtueInspect(bool pFirst) {
    ShowBrokenNext(ECDState[1], false);
    if (pFirst) FristECD = false;
    StartECD(false);
    EnableInput(false);
    while (ECDIng) co_await engine::NextFrame();
    co_await engine::Seconds(0.5);
    EnableInput(true);
}

// Where the template puts the buy button: the first child of the inspection buttons' parent.
glm::vec3 GameBuySceneManager::FtueBuyBtnPosition() const {
    return PositionOf(ChildOf(FreeECDBtn ? FreeECDBtn->transform()->parent() : nullptr, 0));
}

engine::Routine GameBuySceneManager::FtueSayAndPoint(std::string pLine, std::function<glm::vec3()> pAt, FtuePoint pPoint) {
    OpenFtueDialog(pLine, true);
    co_await WaitFtueHold();
    if (pPoint.shown) JubAnalysisManager::SendEvent(pPoint.shown);
    co_await FtueHandTip(pAt(), pPoint.offset, pPoint.radius);
    co_await ReleaseFtueDialog();
    if (pPoint.tapped) JubAnalysisManager::SendEvent(pPoint.tapped);
}

// The opening line with the hand on the middle car (the narrator lowered, the tip over the car), then the
// scene selects that car.
engine::Routine GameBuySceneManager::FtueLookAtMiddleCar(std::string pLine) {
    if (GameDialogPopup* dialog = OpenFtueDialog(pLine, true)) {
        if (dialog->RoleRoot && dialog->RoleRoot->parent()) {
            engine::Transform* role = dialog->RoleRoot->parent();
            role->SetLocalPosition(role->localPosition() - glm::vec3(0.0f, kRoleDrop, 0.0f));
        }
        FtueTipPos = CarTipPosition(kMiddleCar);
        if (dialog->TipRoot) {
            dialog->TipRoot->SetPosition(FtueTipPos);
            Lift(dialog->TipRoot.Get());
            FtueTipPos = dialog->TipRoot->position();
        }
    }
    co_await WaitFtueHold();
    co_await FtueHandTip(FtueTipPos, kCarHandOffset, kSpot);
    co_await ReleaseFtueDialog();
    co_await FtueSelect(kMiddleCar, 1.0);
}

// ---- The visits ------------------------------------------------------------------------------------------

// The first purchase: the cheap middle car is inspected for free and turns out broken; the right one is
// bought without inspection and goes to the repair room through the go-to-repair popup.
engine::Routine GameBuySceneManager::StartFtue1() {
    SendFtueGuide(FtuePlace1);
    co_await FtueLookAtMiddleCar("txt_ftue_buy_1");
    co_await FtueSayAndPoint("txt_ftue_buy_2", [this] { return PositionOf(FreeECDBtn ? FreeECDBtn->transform() : nullptr); },
                             {kButtonHandOffset, kSpot, "F_Buycar_Freecheck_show", "F_Buycar_Freecheck_ck"});
    co_await FtueInspect(true);
    co_await FtueSayAndPoint("txt_ftue_buy_3", [this] {
        ShowBrokenNext(ECDState[1], true);
        return PositionOf(ChildOf(ECDState[1], 1));
    }, {kButtonHandOffset, kSpot});

    JubEvents::SetListCanvasAlphaAc.Raise(kCarUi, false, 0.0f, 0.1f);
    if (ECDUI) ECDUI->SetActive(false);
    InitCam();
    co_await FtueBlock(0.3);
    co_await FtueHandAtCar(kRightCar);
    co_await FtueSelect(kRightCar, 0.6);
    co_await FtueSayAndPoint("txt_ftue_buy_4", [this] { return FtueBuyBtnPosition(); },
                             {kBuyHandOffset, kSpot, "F_Buycar_buy_show", "F_Buycar_buy_ck"});
    BuyCar();
}

// The second purchase: the middle car has one star; the right arrow leads to a car whose inspection is
// offered as a video but given for free, and that car is bought.
engine::Routine GameBuySceneManager::StartFtue2() {
    SendFtueGuide(FtuePlace2);
    co_await FtueLookAtMiddleCar("txt_ftue_buy_5");
    JubAnalysisManager::SendEvent("F_Buycar_Freecheck_show_02");
    co_await FtueHandOn(FreeECDBtn.Get(), kButtonHandOffset, kSpot);
    JubAnalysisManager::SendEvent("F_Buycar_Freecheck_ck_02");
    co_await FtueInspect(true);

    co_await FtueSayAndPoint("txt_ftue_buy_6", [this] {
        // The arrow is at the right edge: the hand points from the other side.
        if (FtueDialog && FtueDialog->HandRoot) FtueDialog->HandRoot->SetLocalScale({-1.0f, 1.0f, 1.0f});
        engine::Transform* arrow = ChildOf(LeftRightBtns[1], 0);
        return PositionOf(arrow ? arrow : (LeftRightBtns[1] ? LeftRightBtns[1]->transform() : nullptr));
    }, {glm::vec3(0.0f), kArrowSpot, nullptr, "F_Buycar_rightarrow_ck"});
    JubEvents::uiButtonClickEvent.Raise("RightBtn");
    co_await FtueBlock(1.0);

    co_await FtueSayAndPoint("txt_ftue_buy_7", [this] { return PositionOf(ECDBtnRv ? ECDBtnRv->transform() : nullptr); },
                             {kButtonHandOffset, kSpot, "F_Buycar_RVcheck_show", "F_Buycar_RVcheck_ck"});
    // No video is shown: the inspection counts as free.
    co_await FtueInspect(false);
    co_await FtueSayAndPoint("txt_ftue_buy_8", [this] { return FtueBuyBtnPosition(); },
                             {kBuyHandOffset, kSpot, "F_Buycar_buy_show_02", "F_Buycar_buy_ck_02"});
    BuyCar();
}

// The third purchase: three five-star cars; the middle one is inspected and bought, to be refitted later.
engine::Routine GameBuySceneManager::StartFtue3() {
    SendFtueGuide(FtuePlace3);
    JubAnalysisManager::SendEvent("RG_dialogue_01_show");
    OpenFtueDialog("txt_ftue_buy_10", false);
    while (FtueDialog) co_await engine::NextFrame();
    co_await FtueHandAtCar(kMiddleCar);
    co_await FtueSelect(kMiddleCar, 1.0);
    co_await FtueHandOn(FreeECDBtn.Get(), kButtonHandOffset, kSpot);
    co_await FtueInspect(true);
    JubAnalysisManager::SendEvent("RG_BuyFit_show");
    co_await FtueSayAndPoint("txt_ftue_buy_9", [this] { return FtueBuyBtnPosition(); },
                             {kBuyHandOffset, kSpot, nullptr, "RG_BuyFit_ck"});
    BuyCar();
}
