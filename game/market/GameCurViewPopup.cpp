/*
 * Shows the stages as a strip of cards and slides the chosen one to the middle, with a bar of
 * chapters following below. The chosen position lives in a stored integer, not in the popup:
 * swipes and arrows write it through SelectIndex, and InitUI then reads it back to move the strip.
 * Another caller can therefore set the value and raise SelectIndexViewAc to get the same slide.
 * IsMove is up while the strip travels and makes SelectIndex ignore input until it arrives.
 * ProcessStart must have built the cards and chapter groups before the first InitUI, which StartUp
 * delays to the end of the frame.
 */
#include "game/market/GameCurViewPopup.h"

#include "game/market/GameCurLevelPopup.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameLocalization.h"
#include "game/lot/GameCarsSellManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameBtnAnimControl.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/market/GameCurIndexParentItem.h"
#include "game/market/GameCurViewItem.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/GameData.h"
#include "game/state/StoredValue.h"

// Raising this runs ClosePopup on a popup that has started and not yet unsubscribed.
engine::Event<> GameCurViewPopup::ShouCloseAc;
// InitUI raises this before it touches the strip, so listeners hear of each selection and also of
// the first layout.
engine::Event<> GameCurViewPopup::ChangeIndexUIStateAc;
engine::Event<> GameCurViewPopup::SelectIndexViewAc;

namespace {
// The events are static and outlive any one popup, so listeners left on them are dropped through
// the engine's static reset.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCurViewPopup::ShouCloseAc.Clear();
        GameCurViewPopup::ChangeIndexUIStateAc.Clear();
        GameCurViewPopup::SelectIndexViewAc.Clear();
    });
    return true;
}();

// The selected card shares the market map's stored selection.
constexpr const StoredInt& kLastSelectLevel = GameCurLevelPopup::lastSelectLevel;
constexpr const char* kTopGroup = "TopCenter";
constexpr int kTopOrder = 90;
// Compared with the horizontal distance between press and last drag point, in the units of the
// pointer position. Its small size means that nearly any sideways drag counts as a swipe.
constexpr float kSwipeSlop = 0.1f;
constexpr float kGroupGap = 10.0f;
// The index area is 700 wide and its content is centred, so its left edge lies at -350 and this
// leaves a margin of 10.
constexpr float kIndexLeft = -340.0f;

float LocalX(engine::Component* c) { return c->transform()->localPosition().x; }

// Gives null when the transform is not a RectTransform, so a caller needs a fallback, such as the
// width of 180 used for chapter groups.
engine::RectTransform* Rect(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->transform()); }
}  // namespace

int GameCurViewPopup::lastSelectLevel() { return kLastSelectLevel.Get(); }

void GameCurViewPopup::SetlastSelectLevel(int value) { kLastSelectLevel.Set(value); }

