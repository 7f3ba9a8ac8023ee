// The all-cars popup's template. Screen units, the screen's centre at 0: the bottom panel shows one row of
// a tab's cars between ScrollBottomTrans and the screen's bottom edge; pulled up, the list runs from
// ScrollTopTrans down, under the filter bar. A bar along the bottom edge holds what every state needs.

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/showroom/GameAllCarsGroup.h"
#include "game/showroom/GameAllCarsItem.h"
#include "game/showroom/GameAllCarsPopup.h"
#include "game/showroom/ShowroomUi.h"

namespace {

namespace ui = engine::ui;

constexpr const char* kExpandKey = "txt_allcars_expand";
constexpr const char* kDownKey = "txt_allcars_down";
constexpr const char* kGoMarketKey = "txt_allcars_go_market";
constexpr const char* kAllKey = "txt_btn_book_all";

// The filter bar, centred at 305 and 80 high, covers 265 to 345. A list top at 260 therefore
// starts just under it, and the raised background's top edge, ScrollBgTopY at 350, lies just above
// it.
constexpr float kScrollTopY = 260.0f;
constexpr float kScrollBottomUp = 330.0f;  // above the screen's bottom edge
constexpr float kPanelTopY = -330.0f;
constexpr float kFilterY = 305.0f;
constexpr float kBottomBarHeight = 80.0f;

// A popup button: its click reaches ClickChildBtn with its name.
ui::Node ChildButton(GameAllCarsPopup* popup, const char* name, ui::Node button) {
    button.With<JubCommButtonView>([popup, name](JubCommButtonView& b) {
        b.WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
    });
    return button;
}

ui::Node LabelButton(GameAllCarsPopup* popup, const char* name, const char* key) {
    return ChildButton(popup, name, FrameUi::LabelledButton(name, key));
}

// Makes the nodes, hangs them under the content and then fills the popup's references. The popup
// tests these references before using them, so one forgotten in the last block shows up as a
// feature that quietly does nothing, not as a crash.
engine::GameObject* BuildPopup() {
    auto parts = FrameUi::PopupFrame("GameAllCarsPopup", 0, 0);
    auto* popup = parts.root.go()->AddComponent<GameAllCarsPopup>();
    popup->popupKey = "GameAllCarsPopup";
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
    // A scroll list laid out at scale 0 loses its positions; this popup only fades in.
    popup->useScale = false;
    // The lowered height has to match where ScrollBg is built below, or the first lowering would
    // leave it somewhere else than it started. Between -330 and the raised 350 it travels 680.
    popup->ScrollBgHidePosY = kPanelTopY;
    ui::Node content = parts.content;
    content.Stretch().Color(engine::Color::clear()).RaycastTarget(false);

    // The static strip behind the tab buttons.
    ui::Node staticBg = ui::Image("StaticBg").Size(768, 100).Pivot({0.5f, 0.0f}).Pos(0, -20).Color("#2B3442").RaycastTarget(false);
    // With its foot 20 below this root the strip covers -350 to -250, behind the tabs at -325 to
    // -265. SetTabState and SetFullState rewrite the strip's own position, so the panel's height
    // has to stay here on the root.
    ui::Node staticRoot = ui::Panel("StaticBgRoot").Size(768, 0).Pos(0, kPanelTopY).Add(staticBg);

    // The bar along the bottom edge: the count, the upgrade, up/down, down and close, reachable in every
    // state, over the list that runs under it.
    ui::Node count = ui::Text("CarBarnTxt", "", 30).Size(110, 50).Pos(-320, 0).Color(engine::Color::white());
    ui::Node upgrade = LabelButton(popup, "CarBarnUpgrade", ShowroomUi::UpgradeKey).Size(150, 60).Pos(-175, 0);
    ui::Node moveTopText = ShowroomUi::LocalText("MoveTopText", kExpandKey, 24).Size(120, 50).Pos(30, 0).Color(engine::Color::white());
    ui::Node moveTop = ChildButton(popup, "BtnMoveTop", FrameUi::GameButton("BtnMoveTop"))
                           .Size(200, 66)
                           .Add(ui::Text("Arrow", "▲", 30).Size(40, 50).Pos(-50, 0).Color(engine::Color::white()))
                           .Add(moveTopText);
    // SetTabState and SetFullState write this node's y, -20 or 0, while the anchor around it keeps
    // the button's place in the bar. The button's middle is thus 10 below the bar's middle in a
    // tab and 10 above it in the full list.
    ui::Node moveTopRoot = ui::Panel("MoveTopRoot").Size(0, 0).Pos(0, -20).Add(moveTop);
    ui::Node moveTopAnchor = ui::Panel("MoveTopAnchor").Size(0, 0).Pos(40, 10).Add(moveTopRoot);
    // BtnClose only lowers the list: ClickChildBtn turns it into ProcessMoveTop(false, false).
    // Leaving the popup is the work of CloseBtn, which calls ClosePopEvent directly.
    ui::Node down = LabelButton(popup, "BtnClose", kDownKey).Size(100, 60).Pos(205, 0);
    ui::Node close = ShowroomUi::OwnerOnlyButton("CloseBtn", ShowroomUi::CloseKey, popup, [popup] { popup->ClosePopEvent(); })
                         .Size(90, 60)
                         .Pos(325, 0);
    ui::Node bottomBar = ui::Image("BottomBar")
                             .Size(768, kBottomBarHeight)
                             .Anchor({0.5f, 0.0f})
                             .Pivot({0.5f, 0.0f})
                             .Pos(0, 0)
                             .Color("#2B3442")
                             .Add(ui::Panel("BarItems").Size(768, 0).Pos(0, kBottomBarHeight / 2).Add(count).Add(upgrade).Add(moveTopAnchor).Add(down).Add(close));

    // The sliding background under the list.
    ui::Node scrollBg = ui::Image("ScrollBg").Size(768, 1500).Pivot({0.5f, 1.0f}).Pos(0, kPanelTopY).Color("#3A4656").RaycastTarget(false);
    ui::Node scrollBgRoot = ui::Panel("ScrollBgRoot").Size(768, 0).Add(scrollBg);

    // The tabs, each with the picture under it that marks the tab shown.
    ui::Node repairImage = ui::Image("TabImage_repair").Size(220, 8).Pos(0, -35).Color("#FFD54F").RaycastTarget(false);
    ui::Node refitImage = ui::Image("TabImage_refit").Size(220, 8).Pos(0, -35).Color("#FFD54F").RaycastTarget(false);
    ui::Node repairTab =
        ChildButton(
            popup, "BtnToRepair",
            FrameUi::GameButton("BtnToRepair", GameAllCarsPopup::TagText(GameAllCarsPopup::NeedRepairTag)))
            .Size(220, 60)
            .Pos(-250, -295)
            .Add(repairImage);
    ui::Node refitTab =
        ChildButton(
            popup, "BtnToRefit",
            FrameUi::GameButton("BtnToRefit", GameAllCarsPopup::TagText(GameAllCarsPopup::NeedRefitTag)))
            .Size(220, 60)
            .Pos(-20, -295)
            .Add(refitImage);

    // The list.
    ui::Node groupRoot = ui::Column("GroupRoot").Size(0, 0).Spacing(16).Color(engine::Color::clear());
    // Height and y are provisional: ProcessStart sizes the list and its SetCurState call places it
    // at a mark. The pivot on the top edge must stay, since it makes those moves set the list's
    // top and lets a new height extend downwards.
    ui::Node scroll = ui::Scroll("Scroll", groupRoot).Size(768, 900).Pivot({0.5f, 1.0f}).Pos(0, kPanelTopY - 23);
    ui::Node scrollBar = ui::Image("ScrollBar").Size(8, 600).Pos(376, -120).Color("#9AA7B8").RaycastTarget(false).Alpha(1.0f);

    ui::Node emptyText = ui::Text("TopEmptyTipText", "", 30).Size(600, 60).Pos(0, 40).Color(engine::Color::white());
    ui::Node goMarket = LabelButton(popup, "BtnGoCarMarket", kGoMarketKey).Size(220, 70).Pos(0, -40);
    ui::Node emptyTip = ui::Panel("TopEmptyTipBtn").Size(620, 180).Pos(0, -470).Alpha(0.0f).Add(emptyText).Add(goMarket);

    ui::Node filter = ui::Panel("FilterUiRoot").Size(740, 80).Pos(0, kFilterY);
    struct Filter {
        const char* name;
        const char* grade;
    };
    // The order has to match kFilters in the popup's own code, which pairs Btns with grades by
    // index. After a swap here the filter would still work, as it goes by name, but the wrong
    // button would be coloured. A null grade marks the button whose label is translated; the
    // letters serve as their own labels.
    constexpr Filter kFilters[] = {{"BtnAll", nullptr}, {"BtnD", "D"}, {"BtnC", "C"}, {"BtnB", "B"}, {"BtnA", "A"}, {"BtnS", "S"}};
    for (size_t i = 0; i < std::size(kFilters); ++i) {
        const char* name = kFilters[i].name;
        ui::Node btn = kFilters[i].grade ? FrameUi::GameButton(name, kFilters[i].grade) : FrameUi::LabelledButton(name, kAllKey);
        // The centres run from -310 to 310. At 104 wide and a step of 124 the gaps are 20, and the
        // row ends at 362, inside the bar's half width of 370.
        ChildButton(popup, name, btn).Size(104, 64).Pos(-310.0f + 124.0f * static_cast<float>(i), 0);
        filter.Add(btn);
        popup->Btns.emplace_back(btn.Get<engine::Image>());
    }

    ui::Node topMark = ui::Panel("ScrollTopTrans").Size(0, 0).Pos(0, kScrollTopY);
    ui::Node bottomMark = ui::Panel("ScrollBottomTrans").Size(0, 0).Pos(0, kScrollBottomUp);
    // Anchored to the screen's bottom edge, so the mark stays 330 above it whatever the screen's
    // height. ProcessStart and ProcessHidePop also read this parent's position as the edge itself.
    // On a screen 1366 high the edge lies at -683 and the mark at -353.
    ui::Node bottomRoot = ui::Panel("ScrollBottomRoot").Size(0, 0).Anchor({0.5f, 0.0f}).Pos(0, 0).Add(bottomMark);

    // The narrator figure waits beyond the right edge; its bubble sits over it.
    ui::Node dialogText = ui::Text("DialogText", "", 26).Size(420, 110).Color("#222222").Wrap();
    // As a child of the figure the bubble slides in with it, still at scale 0, and grows once the
    // figure has stopped.
    ui::Node bubble = ui::Image("DialogUiRoot").Size(460, 140).Pos(-60, 250).Color("#FFFFFF").RaycastTarget(false).Add(dialogText);
    ui::Node role = ui::Image("RoleUi").Size(180, 320).Pos(GameAllCarsPopup::RoleHideX, -120).Color("#F4B183").RaycastTarget(false)
                        .Add(ui::Text("RoleFace", "☺", 80).Size(160, 120).Pos(0, 80))
                        .Add(bubble);
    // Anchored to the right edge, so RoleHideX and RoleShowX count from there: at 100 the figure,
    // 180 wide, begins 10 beyond the edge, and at -465 its middle stands 465 inside.
    ui::Node roleRoot = ui::Panel("RoleRoot").Size(0, 0).Anchor({1.0f, 0.5f}).Pos(0, 0).Add(role);
    // The hand is placed over things the player should press, so it takes no presses itself.
    ui::Node hand = ui::Image("HandTip").Size(80, 80).Color("#FFE08A").RaycastTarget(false).Add(ui::Text("HandTxt", "☝", 40));

    // The tabs over the list: at the first opening the list stays up while a tab is chosen.
    content.Add(staticRoot)
        .Add(scrollBgRoot)
        .Add(scroll)
        .Add(scrollBar)
        .Add(repairTab)
        .Add(refitTab)
        .Add(emptyTip)
        .Add(filter)
        .Add(topMark)
        .Add(bottomRoot)
        .Add(bottomBar)
        .Add(roleRoot)
        .Add(hand);

    popup->GroupRoot.Reset(groupRoot.go()->transform());
    popup->CarBarnTxt.Reset(count.Get<engine::Text>());
    popup->StaticBg.Reset(staticBg.go());
    popup->ScrollBg.Reset(scrollBg.go()->transform());
    popup->FilterUiRoot.Reset(filter.go());
    popup->MoveTopRect.Reset(moveTop.rect());
    popup->MoveTopBtn.Reset(moveTop.go());
    popup->MoveTopText.Reset(moveTopText.go());
    popup->ScrollTopTrans.Reset(topMark.go()->transform());
    popup->ScrollBottomTrans.Reset(bottomMark.go()->transform());
    popup->ScrollBarCanvas.Reset(scrollBar.Get<engine::CanvasGroup>());
    popup->RepairTagBtn.Reset(repairTab.go());
    popup->RefitTagBtn.Reset(refitTab.go());
    popup->TopEmptyTipBtn.Reset(emptyTip.Get<engine::CanvasGroup>());
    popup->TopEmptyTipText.Reset(emptyText.Get<engine::Text>());
    // The refit marker comes first. Swapped, the wrong tab would be marked as open and
    // ShowEmptyTip would send the hand to the wrong one.
    popup->TabImages = {engine::Ref<engine::GameObject>(refitImage.go()), engine::Ref<engine::GameObject>(repairImage.go())};
    popup->RoleUi.Reset(role.go()->transform());
    popup->DialogUiRoot.Reset(bubble.go()->transform());
    popup->DialogText.Reset(dialogText.Get<engine::Text>());
    popup->HandTip.Reset(hand.go());
    return parts.root.go();
}

}  // namespace

// Items and groups are registered along with the popup because ProcessStart creates groups as soon
// as it runs.
void GameAllCarsPopup::RegisterTemplate() {
    GameAllCarsItem::RegisterTemplate();
    GameAllCarsGroup::RegisterTemplate();
    engine::Resources::RegisterTemplate(PrefabPath, BuildPopup);
}
