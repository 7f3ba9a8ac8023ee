/*
 * Runs the rent-out screen: it builds one row and one map icon per listed rent slot, ticks the
 * rows, totals cars and rent, slides the list over the map and plays the rent tutorial.
 * ProcessStart makes the rows through CreateItems, and ProcessShowFinished later starts StartFtue,
 * with an automatic slide first when no slot holds a car. Update recomputes the totals only while
 * ShouldRefresh is set, which CreateItems and the refresh event do. ProcessStart takes bus
 * subscriptions, a larger drag threshold and a raised layer, and Leave gives them back.
 * RegisterTemplate builds the node tree and fills the references the other methods use.
 */
#include "game/showroom/GameCarRentOutPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GamePathNode.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/showroom/FtueNarrator.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/showroom/GameCarRentMapItem.h"
#include "game/showroom/GameCarRentOutItem.h"
#include "game/showroom/GameCarRentSelectPopup.h"
#include "game/showroom/RentSlotData.h"
#include "game/showroom/RentUi.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

// Set at the head of ProcessStart and emptied by the static reset below, so it does not carry over
// into a fresh run of the statics.
engine::Ref<GameCarRentOutPopup> GameCarRentOutPopup::Instance;

namespace {
// The initializer exists for its side effect, registering the reset. The bool only gives that call
// a place to run, hence maybe_unused.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCarRentOutPopup::Instance.Reset(); });
    return true;
}();

constexpr float kHandOffset = 60;
constexpr float kInputBlock = 0.3f;
constexpr const char* kMapStopSprite = "_rent/ico_map_stop";

// Does nothing while there is no GameManager or event system, so callers need no check of their
// own.
void SetDragThreshold(int pixels) {
    if (GameManager::Instance && GameManager::Instance->CurEventSystem)
        GameManager::Instance->CurEventSystem->pixelDragThreshold = pixels;
}

void Input(bool on) {
    if (GameManager::Instance && GameManager::Instance->CurEventSystem)
        GameManager::Instance->CurEventSystem->SetEnabled(on);
}

// The map's nodes, in node units (a tenth of the map's): four groups, one per district.
struct MapNode {
    // Group key, copied into GamePathNode::Order. Nodes that share it belong to one path group.
    int order;
    float x, y;
};
// Multiplied by MapScale (10) these must stay inside the 700 by 420 map, so within 35 across and
// 21 up or down from its centre. The first node, (-30, 15), lands at (-300, 150).
constexpr MapNode kMapNodes[] = {
    {0, -30, 15}, {0, -24, 8},  {0, -16, 16}, {1, 14, 16},   {1, 24, 12},   {1, 30, 4},
    {2, 26, -12}, {2, 16, -16}, {2, 8, -10},  {3, -10, -14}, {3, -22, -16}, {3, -30, -6},
};
}  // namespace

// CreateItems comes after the list has been sized and put at its lower position. The subscriptions
// are noted in m_Listening so that Leave removes them only if they were made.
void GameCarRentOutPopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    JubUiLayer::SetAsTopLayerByGroup(LayerGroup, LayerOrder);
    if (RentUiRoot && RentUiMoveToTrans && transform()->parent()) {
        auto* rect = RentUiRoot->GetComponent<engine::RectTransform>();
        engine::Transform* space = transform()->parent();
        const engine::Transform* listParent = RentUiRoot->transform()->parent();
        if (rect && listParent) {
            // Both heights are converted into the space of the popup's parent before subtracting,
            // because the two transforms have different parents. The list becomes as tall as the
            // distance it will slide: with the template's 60 and 500 and no scaling that is 440,
            // replacing the template's 620.
            const float from = space->InverseTransformPoint(listParent->position()).y;
            const float to = space->InverseTransformPoint(RentUiMoveToTrans->position()).y;
            rect->SetSizeDelta({rect->sizeDelta().x, std::abs(to - from)});
        }
    }
    JubEvents::RefreshRentPopupAc.Add(this, &GameCarRentOutPopup::OnRefreshRentPopup);
    JubEvents::CloseRentPopupAc.Add(this, &GameCarRentOutPopup::OnCloseRentPopup);
    m_Listening = true;
    if (MapUiRoot) MapUiRoot->SetActive(true);
    if (RentListMoveBtns.size() > 1) {
        if (RentListMoveBtns[0]) RentListMoveBtns[0]->SetActive(true);
        if (RentListMoveBtns[1]) RentListMoveBtns[1]->SetActive(false);
    }
    // Local zero is the lowered position, the same one BtnDown returns to, and it matches the
    // buttons set above: up shown, down hidden.
    if (RentUiRoot) {
        RentUiRoot->SetActive(true);
        RentUiRoot->transform()->SetLocalPosition(glm::vec3(0.0f));
    }
    CreateItems();
    SetDragThreshold(GameConfig::Instance()->UiDragThresholdMax);
}

