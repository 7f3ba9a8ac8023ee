/*
 * Splits the owned cars into a repair group and a refit group and shows them in the state held by
 * the static ShowState: 1 for the repair tab, 2 for the refit tab, 0 for the full list of both.
 * ProcessStart builds the groups and enters the remembered state; later changes go through
 * SetCurState, which arranges the widgets and has CheckTipState work out the tip. ProcessMoveTop
 * lifts or lowers the panel: it switches the state first, then starts tweens whose completion
 * callbacks set OnTop. ShowEmptyTip displays the stored tip and holds m_InAnim meanwhile, which
 * blocks the tab buttons.
 */
#include "game/showroom/GameAllCarsPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameAllCarsGroup.h"
#include "game/showroom/GameAllCarsItem.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/GameCarBarnUpgradePopup.h"
#include "game/state/GameData.h"

engine::Ref<GameAllCarsPopup> GameAllCarsPopup::Instance;
engine::Event<> GameAllCarsPopup::GameCarsPopuoCloseAc;
engine::Event<> GameAllCarsPopup::CarItemSelectAc;
int GameAllCarsPopup::ShowState = 0;
int GameAllCarsPopup::RecordState = 0;

namespace {
// Runs once while the program's statics are set up and exists just for that effect. The callback
// it registers puts the five static members back to their starting values; a new one that must not
// survive a reset belongs in it too.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameAllCarsPopup::Instance.Reset();
        GameAllCarsPopup::GameCarsPopuoCloseAc.Clear();
        GameAllCarsPopup::CarItemSelectAc.Clear();
        GameAllCarsPopup::ShowState = 0;
        GameAllCarsPopup::RecordState = 0;
    });
    return true;
}();

struct Filter {
    const char* button;
    const char* grade;
};
// In the order of Btns.
constexpr Filter kFilters[] = {{"BtnAll", GameAllCarsPopup::AllGrade}, {"BtnD", "D"}, {"BtnC", "C"},
                               {"BtnB", "B"},  {"BtnA", "A"},  {"BtnS", "S"}};

constexpr float kMoveTime = 0.3f;
constexpr float kFilterPopTime = 0.2f;
constexpr float kTipTime = 0.3f;
constexpr float kHidePopTime = 0.2f;
constexpr float kHidePopDrop = 100.0f;
constexpr float kStatisticTime = 0.2f;
constexpr float kStatisticBase = -99.5f;
constexpr int kTopLayerOrder = 90;
// The up/down button: its parent's y, frame, frame scale and turn in a tab, then in the full list.
constexpr float kMoveTopY[2] = {-20.0f, 0.0f};
constexpr glm::vec2 kMoveTopFrame[2] = {{200.0f, 66.0f}, {110.0f, 66.0f}};
// In the full list the frame is narrowed and then enlarged: 110 x 66 at 1.2 shows as 132 x 79.2.
constexpr float kMoveTopScale[2] = {1.0f, 1.2f};
constexpr float kMoveTopTurn[2] = {0.0f, 180.0f};

// Null entries are skipped, and no save gives an empty list. The pointers are shared with the
// save, so a change made through the result, such as ClosePopup clearing IsAlerts, changes the
// saved car itself.
std::vector<std::shared_ptr<CarData>> OwnedCars() {
    std::vector<std::shared_ptr<CarData>> cars;
    if (const auto& save = GameData::Instance().SaveData)
        for (const auto& [key, car] : save->AllCarDic)
            if (car) cars.push_back(car);
    return cars;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The object stays active, so alpha alone would leave an invisible panel that still catches
// presses; the three settings have to move together.
void SetGroupVisible(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->blocksRaycasts = on;
    group->interactable = on;
}

}  // namespace

// ---- Start, close and the back key ---------------------------------------------------------------------

std::string GameAllCarsPopup::TagText(const std::string& tag) {
    return GameLocalization::Get(tag == NeedRefitTag ? "txt_allcars_group_refit"
                                                     : "txt_allcars_group_repair");
}

