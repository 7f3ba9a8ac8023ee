/*
 * Shows the stage list as a scrolling column of chapters and moves a chapter to the top when it
 * unfolds. ProcessStart creates the chapter items, subscribes to the two static events and starts
 * Settle, which records where the first chapter rests. An unfolding chapter raises
 * StatisticScrollMove, and StatisticMoveAnim slides the whole list by the distance to that resting
 * place. ClosePopup takes both listeners off again.
 */
#include "game/market/GameCurListPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/market/GameCurListItem.h"
#include "game/state/GameData.h"

engine::Event<> GameCurListPopup::ShouCloseAc;
engine::Event<GameCurListItem*> GameCurListPopup::StatisticScrollMove;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCurListPopup::ShouCloseAc.Clear();
        GameCurListPopup::StatisticScrollMove.Clear();
    });
    return true;
}();

constexpr const char* kTopGroup = "TopCenter";
constexpr int kTopOrder = 90;
// The top place before the layout has settled.
constexpr float kDefaultTopY = -99.5f;
constexpr float kScrollTime = 0.2f;
constexpr int kSettleFrames = 3;
}  // namespace

void GameCurListPopup::ProcessStart() {
    JubUiLayer::SetAsTopLayerByGroup(kTopGroup, kTopOrder);
    JubPopupBase::ProcessStart();
    // One item per chapter entry; an item that could not be created is left out of the list.
    for (const auto& [chapter, rows] : GameData::Instance().AllCurGLDDic)
        if (auto* item = GameCurListItem::Create(ItemParent.Get(), rows)) GameCurListItems.emplace_back(item);
    StatisticScrollMove.Add(this, &GameCurListPopup::StatisticMoveAnim);
    ShouCloseAc.Add(this, &GameCurListPopup::ClosePopup);
    subscribed_ = true;
    engine::StartRoutine(this, Settle());
}

// Scrolling comes on once the popup has grown to full size: the list cannot measure itself at scale 0.
void GameCurListPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (StatisticScrollRect && !StatisticScrollRect->vertical) StatisticScrollRect->vertical = true;
}

engine::Routine GameCurListPopup::Settle() {
    // Waits for the layout to place the column; read earlier, the first chapter's position would
    // not yet be its resting place.
    for (int i = 0; i < kSettleFrames; ++i) co_await engine::EndOfFrame();
    if (!GameCurListItems.empty() && GameCurListItems.front())
        FristStatisticItemPosY = GameCurListItems.front()->transform()->position().y;
}

void GameCurListPopup::StatisticMoveAnim(GameCurListItem* item) {
    if (!item || !ItemParent) return;
    // Dragging is off during the slide, since the tween writes the list's position itself and the
    // two would pull against each other.
    if (StatisticScrollRect) StatisticScrollRect->vertical = false;
    const glm::vec3 start = ItemParent->position();
    // A recorded position of 0 counts as not yet measured, and the default stands in.
    const float top = FristStatisticItemPosY == 0.0f ? kDefaultTopY : FristStatisticItemPosY;
    // World heights: with the top at 200 and the chapter at -50 the distance is 250, so the list
    // moves up by 250.
    const float distance = top - item->transform()->position().y;
    engine::Ref<engine::RectTransform> list = ItemParent;
    engine::Ref<engine::ScrollRect> scroll = StatisticScrollRect;
    engine::Tween::Value(this, 0.0f, distance, kScrollTime, [list, start](float v) {
        // Each step is counted from the starting position, so steps do not add up. The list is
        // checked because it may be destroyed before the slide ends.
        if (list) list->SetPosition(start + glm::vec3(0.0f, v, 0.0f));
    }).OnComplete([scroll] {
        if (scroll) scroll->vertical = true;
    });
}

void GameCurListPopup::ClosePopup() {
    // A close raised through ShouCloseAc passes this check as well, and does nothing while back
    // handling is off.
    if (!handleBackEvent) return;
    JubUiLayer::SetAsLowLayerByGroup(kTopGroup);
    if (subscribed_) {
        StatisticScrollMove.Remove(this, &GameCurListPopup::StatisticMoveAnim);
        ShouCloseAc.Remove(this, &GameCurListPopup::ClosePopup);
        subscribed_ = false;
    }
    JubPopupBase::ClosePopup();
}

void GameCurListPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCurListPopup", 700, 1100);
        auto* popup = parts.root.go()->AddComponent<GameCurListPopup>();
        popup->popupKey = "GameCurListPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node chapters = ui::Column("ItemParent").Spacing(10).Padding(0, 0, 10, 10);
        ui::Node scroll = ui::Scroll("StatisticScrollRect", chapters, true, false).Size(660, 940).Pos(0, 40);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_market_close", BaseClosePop).Size(180, 70).Pos(0, -500);
        parts.content.Add(scroll).Add(close);
        popup->ItemParent.Reset(chapters.rect());
        popup->StatisticScrollRect.Reset(scroll.Get<engine::ScrollRect>());
        // Starts off; ProcessShowFinished turns it on.
        popup->StatisticScrollRect->vertical = false;
        return parts.root.go();
    });
}
