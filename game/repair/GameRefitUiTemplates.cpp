// The refit screen's templates: the screen itself, its camera reference poses and the order's
// leave-message popup; the list entries and the small refit popups register beside their components.
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubKeys.h"
#include "game/repair/GameRefitBuyPopup.h"
#include "game/repair/GameRefitConformPopup.h"
#include "game/repair/GameRefitPreviewItem.h"
#include "game/repair/GameRefitRacePopup.h"
#include "game/repair/GameRefitStorePopup.h"
#include "game/repair/GameRefitUiCategory.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRefitUiItem.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

namespace ui = engine::ui;

constexpr float kCateWidth = 84;
constexpr float kCateHeight = 100;
// Sets the height of the item strip: 130 + 20 = 150, the side length of a GameRefitUiItem tile.
// Change it together with kSize there.
constexpr float kTileSize = 130;
constexpr float kPanelHeight = 324;
constexpr float kPreviewWidth = GameRefitUiControl::PreviewWidth;

// A button of the screen that reports to its ClickChildBtn.
ui::Node ScreenButton(GameRefitUiControl* screen, const std::string& name, const std::string& labelKey) {
    // The object name doubles as the command passed to ClickChildBtn, so renaming a button here
    // also means changing the name the screen compares against.
    ui::Node b = FrameUi::LabelledButton(name, labelKey);
    b.Get<JubCommButtonView>()->WireClick(screen, [screen, name] { screen->ClickChildBtn(name); });
    return b;
}

// A horizontal list that scrolls sideways, its entries laid out in a row.
ui::Node SideScroll(const std::string& name, ui::Node& content, float width, float height) {
    // Only the width follows the entries; the height comes from the viewport through the vertical
    // stretch set below.
    content.Fit(true, false);
    ui::Node scroll = ui::Scroll(name, content, false, true).Size(width, height).Color(engine::Color::clear());
    // Pinned to the left edge with a left pivot, so the row starts at its first entry and grows to
    // the right as entries are added.
    content.Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Pos(0, 0);
    return scroll;
}

ui::Node BuildBottomPanel(GameRefitUiControl* screen) {
    // BottomRoot has no height and sits on the lower screen edge, while the panel hangs from its
    // own top edge. As built, the panel therefore lies entirely below the screen, and
    // ScrollRectRoot has to move up by 324, kPanelHeight, to be in full view.
    ui::Node bottom = ui::Panel("BottomRoot").Anchor({0.5f, 0.0f}).Size(768, 0).Pivot({0.5f, 0.0f});
    ui::Node panel = ui::Image("ScrollRectRoot").Size(768, kPanelHeight).Pivot({0.5f, 1.0f}).Color("#1E232BEE");
    ui::Node cates = ui::Row("CategoryUiParent").Spacing(0);
    ui::Node cateScroll = SideScroll("CategoryScrollRect", cates, 768, kCateHeight);
    // Measured from the top of the 324 high panel, the categories take 10 to 110 and the items 154
    // to 304, which leaves a gap of 44 between the strips. A taller strip has to fit into that gap
    // or kPanelHeight has to grow.
    cateScroll.Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Pos(0, -10);
    ui::Node items = ui::Row("ItemUiParent").Spacing(10).Padding(10, 10, 0, 0);
    ui::Node itemScroll = SideScroll("ItemScrollRect", items, 768, kTileSize + 20);
    itemScroll.Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Pos(0, 20);
    panel.Add(cateScroll).Add(itemScroll);
    bottom.Add(panel);
    // The screen reaches its lists only through these references, so a renamed or regrouped node
    // must still be assigned here.
    screen->ScrollRectRoot = panel.go()->transform();
    screen->CategoryScrollRect.Reset(cateScroll.Get<engine::ScrollRect>());
    screen->CategoryUiParent = cates.go()->transform();
    screen->ItemScrollRect.Reset(itemScroll.Get<engine::ScrollRect>());
    screen->ItemUiParent = items.go()->transform();
    return bottom;
}