// The order matters: SelfScrollRect must be found before the list is sized and placed, and the
// groups must exist before SetCurState shows or hides them.
void GameAllCarsPopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    if (GroupRoot) SelfScrollRect.Reset(GroupRoot->gameObject()->GetComponentInParent<engine::ScrollRect>());
    if (engine::ScrollRect* scroll = SelfScrollRect.Get(); scroll && ScrollTopTrans && ScrollBottomTrans) {
        // The marks and the list may hang under different parents, so both heights are brought
        // into the space of the list's parent before subtracting. The list reaches down to the
        // bottom mark's parent, not to the mark: with the top at 260 and that parent at -683 it
        // becomes 943 high, and its lower part lies below the screen while a tab is shown.
        engine::Transform* space = scroll->transform()->parent();
        engine::Transform* bottom = ScrollBottomTrans->parent() ? ScrollBottomTrans->parent() : ScrollBottomTrans.Get();
        const float top = space->InverseTransformPoint(ScrollTopTrans->position()).y;
        const float low = space->InverseTransformPoint(bottom->position()).y;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(scroll->transform()))
            rect->SetSizeDelta({rect->sizeDelta().x, top - low});
    }
    if (RoleUi) {
        const glm::vec3 p = RoleUi->localPosition();
        RoleUi->SetLocalPosition({RoleHideX, p.y, p.z});
    }
    if (DialogUiRoot) DialogUiRoot->SetLocalScale(glm::vec3(0.0f));
    SetActive(HandTip, false);

    ForceUpdateCarItems();
    // Buttons and grades are paired by index; a template with fewer buttons just leaves the
    // remaining grades out of BtnsDic.
    for (size_t i = std::size(kFilters); i-- > 0;)
        if (i < Btns.size()) BtnsDic[kFilters[i].grade] = Btns[i];
    UpdateUI();
    SetCarLevelBtnColor(AllGrade);
    OnTop = false;
    SetCurState(ShowState, true);
}

void GameAllCarsPopup::ClosePopup() {
    if (!handleBackEvent) return;
    JubPopupBase::ClosePopup();
    bool cleared = false;
    for (const auto& car : OwnedCars()) {
        if (!car->IsAlerts) continue;
        car->IsAlerts = false;
        cleared = true;
    }
    // Written once after the loop, and not at all when no car carried a mark.
    if (cleared) GameData::Instance().SaveCarRecord();
    // The marks were what kept the barn's red point lit.
    GameCarBarnListPopup::BarnRedPoint();
    // Closed while up: the currency bars come back down with it.
    if (m_Raised) {
        JubUiLayer::SetAsLowLayerByGroup(JubKeys::UiLayer_TopCenter);
        m_Raised = false;
    }
}

void GameAllCarsPopup::DestroyPopup() {
    // If another popup has registered itself since, its entry is left alone.
    if (Instance.Identity() == this) Instance.Reset();
    JubPopupBase::DestroyPopup();
}

bool GameAllCarsPopup::ProcessBackKeyEvent() {
    if (ShowState != 0) return false;
    ProcessMoveTop(false, false);
    return true;
}

void GameAllCarsPopup::ClosePopEvent() {
    ClosePopup();
    UsedCarAc.Raise(true);
}

// ---- Buttons --------------------------------------------------------------------------------------------

void GameAllCarsPopup::SetRepairStartBtn(int pState) {
    if (GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get()) room->SetStartBtnState(pState);
}

