// The chat line templates: the player's lines on the right, everybody else's on the left, and the row
// of a check list.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/messages/ComDialogLineItem.h"

namespace {

// BuildLineItem assembles one chat line as a node tree, with bubble, picture and red packet as
// alternative bodies in the same spot, and a flag mirrors it for the player. Once the tree stands,
// it hands the finished nodes to the ComDialogLineItem on the root, which works through those
// references. RegisterTemplates ties this builder, once per side, and the check list row builder
// to the resource paths declared on the class.
constexpr float kWidth = 740.0f;
constexpr float kPortrait = 100.0f;

engine::GameObject* BuildLineItem(const char* name, bool player) {
    namespace ui = engine::ui;
    // The player's side mirrors the customer's: portrait and bubble hug the right edge.
    const float side = player ? 1.0f : 0.0f;
    // Anchor and pivot share one corner, so flipping the sign is enough to mirror an offset. The
    // portrait frame covers 10 to 118 from its edge (10 plus 108), and the bodies start at 130, or
    // -130 for the player, which leaves a gap of 12.
    const float sign = player ? -1.0f : 1.0f;
    const glm::vec2 corner{side, 1.0f};
    ui::Node root = ui::Panel(name).Size(kWidth, 180);
    // Added before the children because the picture's click handler below captures this pointer.
    // The handler sits on a descendant of the same root.
    auto* item = root.go()->AddComponent<ComDialogLineItem>();

    ui::Node icon = ui::Image("IconImage").Size(kPortrait, kPortrait);
    ui::Node frame = ui::Image("PortraitFrame").Size(kPortrait + 8, kPortrait + 8).Anchor(corner).Pivot(corner)
                         .Pos(sign * 10, -10).Color("#FFFFFF").Add(icon);
    ui::Node nameText = ui::Text("NameText", "", 24).Size(400, 30).Anchor(corner).Pivot(corner)
                            .Pos(sign * (kPortrait + 30), -4).Align(player ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    ui::Node text = ui::Text("DialogText", "", 30).Size(540, 60).Wrap().Color("#222222");
    ui::Node center = ui::Panel("DialogCenter").Size(1, 1);
    ui::Node rows = ui::Column("RewardRoot").Size(320, 100).Spacing(8).Active(false);
    ui::Node bubble = ui::Image("DialogBg").Size(300, 110).Anchor(corner).Pivot(corner).Pos(sign * (kPortrait + 30), -40)
                          .Color(player ? "#9FE870" : "#FFFFFF").Add(text).Add(center).Add(rows);
    bubble.With<engine::CanvasGroup>();
    ui::Node picture = ui::RawImage("TextureImage").Size(512, 512);
    ui::Node blur = ui::RawImage("BlurImage").Size(512, 512).Active(false);
    // Starts inactive, as does the red packet: both share the bubble's corner and offset, so
    // showing one without hiding the others would overlap them.
    ui::Node pictureFrame = ui::Image("ImageBtn").Size(512, 512).Anchor(corner).Pivot(corner).Pos(sign * (kPortrait + 30), -40)
                                .Color("#DDDDDD").Add(picture).Add(blur).Active(false);
    pictureFrame.With<JubCommButtonView>([](JubCommButtonView& b) { b.buttonName = ComDialogLineItem::ImageBtn; });
    // The button's name and the name passed to ClickChildBtn are the same constant, so the two
    // stay equal if it changes.
    pictureFrame.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickChildBtn(ComDialogLineItem::ImageBtn); });
    ui::Node packText = ui::Text("RedPackText", "", 40).Size(200, 60).Pos(0, -60).Color("#FFE08A");
    ui::Node packCenter = ui::Panel("RedPackCenter").Size(1, 1);
    // The height matches RedPackHeight in the class; change both together.
    ui::Node pack = ui::Image("RedPack").Size(200, 244).Anchor(corner).Pivot(corner).Pos(sign * (kPortrait + 30), -40)
                        .Color("#D9363E").Add(packText).Add(packCenter).Active(false);
    ui::Node scale = ui::Panel("ScaleRoot").Stretch().Add(frame).Add(nameText).Add(bubble).Add(pictureFrame).Add(pack);
    root.Add(scale);

    item->IconImage.Reset(icon.Get<engine::Image>());
    item->NameText.Reset(nameText.Get<engine::Text>());
    item->ScaleRoot.Reset(scale.go()->transform());
    item->DialogBgCanvas.Reset(bubble.Get<engine::CanvasGroup>());
    item->DialogBgRect.Reset(bubble.rect());
    item->DialogText.Reset(text.Get<engine::Text>());
    item->TextureImage.Reset(picture.Get<engine::RawImage>());
    item->BlurImage.Reset(blur.Get<engine::RawImage>());
    item->RedPackText.Reset(packText.Get<engine::Text>());
    item->RewardRoot.Reset(rows.go()->transform());
    return root.go();
}

engine::GameObject* BuildRepairItem() {
    namespace ui = engine::ui;
    ui::Node icon = ui::Image("ImageIcon").Size(56, 56).Anchor({0, 0.5f}).Pos(34, 0);
    // Pivoted on its left edge, the name runs from 72 to 302 within the 320 wide row.
    ui::Node name = ui::Text("NameText", "", 26).Size(230, 60).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(72, 0)
                        .Align(engine::TextAnchor::MiddleLeft).Color("#333333");
    ui::Node bg = ui::Image("ImageBg").Stretch().Color("#F2F4F7").Add(icon).Add(name);
    return ui::Panel("ComDialogRepairItem").Size(320, 67).Add(bg).go();
}

}  // namespace

void ComDialogLineItem::RegisterTemplates() {
    // The lambdas fix the name and side to give a builder without arguments; BuildRepairItem
    // already has that form and is passed directly.
    engine::Resources::RegisterTemplate(MainPath, [] { return BuildLineItem("ComDialogLineItemMain", true); });
    engine::Resources::RegisterTemplate(CustomerPath, [] { return BuildLineItem("ComDialogLineItemCustomer", false); });
    engine::Resources::RegisterTemplate(RepairItemPath, BuildRepairItem);
}
