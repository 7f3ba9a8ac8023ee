/*
 * Shows the car's operations as a list that pops up in the middle, rests for a moment, flies out
 * over the top and then closes the popup without any input. RegisterTemplates supplies the popup
 * and a row template, and InitUi makes one row from the latter for each operation of SelfCar.
 * SelfCar has to be set before ProcessStart, which fills and measures the list once and parks it
 * out of sight. ProcessShowFinished then starts the routine that brings the list back, so it is
 * not seen during the frame's own show animation.
 */
#include "game/repair/GameStartRepairPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/operations/OperationTemplates.h"
#include "game/state/CarData.h"
#include "game/state/OpeData.h"

namespace {

namespace ui = engine::ui;

constexpr float kItemHeight = 90;
// Extra distance above the TopCenterPos marker, so that the list clears the screen edge and does
// not stop at it.
constexpr float kLift = 100;

// A child that is not a RectTransform has no layout size and counts as 0.
float ChildHeight(engine::Transform* t) {
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    return rect ? rect->sizeDelta().y : 0.0f;
}

}  // namespace

void GameStartRepairPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    InitUi();
    if (ListRectTrans) {
        float height = 0;
        // Adds up the rows that InitUi has just made: three rows of 90 with a padding of 20 above
        // and below give 310, which is then raised to MinListHeight if that is larger. Spacing
        // between rows is not counted, and the template sets none.
        for (int i = 0; i < RepairListParent->childCount(); ++i) height += ChildHeight(RepairListParent->GetChild(i));
        if (auto* layout = RepairListParent->GetComponent<engine::LayoutGroup>())
            height += static_cast<float>(layout->padding.top + layout->padding.bottom);
        ListRectTrans->SetSizeDelta({ListRectTrans->sizeDelta().x, std::max(height, MinListHeight)});
    }
    // Far outside the view, but still active, so the layout can settle before ProcessShowEffect
    // places the list.
    if (RepairListParent) RepairListParent->SetLocalPosition({0.0f, 99999.0f, 0.0f});
}

void GameStartRepairPopup::InitUi() {
    if (!SelfCar || !RepairListParent) return;
    for (const auto& ope : SelfCar->AllOpeList)
        if (ope) InitItem(*ope);
}

void GameStartRepairPopup::InitItem(const OpeData& pOpe) {
    auto prefab = engine::Resources::Load<engine::Template>(ItemPrefabPath);
    if (!prefab) return;
    engine::GameObject* item = engine::Instantiate(prefab, RepairListParent.Get());
    // The texts and icons sit under the row's first child, so a row without children has nothing
    // to fill.
    if (item->transform()->childCount() == 0) return;
    engine::Transform* first = item->transform()->GetChild(0);
    if (auto* name = first->Find("NameText"); name && name->GetComponent<engine::Text>())
        name->GetComponent<engine::Text>()->SetText(GameLocalization::Get(pOpe.GetNameKey()));
    if (auto* icon = first->Find("ImageIcon"); icon && icon->GetComponent<engine::Image>()) {
        auto* image = icon->GetComponent<engine::Image>();
        // Called ahead of the icon load so that whatever the operation templates register is there
        // when the sprite is looked up.
        OperationTemplates::Register();
        image->SetSprite(engine::Sprite::Load(pOpe.GetIcon(false)));
        // Without a sprite the icon keeps the 64 by 64 of its template.
        if (image->sprite()) image->SetNativeSize();
    }
}

void GameStartRepairPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    engine::StartRoutine(this, ProcessShowEffect());
}

engine::Routine GameStartRepairPopup::ProcessShowEffect() {
    // The back key is ignored while the list plays, so the popup cannot be closed halfway through
    // the routine.
    handleBackEvent = false;
    co_await engine::NextFrame();
    engine::Transform* list = RepairListParent.Get();
    if (!list) co_return;
    const float height = ListRectTrans ? ListRectTrans->sizeDelta().y : MinListHeight;
    // The list is moved to the marker only to convert the marker's position into the list's own
    // local space. There is no wait before it is set back to the centre, so it is never drawn
    // there.
    if (TopCenterPos) list->SetPosition(TopCenterPos->position());
    // With a height of 310 and the marker at local y 500, the target is 500 + 155 + 100 = 755. The
    // lower edge then stops at 600, which is 100 above the marker, and since the marker is 80
    // below the top edge the list ends 20 outside the screen.
    const float top = list->localPosition().y + height * 0.5f + kLift;
    list->SetLocalPosition(glm::vec3(0.0f));
    list->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(list, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    // Covers the 0.3 s of growing and leaves the full list readable for 1 s.
    co_await engine::Seconds(1.3);
    engine::Tween::MoveLocalY(list, top, 0.4f).SetEase(engine::Ease::InBack);
    // Must match the length of the move above, or the popup would close before the list has left.
    co_await engine::Seconds(0.4);
    handleBackEvent = true;
    ClosePopup();
}

void GameStartRepairPopup::RegisterTemplates() {
    // Checking the popup's path is enough for both templates, because it is registered last.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(ItemPrefabPath, [] {
        ui::Node root = ui::Panel("GameStartRepairListItem").Size(420, kItemHeight);
        ui::Node row = ui::Panel("Row").Stretch();
        row.Add(ui::Image("ImageIcon").Size(64, 64).Pos(-150, 0).RaycastTarget(false))
            .Add(ui::Text("NameText", "", 32).Size(300, 60).Pos(40, 0));
        root.Add(row);
        return root.go();
    });
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameStartRepairPopup", 10, 10);
        // The list itself is the panel the player sees; the frame's panel only carries the show animation.
        parts.content.Color(engine::Color::clear()).Stretch();
        auto* popup = parts.root.go()->AddComponent<GameStartRepairPopup>();
        popup->popupKey = "GameStartRepairPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node list = ui::Column("RepairListParent").Size(460, MinListHeight).Color("#2B3340EE").Padding(0, 0, 20, 20);
        ui::Node top = ui::Panel("TopCenterPos").Anchor({0.5f, 1.0f}).Pos(0, -80).Size(10, 10);
        parts.content.Add(list);
        // The marker goes under the root and not under the content, so the scaling of the content
        // does not shift it.
        parts.root.Add(top);
        popup->RepairListParent.Reset(list.go()->transform());
        popup->ListRectTrans.Reset(list.rect());
        popup->TopCenterPos.Reset(top.go()->transform());
        return parts.root.go();
    });
}