void GameAllCarsPopup::ClickChildBtn(const std::string& pName) {
    for (const auto& f : kFilters)
        if (pName == f.button) return SelectGameCarList(f.grade);
    if (pName == "BtnMoveTop") {
        ProcessMoveTop(!OnTop, false);
    } else if (pName == "BtnClose") {
        ProcessMoveTop(false, false);
    } else if (pName == "BtnToRepair" || pName == "BtnToRefit") {
        // ShowEmptyTip sets m_InAnim; a tab press while the narrator is still coming in is
        // dropped, so one tip cannot start over another.
        if (m_InAnim) return;
        const int state = pName == "BtnToRepair" ? 1 : 2;
        // SetCurState works out EmptyTipType, so it has to run before ShowEmptyTip reads it.
        SetCurState(state, false);
        ShowEmptyTip(true);
        SetRepairStartBtn(state);
    } else if (pName == "BtnGoCarMarket") {
        // The button leads one step back towards getting a car: from the refit tab to the repair
        // tab, and from the repair tab to the market scene.
        if (ShowState == 2) {
            SetCurState(1, false);
            SetRepairStartBtn(1);
        } else if (ShowState == 1) {
            GameManager::EnterScene(SceneId::CarsSell);
        }
    } else if (pName == "CarBarnUpgrade") {
        if (auto* upgrade = JubDialogManager::CreatePopup<GameCarBarnUpgradePopup>(GameCarBarnUpgradePopup::PrefabPath))
            upgrade->UpdateCarBarnUIAc.Add(this, &GameAllCarsPopup::UpdateUI);
    } else {
        JubPopupBase::ClickChildBtn(pName);
    }
}

// ---- Groups, count and filter ---------------------------------------------------------------------------