ui::Node BuildPendingPanel(GameRefitUiControl* screen) {
    // A point without size on the right screen edge. The column below has its pivot at the top
    // left, so as built it starts exactly at the edge and lies outside the view; an x of minus
    // kPreviewWidth shows it whole.
    ui::Node right = ui::Panel("RightRoot").Anchor({1.0f, 0.5f}).Size(0, 0);
    ui::Node root = ui::Image("PreviewRoot_Outlook").Size(kPreviewWidth, GameRefitUiControl::PreviewMinHeight)
                        .Pivot({0.0f, 1.0f}).Pos(0, GameRefitUiControl::PreviewTopY).Color("#1E232BEE");
    ui::Node rows = ui::Column("PreviewParent_Outlook").Spacing(6).Padding(0, 0, 10, 10);
    // The rows span the column's width and hang from its top, so added entries lengthen the list
    // downwards without moving those already there.
    rows.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Pos(0, 0).Fit(false, true);
    // Total and buy button are anchored to the lower edge of the column, so they follow it when
    // its height changes while the rows stay at the top.
    ui::Node total = ui::Panel("TotalRoot").Anchor({0.5f, 0.0f}).Pos(0, 140).Size(kPreviewWidth, 50);
    ui::Node coin = ui::Image("TotalCoin", JubKeys::GetCurrencyIcon(JubKeys::GoldKey, "s")).Pos(-66, 0).Size(32, 32).RaycastTarget(false);
    ui::Node gold = ui::Text("PreviewGold_Outlook", "0", 30).Color("#FFFFFF").Pos(20, 0).Size(130, 50).RaycastTarget(false);
    total.Add(coin).Add(gold);
    // The tutorial points at "ImageBtnBuy"; the button itself fills it.
    ui::Node buy = ui::Panel("ImageBtnBuy").Anchor({0.5f, 0.0f}).Pos(0, 60).Size(176, 80);
    // Built without a label of its own, because the screen needs the caption's Text to change the
    // wording later; ApplyLabel is only the starting text.
    ui::Node buyBtn = FrameUi::GameButton("BtnBuyYes").Stretch();
    buyBtn.Get<JubCommButtonView>()->WireClick(screen, [screen] { screen->ClickChildBtn("BtnBuyYes"); });
    ui::Node buyText = FrameUi::Caption(GameLocalization::Get(GameRefitUiControl::ApplyLabel));
    buyText.go()->SetName("PreviewBuy_Outlook");
    buyBtn.Add(buyText);
    buy.Add(buyBtn);
    root.Add(rows).Add(total).Add(buy);
    right.Add(root);
    screen->PreviewRoot_Outlook = root.go()->transform();
    screen->PreviewRect_Outlook.Reset(root.rect());
    screen->PreviewParent_Outlook = rows.go()->transform();
    screen->PreviewGold_Outlook.Reset(gold.Get<engine::Text>());
    screen->PreviewBuy_Outlook.Reset(buyText.Get<engine::Text>());
    return right;
}

ui::Node BuildSuspension(GameRefitUiControl* screen) {
    // A strip between the bottom panel and the car, left of the pending column.
    ui::Node root = ui::Image("SuspensionRoot").Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).Pos(4, kPanelHeight + 4)
                        .Size(560, 210).Color("#1E232BCC");
    // Names and labels are paired by index, and the same index is the slider's place in
    // SuspensionSliders: 0 body height, 1 wheel width, 2 wheel angle. Reordering one array means
    // reordering the other and the code that reads the list.
    static constexpr const char* kSliders[] = {"SliderBodyHeight", "SliderWheelWide", "SliderWheelEulr"};
    static constexpr const char* kLabels[] = {"txt_refit_body_height", "txt_refit_wheel_wide", "txt_refit_wheel_eulr"};
    for (int i = 0; i < 3; ++i) {
        // Rows 66 units apart around the centre: y is 66, 0 and -66 for i = 0, 1 and 2.
        const float y = 66.0f - 66.0f * static_cast<float>(i);
        root.Add(ui::Text(std::string(kSliders[i]) + "Label", GameLocalization::Get(kLabels[i]), 22).Color("#FFFFFF")
                     .Pos(-200, y).Size(140, 40).RaycastTarget(false));
        // Whole steps from 0 to 1000 with the handle in the middle at 500; whoever reads the value
        // has to map it to the real range of the setting.
        ui::Node slider = ui::Slider(kSliders[i], 0, 1000, 500).Pos(0, y).Size(240, 36);
        slider.Get<engine::Slider>()->SetWholeNumbers(true);
        root.Add(slider);
        // Appends, so the list has the expected three entries only if this runs once per screen.
        screen->SuspensionSliders.emplace_back(slider.Get<engine::Slider>());
    }
    ui::Node reset = ScreenButton(screen, "SuspResetBtn", "txt_btn_refit_reset").Pos(200, 0).Size(132, 56);
    root.Add(reset);
    screen->SuspensionRoot = root.go();
    return root;
}