void GameCurViewPopup::ProcessStart() {
    SelectIndexViewAc.Add(this, &GameCurViewPopup::SelectedIndexView);
    ShouCloseAc.Add(this, &GameCurViewPopup::ClosePopup);
    // Lets Unsubscribe undo the Add calls exactly once, however often the popup is told to close.
    subscribed_ = true;
    JubUiLayer::SetAsTopLayerByGroup(kTopGroup, kTopOrder);
    JubPopupBase::ProcessStart();
    if (OpePanel) {
        OpePanel->OnPressEvent.Add(this, &GameCurViewPopup::OnPressEvent);
        OpePanel->OnDragEvent.Add(this, &GameCurViewPopup::OnDragEvent);
    }
    // ClosePopup raises AllCanvas with the opposite flag under the same scene check, so the two
    // conditions have to stay alike.
    if (GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell)) {
        JubEvents::MoveCanvasAc.Raise("AllCanvas", false, 0.2f);
        JubEvents::MoveCanvasAc.Raise("TopCenter_1", true, 0.2f);
    }

    GameData& data = GameData::Instance();
    float x = 0.0f;
    // Cards stand at x = 0, 520, 1040 and so on in the order of the stage table. InitUI reads the
    // position back from the card itself, so the strip's target follows from what is set here.
    for (const auto& [index, row] : data.AllCurGLDOder) {
        if (auto* card = GameCurViewItem::Create(CurViewParent.Get(), row)) {
            card->transform()->SetLocalPosition({x, 0.0f, 0.0f});
            gameCurViewItems.emplace_back(card);
        }
        x += CardStep;
    }
    // A null row makes the coming-soon card. It counts as a selectable position, and code that
    // reads SelfCur has to allow for it having no stage.
    if (auto* soon = GameCurViewItem::Create(CurViewParent.Get(), nullptr)) {
        soon->transform()->SetLocalPosition({x, 0.0f, 0.0f});
        gameCurViewItems.emplace_back(soon);
    }
    // The first chapter starts at the bar's left edge.
    float gx = kIndexLeft;
    for (const auto& [chapter, rows] : data.AllCurGLDDic) {
        auto* group = GameCurIndexParentItem::Create(CurIndexparent.Get(), rows);
        if (!group) continue;
        // A group is placed by its middle, hence the half width. With widths of 180 the first
        // centre is -340 + 90 = -250; gx then becomes -150 and the second centre is -60.
        const float width = Rect(group) ? Rect(group)->sizeDelta().x : 180.0f;
        group->transform()->SetLocalPosition({gx + width / 2, 0.0f, 0.0f});
        gx += width + kGroupGap;
        curIndexParentItems.emplace_back(group);
    }
    engine::StartRoutine(this, StartUp());
    // Opening the stages ends the lot's hand beside the market button.
    GameCarsSellManager::HandTipTimer = -1;
    // Without a level row the event reports level 0.
    auto level = GameData::LevelGld();
    JubAnalysisManager::SendEventByDic("Enter_buy_car_level_popup", {{"user_lv", std::to_string(level ? level->Level : 0)}});
}

// The selection is settled first, then the frame ends, then InitUI runs with a time of zero, so
// the strip opens at the chosen card instead of sliding there.
engine::Routine GameCurViewPopup::StartUp() {
    if (ScrollAtStart) SetNowIndexCur();
    co_await engine::EndOfFrame();
    InitUI(0.0f);
}

// Takes the first row in table order whose chapter the popularity level has reached and which
// still counts as new. If there is none, the stored selection stays as it was.
void GameCurViewPopup::SetNowIndexCur() {
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    for (const auto& [index, row] : GameData::Instance().AllCurGLDOder) {
        if (level >= row->CurGroupID && GameCurViewItem::IsNew(row->index)) {
            // Row indexes count from 1 and card positions from 0, so row 3 selects position 2.
            SetlastSelectLevel(row->index - 1);
            return;
        }
    }
}

void GameCurViewPopup::CurViewImageResousce() {
    for (auto& card : gameCurViewItems)
        if (card) card->SetIcon();
}

// Brings the strip to the stored selection in AnimTime seconds and then lets the index bar follow.
// It doesn't test IsMove itself; SelectIndex does that before it changes the stored value.
void GameCurViewPopup::InitUI(float AnimTime) {
    ChangeIndexUIStateAc.Raise();
    // Has to come before the cast to size_t below: -1 would turn into a huge number, and the clamp
    // would then pick the last card.
    if (lastSelectLevel() < 0) SetlastSelectLevel(0);
    if (gameCurViewItems.empty() || !CurViewParent) return;
    IsMove = true;
    if (scrollRect) scrollRect->horizontal = false;
    const size_t pos = static_cast<size_t>(lastSelectLevel());
    // A stored position beyond the end shows the last card: with 6 cards, 9 gives card 5. The
    // stored value itself isn't corrected here.
    CurViewItem = gameCurViewItems[std::min(pos, gameCurViewItems.size() - 1)];

    engine::RectTransform* strip = CurViewParent.Get();
    const float from = strip->anchoredPosition().x;
    // The content is centred in the scroll area, so moving it by the negated card position centres
    // that card: a card at 1040 needs the strip at -1040.
    const float to = -LocalX(CurViewItem.Get());
    engine::Ref<GameCurViewPopup> self(this);
    if (to != from) {
        engine::Ref<engine::RectTransform> moving(strip);
        engine::Tween::Value(this, from, to, AnimTime, [moving](float v) {
            if (moving) moving->SetAnchoredPosition({v, moving->anchoredPosition().y});
        }).OnComplete([self, moving, to] {
            // The callback may come after the popup has gone, so it tests its references before
            // use.
            if (!self) return;
            if (moving) moving->SetAnchoredPosition({to, moving->anchoredPosition().y});
            self->IsMove = false;
            GameCurViewItem* card = self->CurViewItem.Get();
            // The coming-soon card has no SelfCur, so arriving there leaves the title text
            // unchanged.
            if (card && card->SelfCur && self->TitleTxt)
                self->TitleTxt->SetText(GameLocalization::Format("txt_stage_chapter_title", card->SelfCur->CurGroupID, card->SelfCur->CurGroupName));
            if (card) card->SetIcon();
            self->CurViewImageResousce();
        });
    } else {
        IsMove = false;
        CurViewImageResousce();
    }
    MoveIndexBar(AnimTime);
}