void GameAllCarsPopup::ForceUpdateCarItems() {
    if (SelfScrollRect) SelfScrollRect->gameObject()->SetActive(true);
    AllCarGroups.clear();
    if (!GroupRoot) return;
    // Backwards, because each SetParent(nullptr) shortens the child list and counting up would
    // skip children. Detaching also takes the old groups out of GroupRoot at once, whenever their
    // destruction takes effect, so the new ones are not laid out beside them.
    for (int i = GroupRoot->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = GroupRoot->GetChild(i);
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
    std::vector<std::shared_ptr<CarData>> repair, refit;
    for (const auto& car : OwnedCars()) (car->IsClear() ? refit : repair).push_back(car);
    if (auto* g = GameAllCarsGroup::Create(NeedRepairTag, repair, GroupRoot.Get())) AllCarGroups.emplace_back(g);
    if (auto* g = GameAllCarsGroup::Create(NeedRefitTag, refit, GroupRoot.Get())) AllCarGroups.emplace_back(g);
    engine::StartRoutine(this, LoadPictures());
}

// The references are collected up front, so a rebuild of AllCarGroups during a wait does not
// disturb the loop; items that are gone by then test as null and are skipped without costing a
// frame. With PicturesPerFrame at 1 the routine waits after each picture, so 40 cars take about 40
// frames.
engine::Routine GameAllCarsPopup::LoadPictures() {
    std::vector<engine::Ref<GameAllCarsItem>> items;
    for (const auto& group : AllCarGroups)
        if (group) items.insert(items.end(), group->AllCarItems.begin(), group->AllCarItems.end());
    int loaded = 0;
    for (const auto& item : items) {
        if (!item) continue;
        item->SetIcon();
        if (++loaded % PicturesPerFrame == 0) co_await engine::NextFrame();
    }
}

GameAllCarsGroup* GameAllCarsPopup::Group(const std::string& tag) const {
    for (const auto& g : AllCarGroups)
        if (g && g->SelfTag == tag) return g.Get();
    return nullptr;
}

void GameAllCarsPopup::UpdateUI() {
    const auto& save = GameData::Instance().SaveData;
    const size_t cars = save ? save->AllCarDic.size() : 0;
    // Seven cars in a barn for twenty read "7/20".
    if (CarBarnTxt) CarBarnTxt->SetText(engine::Format(CountFormat, cars, GameData::Instance().CarBarnCount()));
}

// Paints every button as not chosen before picking one out, so no earlier choice stays lit; a
// grade missing from BtnsDic leaves none highlighted.
void GameAllCarsPopup::SetCarLevelBtnColor(const std::string& level) {
    m_Grade = level;
    for (auto& btn : Btns)
        if (btn) btn->SetColor(SelectColors[1]);
    if (auto it = BtnsDic.find(level); it != BtnsDic.end() && it->second) it->second->SetColor(SelectColors[0]);
}

// The filter goes to hidden groups as well, so ProcessMoveTop can undo it with one call before a
// tab is shown again.
void GameAllCarsPopup::SelectGameCarList(const std::string& Type) {
    SetCarLevelBtnColor(Type);
    for (auto& group : AllCarGroups)
        if (group) group->ShowCarTypeCar(Type);
}

// ---- States ---------------------------------------------------------------------------------------------

void GameAllCarsPopup::SetCurState(int pState, bool pInitPos) {
    // Set before anything else: SetTabState copies it into RecordState and picks its text by it,
    // and CheckTipState reads it at the end.
    ShowState = pState;
    if (pState == 1 || pState == 2) {
        if (pInitPos) PlaceScrollAt(ScrollBottomTrans.Get());
        SetTabState(pState == 1 ? NeedRepairTag : NeedRefitTag);
    } else if (pState == 0) {
        if (pInitPos) PlaceScrollAt(ScrollTopTrans.Get());
        SetFullState();
    }
    CheckTipState();
}

void GameAllCarsPopup::SetTabState(const std::string& pTag) {
    RecordState = ShowState;
    if (bgCanvas) bgCanvas->gameObject()->SetActive(false);
    SetGroupVisible(ScrollBarCanvas.Get(), false);
    SetActive(FilterUiRoot, false);

    // Stays true when no group carries pTag, so a missing group brings up the empty-tab panel as
    // well.
    bool empty = true;
    for (auto& group : AllCarGroups) {
        if (!group) continue;
        const bool mine = group->SelfTag == pTag;
        group->SetLayoutType(!mine);
        group->gameObject()->SetActive(mine);
        SetActive(group->TitleUiRoot, !mine);
        if (mine) empty = group->AllCarItems.empty();
    }

    // With scrolling off, an upward drag in a tab is free to mean lifting the panel, which
    // OnDragEvent handles.
    if (SelfScrollRect) SelfScrollRect->vertical = false;
    if (MoveTopBtn) {
        if (engine::Transform* parent = MoveTopBtn->transform()->parent()) {
            const glm::vec3 p = parent->localPosition();
            parent->SetLocalPosition({p.x, kMoveTopY[0], 0.0f});
        }
        MoveTopBtn->transform()->SetLocalEulerAngles({0.0f, 0.0f, kMoveTopTurn[0]});
    }
    SetActive(MoveTopText, true);
    if (MoveTopRect) {
        MoveTopRect->SetSizeDelta(kMoveTopFrame[0]);
        MoveTopRect->SetLocalScale(glm::vec3(kMoveTopScale[0]));
    }
    if (StaticBg) StaticBg->transform()->SetLocalPosition({0.0f, -20.0f, 0.0f});
    SetActive(RepairTagBtn, true);
    SetActive(RefitTagBtn, true);
    SetGroupVisible(TopEmptyTipBtn.Get(), empty);

    const bool repair = ShowState == 1;
    if (TopEmptyTipText) TopEmptyTipText->SetText(GameLocalization::Get(repair ? EmptyRepairKey : EmptyRefitKey));
    SetActive(TabImages[1], repair);
    SetActive(TabImages[0], !repair);

    // Going from tab to tab finds the component in place and does not subscribe OnDragEvent twice.
    // SetFullState takes it off again, so that drags there scroll the list.
    if (!ScrollOpeCtrl && GroupRoot) {
        ScrollOpeCtrl.Reset(GroupRoot->gameObject()->AddComponent<GameOperationControl>());
        ScrollOpeCtrl->OnDragEvent.Add(this, &GameAllCarsPopup::OnDragEvent);
    }
}

void GameAllCarsPopup::SetFullState() {
    SetGroupVisible(ScrollBarCanvas.Get(), true);
    SetActive(FilterUiRoot, true);
    for (auto& group : AllCarGroups) {
        if (!group) continue;
        group->gameObject()->SetActive(true);
        SetActive(group->TitleUiRoot, true);
        if (auto* fitter = group->Fitter()) fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        group->SetLayoutType(true);
    }
    if (SelfScrollRect) SelfScrollRect->vertical = true;
    if (MoveTopBtn) {
        if (engine::Transform* parent = MoveTopBtn->transform()->parent()) {
            const glm::vec3 p = parent->localPosition();
            parent->SetLocalPosition({p.x, kMoveTopY[1], 0.0f});
        }
        // Turning the button over points its arrow down. The caption is a child of the button and
        // would hang upside down, so it is hidden next.
        MoveTopBtn->transform()->SetLocalEulerAngles({0.0f, 0.0f, kMoveTopTurn[1]});
    }
    SetActive(MoveTopText, false);
    if (MoveTopRect) {
        MoveTopRect->SetSizeDelta(kMoveTopFrame[1]);
        MoveTopRect->SetLocalScale(glm::vec3(kMoveTopScale[1]));
    }
    if (StaticBg) StaticBg->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    SetActive(RepairTagBtn, false);
    SetActive(RefitTagBtn, false);
    SetGroupVisible(TopEmptyTipBtn.Get(), false);
    if (ScrollOpeCtrl) {
        ScrollOpeCtrl->OnDragEvent.Remove(this, &GameAllCarsPopup::OnDragEvent);
        engine::Destroy(ScrollOpeCtrl.Get());
        ScrollOpeCtrl.Reset();
    }
}

// ---- Moving the list ------------------------------------------------------------------------------------

void GameAllCarsPopup::PlaceScrollAt(engine::Transform* mark) {
    if (!SelfScrollRect || !mark) return;
    engine::Transform* t = SelfScrollRect->transform();
    const glm::vec3 p = t->position();
    // World height is used because a mark may hang under another parent than the list;
    // MoveScrollTo does the same with a tween.
    t->SetPosition({p.x, mark->position().y, p.z});
}

void GameAllCarsPopup::MoveScrollTo(engine::Transform* mark) {
    if (!SelfScrollRect || !mark) return;
    engine::Tween::MoveY(SelfScrollRect->transform(), mark->position().y, kMoveTime).SetEase(engine::Ease::OutQuad);
}

// Lifts the panel when pTrue is set and lowers it otherwise; asking for the position OnTop already
// names is ignored unless pForceChange is set. The state switches at once, while OnTop changes in
// the background's completion callback, so it names the last position reached, not the one being
// moved to.
void GameAllCarsPopup::ProcessMoveTop(bool pTrue, bool pForceChange) {
    if (OnTop == pTrue && !pForceChange) return;
    if (SelfScrollRect) {
        SelfScrollRect->gameObject()->SetActive(true);
        engine::Tween::Kill(SelfScrollRect->gameObject());
    }
    if (pTrue) {
        // m_Raised pairs each raise of the layer with one lowering, either further down or in
        // ClosePopup.
        if (!m_Raised) JubUiLayer::SetAsTopLayerByGroup(JubKeys::UiLayer_TopCenter, kTopLayerOrder);
        m_Raised = true;
        ForceHideTip();
        // Saved before SetCurState(0) overwrites ShowState; lowering reads it to find the tab
        // again. Lifted from tab 2, RecordState holds 2 while ShowState goes to 0.
        RecordState = ShowState;
        SetCurState(0, false);
        // SetFullState has just activated the bar; at scale 0 it stays unseen until the background
        // has arrived behind it.
        if (FilterUiRoot) FilterUiRoot->transform()->SetLocalScale(glm::vec3(0.0f));
        MoveScrollTo(ScrollTopTrans.Get());
        if (ScrollBg) {
            // The tween may outlast the popup, so the callback holds a Ref it can test instead of
            // a bare this.
            engine::Ref<GameAllCarsPopup> self(this);
            engine::Tween::MoveLocalY(ScrollBg.Get(), ScrollBgTopY, kMoveTime)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self] {
                    if (!self) return;
                    if (self->FilterUiRoot)
                        engine::Tween::Scale(self->FilterUiRoot->transform(), 1.0f, kFilterPopTime).SetEase(engine::Ease::OutBack);
                    self->OnTop = true;
                });
        }
        return;
    }
    // A tab has no filter bar, so a grade left chosen would keep cars hidden with nothing on show
    // to change it.
    SelectGameCarList(AllGrade);
    if (m_Raised) JubUiLayer::SetAsLowLayerByGroup(JubKeys::UiLayer_TopCenter);
    m_Raised = false;
    SetCurState(RecordState, false);
    MoveScrollTo(ScrollBottomTrans.Get());
    if (ScrollBg) {
        engine::Ref<GameAllCarsPopup> self(this);
        engine::Tween::MoveLocalY(ScrollBg.Get(), ScrollBgHidePosY, kMoveTime)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([self] {
                if (!self) return;
                self->OnTop = false;
                self->ShowEmptyTip(true);
            });
    }
}