ui::Node BuildMessageTip(GameRefitUiControl* screen) {
    ui::Node tip = ui::Image("MessageTipRoot").Anchor({0.5f, 1.0f}).Pos(0, -210).Size(460, 110).Color("#2B3340EE");
    ui::Node avatar = ui::Image("MessageAvatarImage").Pos(-170, 0).Size(80, 80).RaycastTarget(false);
    ui::Node text = ui::Text("MessageTipText", "", 26).Color("#FFFFFF").Pos(20, 0).Size(260, 80).RaycastTarget(false);
    ui::Node typeBg = ui::Image("MessagePartBgImage").Pos(185, 0).Size(80, 80).RaycastTarget(false);
    ui::Node type = ui::Image("MessagePartTypeImage").Size(56, 56).RaycastTarget(false);
    typeBg.Add(type);
    // Shares its place with the part type image at x 185, so the two overlap whenever both are
    // active; the screen holds a reference to each and can switch between them.
    ui::Node finish = ui::Text("MessageFinishUi", "✓", 44).Pos(185, 0).Size(80, 80).Color("#5FB85A").RaycastTarget(false);
    tip.Add(avatar).Add(text).Add(typeBg).Add(finish);
    screen->MessageTipRoot = tip.go();
    screen->MessageAvatarImage.Reset(avatar.Get<engine::Image>());
    screen->MessageTipText.Reset(text.Get<engine::Text>());
    screen->MessagePartBgImage.Reset(typeBg.Get<engine::Image>());
    screen->MessagePartTypeImage.Reset(type.Get<engine::Image>());
    screen->MessageFinishUi = finish.go();
    // Both sprites come from icons that RegisterTemplates sets up before it registers this
    // screen's builder. Index 0 is the grey background and 1 the green one.
    screen->MessageTipBgSprites = {engine::Sprite::Load("_refit_cate/bg_refit_tip_0"),
                                   engine::Sprite::Load("_refit_cate/bg_refit_tip_1")};
    return tip;
}

engine::GameObject* BuildScreen() {
    // The screen starts fully transparent. Its CanvasGroup is kept as RootCanvas, and nothing is
    // visible until that group's alpha is raised.
    ui::Node root = ui::Panel("GameRefitUiControl").Stretch().Alpha(0.0f);
    auto* screen = root.go()->AddComponent<GameRefitUiControl>();
    screen->RootCanvas.Reset(root.Get<engine::CanvasGroup>());
    ui::Node back = ScreenButton(screen, "BtnBack", "txt_btn_refit_back").Anchor({0.0f, 1.0f}).Pos(90, -150).Size(150, 70);
    screen->BtnBackUi = back.go();
    // An outer panel holds the position and the button fills it, so BtnOkUi can be shown or hidden
    // without touching the button itself.
    ui::Node okRoot = ui::Panel("BtnOkUi").Anchor({1.0f, 1.0f}).Pos(-90, -150).Size(150, 70);
    okRoot.Add(ScreenButton(screen, "BtnOk", "txt_btn_ok").Stretch());
    screen->BtnOkUi = okRoot.go();
    ui::Node store = ScreenButton(screen, "BtnStore", "txt_btn_refit_store").Anchor({1.0f, 1.0f}).Pos(-90, -240).Size(150, 70);
    root.Add(BuildPendingPanel(screen)).Add(BuildBottomPanel(screen)).Add(BuildSuspension(screen))
        .Add(BuildMessageTip(screen)).Add(back).Add(okRoot).Add(store);
    return root.go();
}

// Reference poses of the camera by part group, kept with the screen.
engine::GameObject* BuildCamPosList() {
    auto* root = engine::GameObject::Create("CamPosList");
    for (const auto& [group, eulr] : GameRefitUiControl::GroupCamEulrDic) {
        // The group becomes part of the name, so group 3 gives "CamPos_3". The poses hold a
        // rotation only; their position is left at its default.
        auto* pose = engine::GameObject::Create(engine::Format("CamPos_{0}", group), root->transform());
        // The table stores the turn around the vertical axis in x and the tilt in y, so the two
        // swap places: an entry of (30, 10) becomes the angles (10, 30, 0).
        pose->transform()->SetLocalEulerAngles({eulr.y, eulr.x, 0.0f});
    }
    return root;
}