// Works in three passes: pick the slots to list, create and initialise a row for each, then
// reorder the rows by weight. With no slot to list it returns before touching the rows that exist.
void GameCarRentOutPopup::CreateItems() {
    GameData& data = GameData::Instance();
    std::vector<std::shared_ptr<RentSlotData>> slots;
    bool lockedSeen = false;
    for (const auto& [id, slot] : data.AllRentSlotDic) {
        if (!slot) continue;
        if (slot->IsLocked()) {
            // Locked slots with LockType 1 are listed without limit. Of the other locked slots
            // only the first is listed, and the second ends the loop. For open, locked type 0,
            // locked type 1, locked type 0, open, the first three are listed and the last is never
            // reached.
            if (slot->LockType == 1) {
                slots.push_back(slot);
                continue;
            }
            if (lockedSeen) break;
            lockedSeen = true;
            slots.push_back(slot);
            continue;
        }
        const std::string car = slot->InUseCar();
        // A slot can still name a car the player no longer owns. It is emptied and a save
        // requested before the row is built, so the row starts from the corrected slot.
        if (!car.empty() && !GameCarRentControl::OwnedCar(car)) {
            slot->SetInUseCar("");
            GameCarRentControl::RequestSave();
        }
        slots.push_back(slot);
    }
    if (slots.empty()) return;
    for (auto& row : AllCarRentItem)
        if (row) engine::Destroy(row->gameObject());
    AllCarRentItem.clear();
    auto rowPrefab = engine::Resources::Load<engine::Template>(GameCarRentOutItem::PrefabPath);
    auto iconPrefab = engine::Resources::Load<engine::Template>(GameCarRentMapItem::PrefabPath);
    // A missing row prefab stops here, with the old rows already cleared. A missing icon prefab is
    // tolerated: rows are then made without a map icon.
    if (!rowPrefab || !RentItemParent) {
        engine::LogError("GameCarRentOutPopup -> CreateItems: 没有租车位预设");
        return;
    }
    for (const auto& slot : slots) {
        engine::GameObject* go = engine::Instantiate(rowPrefab, RentItemParent.Get());
        go->SetName(engine::Format(GameCarRentOutItem::ObjectName, slot->Id));
        auto* row = go->GetComponent<GameCarRentOutItem>();
        if (!row) continue;
        if (iconPrefab && MapUiRoot) {
            engine::GameObject* icon = engine::Instantiate(iconPrefab, MapUiRoot->transform());
            row->SelfItem.Reset(icon->GetComponent<GameCarRentMapItem>());
        }
        // The icon and the path nodes are handed over before Init, so that they are in place when
        // the row sets itself up.
        row->PathNodeParent = PathNodeParent;
        row->Init(slot);
        AllCarRentItem.emplace_back(row);
    }
    // Weights are read once per row, after Init, and sorted in ascending order. The stable sort
    // keeps slots of equal weight in dictionary order: A, B, C with weights 1, 0, 1 become B, A,
    // C.
    std::vector<std::pair<int, engine::Ref<GameCarRentOutItem>>> weighted;
    for (auto& row : AllCarRentItem) weighted.emplace_back(row->GetUiOderWeight(), row);
    std::stable_sort(weighted.begin(), weighted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    AllCarRentItem.clear();
    for (auto& [weight, row] : weighted) {
        // The size before the push is the row's new index, so the on-screen order and
        // AllCarRentItem stay the same. StartFtue relies on this when it takes the front row as
        // the first one.
        row->transform()->SetSiblingIndex(static_cast<int>(AllCarRentItem.size()));
        AllCarRentItem.push_back(row);
    }
    ShouldRefresh = true;
}

// Rows are ticked on each call, but the totals wait for ShouldRefresh, so several refresh requests
// between two updates cost one recount.
void GameCarRentOutPopup::Update() {
    for (auto& row : AllCarRentItem)
        if (row) row->ProcessUpdate();
    if (!ShouldRefresh) return;
    ShouldRefresh = false;
    int filled = 0;
    int rent = 0;
    for (auto& row : AllCarRentItem) {
        if (!row || !row->SelfData) continue;
        const std::string id = row->SelfData->InUseCar();
        if (id.empty()) continue;
        ++filled;
        auto car = GameCarRentControl::OwnedCar(id);
        // A slot that names a car counts as filled whatever the car's state, while rent is added
        // only in states 1 and 2. Three cars at 10, 15 and 20 with the last in state 0, on five
        // rows, give "3/5" and 25.
        if (car && (car->RentState == 1 || car->RentState == 2)) rent += car->GetRentPrice();
    }
    if (TextCarNum) TextCarNum->SetText(engine::Format("{0}/{1}", filled, AllCarRentItem.size()));
    if (TextBenifit) TextBenifit->SetText(engine::Format("{0}", rent));
}

void GameCarRentOutPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    bool anyCar = false;
    for (auto& row : AllCarRentItem)
        if (row && row->SelfData && !row->SelfData->InUseCar().empty()) anyCar = true;
    if (anyCar || !RentUiMoveToTrans) {
        engine::StartRoutine(this, StartFtue());
        return;
    }
    engine::Ref<GameCarRentOutPopup> self(this);
    // The delayed call is tied to the marker object, which lets BtnUp cancel it by killing that
    // object's tweens. The callback holds a Ref and checks it, since the popup may be gone when
    // the delay ends.
    engine::Tween::DelayedCall(RentUiMoveToTrans->gameObject(), AutoSlideDelay, [self] {
        if (!self) return;
        self->SlideUp();
        engine::StartRoutine(self.Get(), self->StartFtue());
    });
}