void GameAllCarsPopup::OnDragEvent(int pState, const engine::PointerEventData& pData) {
    if (pState == GameOperationControl::DragBegin) {
        DragStartPos = pData.position;
        return;
    }
    if (pState != GameOperationControl::DragEnd || (ShowState != 1 && ShowState != 2)) return;
    // Either an upward movement at release or a total rise of more than 10 counts. From y 200, a
    // release at 211 lifts the panel even if the pointer has stopped, while one at 209 has to be
    // still moving up.
    if (pData.delta.y > 0.0f || pData.position.y - DragStartPos.y > DragUpDistance) ProcessMoveTop(true, false);
}

// ---- Empty-tab tips -------------------------------------------------------------------------------------

void GameAllCarsPopup::CheckTipState() {
    // The checks run in order of precedence: no tip before FtueFinished, type 1 when no car is
    // owned whatever the state, no tip while CurCar is set, and then the open tab decides. Three
    // cars that are all IsClear() give type 2 in tab 1 and 0 in tab 2; the full list never gives 2
    // or 3.
    EmptyTipType = 0;
    if (!GameData::FtueFinished()) return;
    const auto cars = OwnedCars();
    if (cars.empty()) {
        EmptyTipType = 1;
        return;
    }
    if (GameData::CurCar) return;
    const bool anyReady = std::any_of(cars.begin(), cars.end(), [](const auto& c) { return c->IsClear(); });
    const bool anyRepair = std::any_of(cars.begin(), cars.end(), [](const auto& c) { return !c->IsClear(); });
    if (ShowState == 1 && !anyRepair) EmptyTipType = 2;
    else if (ShowState == 2 && !anyReady) EmptyTipType = 3;
}