engine::GameObject* BuildLeaveMessagePopup() {
    auto parts = FrameUi::PopupFrame("GameRefitLeaveMessagePopup", 600, 420);
    // The popup gets an overlay canvas with its own sorting order, so its place among other
    // overlays follows JubConfirmPopup rather than its place in the hierarchy.
    parts.root.With<engine::Canvas>([](engine::Canvas& c) {
        c.renderMode = engine::RenderMode::ScreenSpaceOverlay;
        c.sortingOrder = JubConfirmPopup::OverlaySortingOrder;
    });
    auto* popup = parts.root.go()->AddComponent<JubConfirmPopup>();
    popup->popupKey = "GameRefitLeaveMessagePopup";
    // The popup component works on the backdrop and the content through these two groups, so they
    // have to be set before it is used.
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
    ui::Node yes = FrameUi::LabelledButton(JubConfirmPopup::YesBtn, "txt_btn_refit_leave", JubPopupBase::BaseClosePop)
                       .Size(220, 90).Pos(130, -130);
    // Both buttons report to the popup under the names JubConfirmPopup defines, so its own
    // handling of yes and no applies; only the labels are specific to leaving an order.
    yes.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(JubConfirmPopup::YesBtn); });
    ui::Node no = FrameUi::LabelledButton(JubConfirmPopup::NoBtn, "txt_btn_refit_stay", JubPopupBase::BaseClosePop)
                      .Size(220, 90).Pos(-130, -130);
    no.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(JubConfirmPopup::NoBtn); });
    ui::Node tips = ui::Text("TipsTxt", GameLocalization::Get("txt_refit_order_unmet"), 30).Size(540, 200).Pos(0, 70)
                        .Color("#333333").Wrap();
    parts.content.Add(tips).Add(yes).Add(no);
    // The unmet order text is just the initial content; through TipsTxt the popup can replace it.
    popup->TipsTxt.Reset(tips.Get<engine::Text>());
    return parts.root.go();
}

}  // namespace

void GameRefitUiControl::RegisterTemplates() {
    // The screen's own path stands for the whole set: once it is registered, none of the steps
    // below run again.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    GameRefitUiCategory::RegisterTemplate();
    GameRefitUiItem::RegisterTemplate();
    GameRefitPreviewItem::RegisterTemplate();
    GameRefitConformPopup::RegisterTemplate();
    GameRefitBuyPopup::RegisterTemplate();
    GameRefitRacePopup::RegisterTemplate();
    GameRefitStorePopup::RegisterTemplate();
    // These have to exist before the screen is built, since BuildMessageTip loads them by the same
    // paths.
    GameSprites::Icon("_refit_cate/bg_refit_tip_0", GameSprites::Shape::Square, "#8A8F99", 80);
    GameSprites::Icon("_refit_cate/bg_refit_tip_1", GameSprites::Shape::Square, "#5FB85A", 80);
    engine::Resources::RegisterTemplate(PrefabPath, BuildScreen);
    engine::Resources::RegisterTemplate(CamPosListPath, BuildCamPosList);
    engine::Resources::RegisterTemplate(LeaveMessagePopupPath, BuildLeaveMessagePopup);
}

// Gives the parts a drawn icon under the path returned by GetIcon, the same path
// GameRefitUiItem::Init loads its sprite from.
void GameRefitUiControl::RegisterPartIcons() {
    static bool done = false;
    if (done) return;
    // The loop runs once per process, so the part table has to be filled before the first call;
    // parts added afterwards get no icon from here.
    done = true;
    for (const auto& [id, part] : GameData::Instance().PartDataAllDic) {
        (void)id;
        if (!part) continue;
        // For a colour part, Icon holds the colour digits without the leading sign, so "FF0000" is
        // drawn as a square in "#FF0000". Other parts share a grey ring.
        const bool color = part->Type == PartType::Color;
        GameSprites::Icon(part->GetIcon(), color ? GameSprites::Shape::Square : GameSprites::Shape::Ring,
                          color ? "#" + part->Icon : "#B8C0CC", 64);
    }
}