void GameCurViewPopup::MoveIndexBar(float AnimTime) {
    if (curIndexParentItems.empty() || !CurIndexparent) return;
    // The conditional yields a temporary, which this const reference keeps alive to the end of the
    // method.
    const auto& row = CurViewItem ? CurViewItem->SelfCur : nullptr;
    // The size serves as the mark for not found. The coming-soon card has no row, so the loop is
    // skipped and the last group is chosen further down.
    size_t found = curIndexParentItems.size();
    for (size_t i = 0; row && i < curIndexParentItems.size(); ++i)
        if (curIndexParentItems[i] && curIndexParentItems[i]->Chapter() == row->CurGroupID) {
            found = i;
            break;
        }
    const size_t last = curIndexParentItems.size() - 1;
    if (found == 0 || found == last) return;
    // Moving between two stages of one chapter needs no bar movement. The bounds test comes first
    // because found may still be the not-found mark.
    if (found < curIndexParentItems.size() && curIndexParentItems[found] == CurIndexParentItem) return;
    if (found == curIndexParentItems.size()) found = last;
    CurIndexParentItem = curIndexParentItems[found];
    // Dragging the bar is off during its tween. Both ways out from here must turn it on again,
    // including the early return when the bar is already in place.
    if (IndexScrollRect) IndexScrollRect->horizontal = false;
    engine::RectTransform* bar = CurIndexparent.Get();
    const float from = bar->anchoredPosition().x;
    const float to = -LocalX(CurIndexParentItem.Get());
    engine::Ref<engine::ScrollRect> scroll = IndexScrollRect;
    if (to == from) {
        if (scroll) scroll->horizontal = true;
        return;
    }
    engine::Ref<engine::RectTransform> moving(bar);
    engine::Tween::Value(this, from, to, AnimTime, [moving](float v) {
        if (moving) moving->SetAnchoredPosition({v, moving->anchoredPosition().y});
    }).OnComplete([scroll] {
        if (scroll) scroll->horizontal = true;
    });
}

// Steps the selection by value. A step past either end stores the end position and returns without
// a slide: on card 5 of 6 cards, +1 gives 6, which is stored back as 5.
void GameCurViewPopup::SelectIndex(int value) {
    if (IsMove) return;
    const int count = static_cast<int>(gameCurViewItems.size());
    const int next = lastSelectLevel() + value;
    if (next < 0) {
        SetlastSelectLevel(0);
        return;
    }
    if (next >= count) {
        SetlastSelectLevel(count - 1);
        return;
    }
    engine::LogError(engine::Format("GameCurViewPopup -> SelectIndex: {0}", next));
    SetlastSelectLevel(next);
    InitUI(0.3f);
}

void GameCurViewPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "LeftBtn")
        SelectIndex(-1);
    else if (pName == "RightBtn")
        SelectIndex(1);
    else
        JubPopupBase::ClickChildBtn(pName);
}

// The press records the start and the release decides. A finger going from x = 400 to 250 gives dx
// = 150, so dragging left brings the next card and dragging right the previous one.
void GameCurViewPopup::OnPressEvent(bool pDown, const engine::PointerEventData& data) {
    if (pDown) {
        m_StartPoint = m_LastPoint = data.position;
        return;
    }
    // Without a drag the release is a plain tap and selects nothing. The distance uses the last
    // drag position, not the position of the release.
    if (m_Draged) {
        const float dx = m_StartPoint.x - m_LastPoint.x;
        if (dx > kSwipeSlop)
            SelectIndex(1);
        else if (dx < -kSwipeSlop)
            SelectIndex(-1);
    }
    // Cleared on each release, or the next tap would be judged as a swipe.
    m_Draged = false;
}