// Displays what CheckTipState stored; the argument is not read. m_InAnim goes up first and every
// branch has to bring it down again, or ClickChildBtn would go on ignoring the tab buttons. For
// type 1 that happens after the figure's slide and the bubble's growth, 0.3 + 0.3 = 0.6 seconds.
void GameAllCarsPopup::ShowEmptyTip(bool /*pShow*/) {
    m_InAnim = true;
    GameManager* gm = GameManager::Instance.Get();
    switch (EmptyTipType) {
        case 1: {
            if (gm) gm->SetCarMarketAnimEnable(false);
            if (HandTip && gm && gm->Btn_CarMarket) {
                HandTip->SetActive(true);
                HandTip->transform()->SetPosition(
                    gm->Btn_CarMarket->transform()->TransformPoint({HandRightOfMarket, 0.0f, 0.0f}));
            }
            if (DialogText) DialogText->SetText(GameLocalization::Get(NoCarTipKey));
            if (!RoleUi) {
                m_InAnim = false;
                return;
            }
            engine::Ref<GameAllCarsPopup> self(this);
            engine::Tween::MoveLocalX(RoleUi.Get(), RoleShowX, kTipTime)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([self] {
                    if (!self) return;
                    if (!self->DialogUiRoot) {
                        self->m_InAnim = false;
                        return;
                    }
                    engine::Tween::Scale(self->DialogUiRoot.Get(), 1.0f, kTipTime)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete([self] {
                            if (self) self->m_InAnim = false;
                        });
                });
            return;
        }
        case 2:
        case 3: {
            if (gm) gm->SetCarMarketAnimEnable(true);
            const engine::Ref<engine::GameObject>& tab = TabImages[EmptyTipType == 2 ? 1 : 0];
            if (HandTip && tab) {
                HandTip->SetActive(true);
                HandTip->transform()->SetPosition(tab->transform()->TransformPoint(HandOnTab));
            }
            m_InAnim = false;
            return;
        }
        default:
            ForceHideTip();
            return;
    }
}