void GameCarRentOutPopup::SlideUp() {
    if (!RentUiRoot || !RentUiMoveToTrans) return;
    engine::Ref<GameCarRentOutPopup> self(this);
    // Moves in world space because the marker is not a sibling of the list. The list's pivot is
    // its top edge, so that edge ends at the marker's height. The buttons are swapped only once
    // the slide is complete.
    engine::Tween::MoveY(RentUiRoot->transform(), RentUiMoveToTrans->position().y, SlideTime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (!self || self->RentListMoveBtns.size() < 2) return;
            if (self->RentListMoveBtns[0]) self->RentListMoveBtns[0]->SetActive(false);
            if (self->RentListMoveBtns[1]) self->RentListMoveBtns[1]->SetActive(true);
        });
}

void GameCarRentOutPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "BtnUp") {
        // Drops the automatic slide still waiting from ProcessShowFinished, so the list is not
        // sent up a second time.
        if (RentUiMoveToTrans) engine::Tween::Kill(RentUiMoveToTrans->gameObject());
        SlideUp();
    } else if (pName == "BtnDown") {
        if (!RentUiRoot) return;
        engine::Ref<GameCarRentOutPopup> self(this);
        engine::Tween::MoveLocalY(RentUiRoot->transform(), 0.0f, SlideTime)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([self] {
                if (!self || self->RentListMoveBtns.size() < 2) return;
                if (self->RentListMoveBtns[0]) self->RentListMoveBtns[0]->SetActive(true);
                if (self->RentListMoveBtns[1]) self->RentListMoveBtns[1]->SetActive(false);
            });
    } else {
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GameCarRentOutPopup::OnRefreshRentPopup() {
    ShouldRefresh = true;
}

void GameCarRentOutPopup::OnCloseRentPopup() {
    ClosePopup();
}

void GameCarRentOutPopup::ClosePopup() {
    // The flag is read before the base call, so its value from before closing decides whether
    // Leave runs.
    const bool accepted = handleBackEvent;
    JubPopupBase::ClosePopup();
    if (accepted) Leave();
}

void GameCarRentOutPopup::DestroyPopup() {
    // Covers destruction without an accepted close. After one, m_Left makes this call do nothing.
    Leave();
    JubPopupBase::DestroyPopup();
}

// The screen's hold on the bus, the drag threshold and the raised layer, given back once.
void GameCarRentOutPopup::Leave() {
    if (m_Left) return;
    m_Left = true;
    if (m_Listening) {
        JubEvents::CloseRentPopupAc.Remove(this, &GameCarRentOutPopup::OnCloseRentPopup);
        JubEvents::RefreshRentPopupAc.Remove(this, &GameCarRentOutPopup::OnRefreshRentPopup);
    }
    SetDragThreshold(GameConfig::Instance()->UiDragThresholdMin);
    JubUiLayer::SetAsLowLayerByGroup(LayerGroup);
}

// ---------------------------------------------------------------------------------------------------------
// The rent tutorial

engine::Routine GameCarRentOutPopup::BlockInput(float pSeconds) {
    // Callers await this routine, so the next tutorial step begins only after input is back on.
    Input(false);
    co_await engine::Seconds(pSeconds);
    Input(true);
}

engine::Routine GameCarRentOutPopup::Narrate(const char* pLine) {
    // The narrator is a local of the coroutine, so it lives until its line has gone.
    FtueNarrator narrator;
    narrator.Speak(FtuePlace, pLine);
    co_await narrator.WaitGone();
}

// Shows a pointing hand at the target and finishes once that popup no longer exists. If it cannot
// be created the routine returns at once, and StartFtue goes on to its next step without waiting.
engine::Routine GameCarRentOutPopup::Hand(engine::GameObject* pTarget, float pRadius, bool* pMade) {
    auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
    if (pMade) *pMade = hand != nullptr;
    if (!hand) co_return;
    hand->SetConfig(pTarget, glm::vec3(kHandOffset, 0.0f, 0.0f), pRadius);
    engine::Ref<GameFtueHandPopup> ref(hand);
    while (ref) co_await engine::NextFrame();
}

// Plays one fixed sequence, and only while the saved step equals FtueStep: first line, hand on the
// first row, hand on the choice's OK button, last line, hand on the back button, close. FtueStage
// names the current stage and is cleared at the end.
engine::Routine GameCarRentOutPopup::StartFtue() {
    if (GameData::CurFtueStep.Get() != FtueStep) co_return;
    co_await BlockInput(kInputBlock);
    FtueStage = "narrator";
    co_await Narrate(FtueFirstLine);
    engine::Ref<GameCarRentOutItem> first =
        AllCarRentItem.empty() ? engine::Ref<GameCarRentOutItem>() : AllCarRentItem.front();
    // The button is found by position, as the second child of EmptyUi, so reordering that node's
    // children in the row template would change the target.
    engine::GameObject* emptyBtn = first && first->EmptyUi && first->EmptyUi->transform()->childCount() > 1
                                       ? first->EmptyUi->transform()->GetChild(1)->gameObject()
                                       : nullptr;
    if (!emptyBtn) {
        engine::LogError("GameCarRentOutPopup -> StartFtue: 第一个租车位没有空位按钮");
        FtueStage.clear();
        co_return;
    }
    FtueStage = "hand on row 1";
    co_await Hand(emptyBtn, 150, nullptr);
    // The row may have been destroyed during the wait, so the Ref is tested again before the click
    // is carried out from code.
    if (!first) co_return;
    first->ClickChildBtn("BtnEmpty");
    co_await BlockInput(kInputBlock);
    // Looked up after the click and the input pause. If no choice popup is open, its step is
    // skipped and the tutorial goes on to the last line.
    engine::Ref<GameCarRentSelectPopup> choice = GameCarRentSelectPopup::Instance;
    if (choice && choice->OkBtn) {
        FtueStage = "hand on OkBtn";
        co_await Hand(choice->OkBtn.Get(), 150, nullptr);
        if (choice) choice->ClickChildBtn("BtnOk");
        co_await BlockInput(kInputBlock);
    }
    FtueStage = "narrator";
    co_await Narrate(FtueLastLine);
    FtueStage = "hand on BackBtn";
    bool made = false;
    co_await Hand(BackBtn.Get(), 115, &made);
    FtueStage.clear();
    ClosePopup();
}

// ---------------------------------------------------------------------------------------------------------
// Template

void GameCarRentOutPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // Registers the ring sprite under the name that the map stops below use.
    GameSprites::Icon(kMapStopSprite, GameSprites::Shape::Ring, "#7FA07A", 24);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = RentUi::Frame<GameCarRentOutPopup>("GameCarRentOutPopup", 740, 1240);
        ui::Node title =
            RentUi::Label("TitleText", GameLocalization::Get(RentUi::TitleKey), 36, 400, 50).Pos(0, 580);
        ui::Node carNum = ui::Text("TextCarNum", "0/0", 30).Size(200, 40).Pos(-240, 530);
        ui::Node perMinute =
            RentUi::Label("TextPerMinute", GameLocalization::Get(RentUi::PerMinuteKey), 24, 150, 40)
                .Pos(290, 530);
        ui::Node benifit = ui::Text("TextBenifit", "0", 30).Size(160, 40).Pos(150, 530);

        ui::Node nodes = ui::Panel("PathNodeParent").Size(0, 0);
        for (const auto& n : kMapNodes) {
            ui::Node node = ui::Panel(engine::Format("PathNode_{0}", n.order)).Size(0, 0);
            // Path nodes keep plain node units, while the visible stops further down are placed at
            // ten times those values. Change kMapNodes and both follow.
            node.go()->transform()->SetLocalPosition(glm::vec3(n.x, n.y, 0.0f));
            node.With<GamePathNode>([&](GamePathNode& p) { p.Order = n.order; });
            nodes.Add(node);
        }
        ui::Node map = ui::Image("MapUiRoot").Size(700, 420).Pos(0, 290).Color("#CFE3C8");
        // The districts the cars drive between, as the player sees them.
        for (const auto& n : kMapNodes)
            map.Add(ui::Image("MapStop", kMapStopSprite)
                        .Size(18, 18)
                        .Pos(n.x * GameCarRentOutItem::MapScale, n.y * GameCarRentOutItem::MapScale)
                        .RaycastTarget(false));
        map.Add(nodes);
        // Marks where the top of the list stops when raised. Its height also sets the list's
        // height in ProcessStart.
        ui::Node moveTo = ui::Panel("RentUiMoveToTrans").Size(10, 10).Pos(0, 500);

        ui::Node up = RentUi::PopupButton(popup, "BtnUp", RentUi::UpKey).Size(140, 50).Pos(270, 30);
        // Shares its place with BtnUp and starts inactive, so one of the two shows at a time.
        ui::Node down =
            RentUi::PopupButton(popup, "BtnDown", RentUi::DownKey).Size(140, 50).Pos(270, 30).Active(false);
        ui::Node items = ui::Column("RentItemParent")
                             .Spacing(6)
                             .ChildAlignment(engine::TextAnchor::UpperCenter)
                             .Anchors({0.5f, 1.0f}, {0.5f, 1.0f})
                             .Pivot({0.5f, 1.0f})
                             .Size(700, 900)
                             .Pos(0, 0);
        // Anchored and pivoted at the top, so its position is its top edge and a change of height
        // moves only the bottom.
        ui::Node list = ui::Image("RentUiRoot")
                            .Color("#EFE8DA")
                            .Anchors({0.5f, 1.0f}, {0.5f, 1.0f})
                            .Pivot({0.5f, 1.0f})
                            .Size(720, 620)
                            .Add(items)
                            .Add(up)
                            .Add(down);
        ui::Node listParent = ui::Panel("RentUiParent").Size(720, 10).Pos(0, 60).Add(list);

        // The button's callback keeps a Ref rather than the raw pointer, so a press after the
        // popup is gone does nothing.
        engine::Ref<GameCarRentOutPopup> ref(popup);
        ui::Node back = RentUi::CallButton("BackBtn", RentUi::BackKey, popup,
                                           [ref] {
                                               if (ref) ref->ClosePopup();
                                           })
                            .Size(150, 60)
                            .Pos(-280, 580);
        parts.content.Add(title)
            .Add(carNum)
            .Add(benifit)
            .Add(perMinute)
            .Add(map)
            .Add(moveTo)
            .Add(listParent)
            .Add(back);
        popup->TextCarNum.Reset(carNum.Get<engine::Text>());
        popup->TextBenifit.Reset(benifit.Get<engine::Text>());
        popup->MapUiRoot.Reset(map.go());
        popup->PathNodeParent.Reset(nodes.go()->transform());
        popup->RentUiMoveToTrans.Reset(moveTo.go()->transform());
        popup->RentUiRoot.Reset(list.go());
        // The order matters: index 0 is the up button and index 1 the down button wherever the
        // slides swap them.
        popup->RentListMoveBtns = {engine::Ref<engine::GameObject>(up.go()),
                                   engine::Ref<engine::GameObject>(down.go())};
        popup->RentItemParent.Reset(items.go()->transform());
        popup->BackBtn.Reset(back.go());
        return parts.root.go();
    });
}