void GameCurViewPopup::OnDragEvent(int pIndex, const engine::PointerEventData& data) {
    if (pIndex == 0) m_Draged = true;
    m_LastPoint = data.position;
}

void GameCurViewPopup::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ShouCloseAc.Remove(this, &GameCurViewPopup::ClosePopup);
    SelectIndexViewAc.Remove(this, &GameCurViewPopup::SelectedIndexView);
    if (OpePanel) {
        OpePanel->OnPressEvent.Remove(this, &GameCurViewPopup::OnPressEvent);
        OpePanel->OnDragEvent.Remove(this, &GameCurViewPopup::OnDragEvent);
    }
}

void GameCurViewPopup::ClosePopup() {
    // With handleBackEvent off the whole call does nothing: the layer, the subscriptions and the
    // canvases stay as they are.
    if (!handleBackEvent) return;
    JubUiLayer::SetAsLowLayerByGroup(kTopGroup);
    JubPopupBase::ClosePopup();
    Unsubscribe();
    if (GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell)) JubEvents::MoveCanvasAc.Raise("AllCanvas", true, 0.2f);
    GameBtnAnimControl::RedPointAc.Raise();
}

// Registers a builder under PrefabPath. The root it returns already has its references set, which
// ProcessStart relies on to find the panels it fills.
void GameCurViewPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCurViewPopup", 740, 1120);
        auto* popup = parts.root.go()->AddComponent<GameCurViewPopup>();
        popup->popupKey = "GameCurViewPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // The lambda keeps only the name pointer, so callers must pass strings that outlive the
        // popup, as the literals below do.
        auto wire = [popup](ui::Node& button, const char* name) {
            button.Get<JubCommButtonView>()->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
        };

        ui::Node title = ui::Text("TitleTxt", "", 36).Size(600, 60).Pos(0, 500);
        ui::Node cards = ui::Panel("CurViewParent").Size(CardStep, 660);
        ui::Node strip = ui::Scroll("scrollRect", cards, false, true).Size(700, 680).Pos(0, 90);
        // The strip and the bar move by code only: their contents sit at the areas' centres.
        cards.Fit(false, false).Anchor({0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Size(CardStep, 660).Pos(0, 0);
        // The transparent surface takes the swipes. It spans y 130 to 430, the upper part of the
        // strip's -250 to 430.
        ui::Node surface = ui::Image("OpePanel").Size(700, 300).Pos(0, 280).Color(engine::Color::clear())
                               .With<GameOperationControl>();
        ui::Node groups = ui::Panel("CurIndexparent");
        ui::Node index = ui::Scroll("IndexScrollRect", groups, false, true).Size(700, 110).Pos(0, -340);
        groups.Fit(false, false).Anchor({0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Size(180, 90).Pos(0, 0);
        // Its chapters lie beside the small content, which no elastic edge may pull back.
        index.With<engine::ScrollRect>([](engine::ScrollRect& r) { r.movementType = engine::ScrollRect::MovementType::Unrestricted; });
        ui::Node left = FrameUi::GameButton("LeftBtn", "<").Size(80, 120).Pos(-320, 90);
        wire(left, "LeftBtn");
        ui::Node right = FrameUi::GameButton("RightBtn", ">").Size(80, 120).Pos(320, 90);
        wire(right, "RightBtn");
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_market_close", BaseClosePop).Size(180, 80).Pos(0, -480);
        // Sibling order decides what lies on top: the surface must follow the strip to get its
        // touches, and the arrows, which reach up to y 150, must follow the surface.
        parts.content.Add(title).Add(strip).Add(surface).Add(index).Add(left).Add(right).Add(close);
        popup->TitleTxt.Reset(title.Get<engine::Text>());
        popup->CurViewParent.Reset(cards.rect());
        popup->scrollRect.Reset(strip.Get<engine::ScrollRect>());
        popup->CurIndexparent.Reset(groups.rect());
        popup->IndexScrollRect.Reset(index.Get<engine::ScrollRect>());
        popup->OpePanel.Reset(surface.Get<GameOperationControl>());
        return parts.root.go();
    });
}