// Tweens are killed before the things they move are reset, or a running one would overwrite the
// reset. m_InAnim is cleared directly, so it does not depend on a killed tween's callback.
void GameAllCarsPopup::ForceHideTip() {
    if (RoleUi) {
        engine::Tween::Kill(RoleUi->gameObject());
        const glm::vec3 p = RoleUi->localPosition();
        RoleUi->SetLocalPosition({RoleHideX, p.y, p.z});
    }
    if (DialogUiRoot) {
        engine::Tween::Kill(DialogUiRoot->gameObject());
        DialogUiRoot->SetLocalScale(glm::vec3(0.0f));
    }
    m_InAnim = false;
    SetActive(HandTip, false);
    if (GameManager* gm = GameManager::Instance.Get()) gm->SetCarMarketAnimEnable(false);
}

// ---- Operations a template may bind ---------------------------------------------------------------------

void GameAllCarsPopup::ProcessHidePop() {
    if (!SelfScrollRect || !ScrollBottomTrans) return;
    engine::Transform* parent = ScrollBottomTrans->parent() ? ScrollBottomTrans->parent() : ScrollBottomTrans.Get();
    // The target lies 100 units below the bottom mark's parent. The list is switched off once it
    // gets there; ForceUpdateCarItems and ProcessMoveTop switch it on again.
    const float y = parent->TransformPoint({0.0f, -kHidePopDrop, 0.0f}).y;
    engine::Ref<engine::ScrollRect> scroll = SelfScrollRect;
    engine::Tween::MoveY(SelfScrollRect->transform(), y, kHidePopTime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([scroll] {
            if (scroll) scroll->gameObject()->SetActive(false);
        });
}

// Shifts the list by the distance from item's world height to -99.5: an item at -300 gives a shift
// of 200.5 upwards. Each step is added to the saved start, not to the current position, so the
// steps do not pile up. Scrolling is off meanwhile, so a drag cannot pull the list away from the
// tween.
void GameAllCarsPopup::StatisticMoveAnim(GameAllCarsGroup* item) {
    if (!item || !GroupRoot || !SelfScrollRect) return;
    SelfScrollRect->vertical = false;
    const glm::vec3 start = GroupRoot->localPosition();
    const float by = kStatisticBase - item->transform()->position().y;
    engine::Ref<engine::Transform> root = GroupRoot;
    engine::Ref<engine::ScrollRect> scroll = SelfScrollRect;
    engine::Tween::Value(GroupRoot->gameObject(), 0.0f, by, kStatisticTime,
                         [root, start](float v) {
                             if (root) root->SetLocalPosition(start + glm::vec3(0.0f, v, 0.0f));
                         })
        .OnComplete([scroll] {
            if (scroll) scroll->vertical = true;
        });
}

void GameAllCarsPopup::ForceUpdateIcon() {
    if (GameAllCarsGroup* refit = Group(NeedRefitTag))
        for (auto& item : refit->AllCarItems)
            if (item) item->UpdateIcon();
}
