// "_Popup/ComDialogPopup" and the two leave confirmations: the phone's lists on top, the chat area over
// them while a chat is open, and the close button above both.

#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/messages/ComDialogPopup.h"
#include "game/platform/JubAdsBtnRv.h"

namespace {

namespace ui = engine::ui;

// Common width of both lists, the chat column and the blank line row; narrower parts are derived
// from it, such as the refresh row at 740 - 40 = 700.
constexpr float kWidth = 740.0f;
// Height of the header strip. The lists begin below it, TopCenter marks its lower edge, and the
// buttons in it sit at -45, half of this value.
constexpr float kTopBar = 90.0f;
// The chat: the reward bar's slide, the clipped view of the lines (from its top edge down to the option
// area) and the room a customer's portrait takes beside a bubble.
constexpr float kRewardSlide = 192.0f;
// Both limits are used twice in ChatPanel, for the clipped view's offsets and for the measuring
// anchors, so the anchors keep matching the visible area when a value changes here.
constexpr float kViewTop = 175.0f;
constexpr float kViewBottom = 340.0f;
constexpr float kSideMargin = 14.0f;
constexpr float kPortraitSide = 130.0f;
constexpr float kBubbleMargin = 10.0f;

std::string L(const char* key) {
    return GameLocalization::Get(key);
}

// The name serves both as the node's name and as the word handed to ClickChildBtn, so renaming a
// button also changes what its click reports. The callback keeps its own std::string and does not
// depend on the caller's pointer.
ui::Node WiredButton(ComDialogPopup* popup, const char* name, const char* key) {
    ui::Node button = FrameUi::GameButton(name, L(key));
    button.Get<JubCommButtonView>()->WireClick(popup, [popup, n = std::string(name)] { popup->ClickChildBtn(n); });
    return button;
}

// A list's background: its header (title and count) over the entries' column.
struct ListParts {
    ui::Node bg;
    ui::Node column;
    ui::Node amount;
    ui::Node empty;
};

// The suffix is appended to every node name, so "Story" yields BgRect_Story, AmountText_Story and
// so on. The returned handles let BuildPopup bind the parts to the matching popup fields.
ListParts ListBox(const char* suffix, const char* titleKey) {
    const std::string s = suffix;
    // The pivot is on the top edge, so a change of height extends the box downwards and leaves the
    // header where it is. The starting height is that of one entry.
    ui::Node bg = ui::Image("BgRect_" + s).Size(kWidth, ComDialogPopup::EntryHeight).Color("#DDE3EA").Pivot({0.5f, 1});
    ui::Node title = ui::Text("Title_" + s, L(titleKey), 30).Size(400, ComDialogPopup::ListHeaderHeight).Anchor({0, 1})
                         .Pivot({0, 1}).Pos(20, 0).Align(engine::TextAnchor::MiddleLeft);
    ui::Node amount = ui::Text("AmountText_" + s, "0/0", 30).Size(200, ComDialogPopup::ListHeaderHeight).Anchor({1, 1})
                          .Pivot({1, 1}).Pos(-20, 0).Align(engine::TextAnchor::MiddleRight);
    // The empty notice is a sibling of the column, not a child, so the column's layout never
    // counts it as an entry. It takes the place right under the header.
    ui::Node empty = ui::Text("EmptyText_" + s, L("txt_phone_empty"), 28).Size(600, ComDialogPopup::EntryHeight)
                         .Anchor({0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -ComDialogPopup::ListHeaderHeight).Color("#7A8595");
    // Stretched over the whole background except for the header height at the top, the column
    // follows when the background is resized.
    ui::Node column = ui::Column("LayoutGroup_" + s).Anchors({0, 0}, {1, 1}).Pivot({0.5f, 1});
    column.rect()->SetOffsetMin({0, 0});
    column.rect()->SetOffsetMax({0, -ComDialogPopup::ListHeaderHeight});
    bg.Add(title).Add(amount).Add(empty).Add(column);
    return {bg, column, amount, empty};
}

// Builds the row and binds its timer text and button straight to the popup, so the caller only has
// to place the returned node.
ui::Node RefreshRow(ComDialogPopup* popup) {
    ui::Node text = ui::Text("RefreshText_Normal", "00:00", 34).Size(200, 60).Pos(-150, 0);
    ui::Node button = ui::Image("RefreshBtn_Normal").Size(300, 90).Pos(150, 0).Color("#2EA043")
                          .Add(ui::Text("Text", L("txt_phone_refresh"), 28));
    button.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RefreshBtn_Normal"; });
    ui::Node row = ui::Panel("RefreshRow").Size(kWidth - 40, ComDialogPopup::EntryHeight)
                       .Add(ui::Text("RefreshTip", L("txt_phone_refresh_tip"), 26).Size(600, 50).Pos(0, 70))
                       .Add(text)
                       .Add(button);
    popup->RefreshText_Normal.Reset(text.Get<engine::Text>());
    popup->RefreshBtn_Normal.Reset(button.Get<JubAdsBtnRv>());
    return row;
}

// The chat column lives in a clipped view between the reward bar and the options. It is anchored at the
// view's bottom and grows upwards, so the newest line stays in view once the column is taller than it.
ui::Node ChatPanel(ComDialogPopup* popup) {
    ui::Node name = ui::Text("NameText", "", 36).Size(500, kTopBar).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Pos(0, 0);
    // The name comes from ComDialogPopup's own constant, which keeps the reported click and the
    // popup's handling on one spelling.
    ui::Node back = WiredButton(popup, ComDialogPopup::BackBtn, "txt_phone_back").Size(150, 70).Anchor({0, 1}).Pos(90, -45);
    ui::Node rewards = ui::Row("TopRewardParent").Size(kWidth, 60).Spacing(16);
    // Centring keeps a short set of rewards in the middle of the full-width row.
    rewards.With<engine::HorizontalLayoutGroup>(
        [](engine::HorizontalLayoutGroup& g) { g.childAlignment = engine::TextAnchor::MiddleCenter; });
    // The bar waits above the screen's top and slides down under the header once the preview is done.
    ui::Node bar = ui::Panel("TopRewardBar").Size(kWidth, 70).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Add(rewards);
    // The resting offset is 192 - 90 - 5 = 97 above the top edge. Moving down by kRewardSlide
    // therefore ends at -95, five units past the header's height of 90.
    ui::Node barRoot = ui::Panel("TopRewardRoot").Anchor({0.5f, 1}).Pos(0, kRewardSlide - kTopBar - 5).Size(kWidth, 70).Add(bar);
    // The anchors measure the widest bubble (the column less the portrait's side) and the view's height.
    ui::Node top = ui::Panel("TopAnchor").Size(1, 1).Anchor({0, 1}).Pos(kSideMargin + kPortraitSide, -kViewTop);
    // On a panel 740 wide the top anchor is 14 + 130 = 144 from the left and this one 14 + 10 = 24
    // from the right, which leaves 572 between them for a bubble.
    ui::Node bottom = ui::Panel("BottomAnchor").Size(1, 1).Anchor({1, 0}).Pos(-kSideMargin - kBubbleMargin, kViewBottom);
    ui::Node lines = ui::Column("DialogRoot").Size(kWidth, 600).Anchor({0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 0);
    ui::Node view = ui::Panel("DialogView").Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0}).With<engine::RectMask2D>().Add(lines);
    // Insets of 340 from the bottom and 175 from the top; the mask on this node cuts off lines
    // that scroll past them.
    view.rect()->SetOffsetMin({0, kViewBottom});
    view.rect()->SetOffsetMax({0, -kViewTop});
    // The height is 340 - 10 = 330 and the base is at 5, so the options end at 335 and keep five
    // units clear of the chat view above.
    ui::Node select = ui::Column("SelectRoot").Size(kWidth, kViewBottom - 10).Anchor({0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 5)
                          .Spacing(10);
    ui::Node center = ui::Panel("TopCenter").Size(1, 1).Anchor({0.5f, 1}).Pos(0, -kTopBar);
    // Later children draw over earlier ones: the lines come first, so the reward bar, the options
    // and the header parts stay on top of them. The panel starts inactive, which leaves the lists
    // visible until a chat is opened.
    ui::Node panel = ui::Image("DialogPanel").Stretch().Color("#EEF1F5")
                         .Add(view).Add(barRoot).Add(select).Add(name).Add(back).Add(top).Add(bottom).Add(center)
                         .Active(false);
    popup->DialogPanel.Reset(panel.go());
    popup->DialogRoot.Reset(lines.rect());
    popup->NameText.Reset(name.Get<engine::Text>());
    popup->DialogBackBtns.emplace_back(back.go());
    popup->SelectRoot.Reset(select.go()->transform());
    popup->TopRewardParent.Reset(rewards.go()->transform());
    popup->TopAnchor.Reset(top.go()->transform());
    popup->BottomAnchor.Reset(bottom.go()->transform());
    popup->TopCenter.Reset(center.go()->transform());
    return panel;
}

// The component is added before the lists and the chat are built, because RefreshRow, ChatPanel
// and WiredButton all need the popup pointer to bind fields and clicks.
engine::GameObject* BuildPopup() {
    ui::Node root = ui::Panel("ComDialogPopup").Stretch();
    ui::Node bg = ui::Backdrop("Bg").Alpha(1.0f);
    // Raycasts are off on the group that becomes scaleParent, so the buttons inside take no input
    // until that group blocks raycasts again.
    ui::Node content = ui::Panel("Content").Stretch().Alpha(1.0f).BlocksRaycasts(false);
    root.Add(bg).Add(content);
    auto* popup = root.go()->AddComponent<ComDialogPopup>();
    popup->popupKey = "ComDialogPopup";
    popup->bgCanvas.Reset(bg.Get<engine::CanvasGroup>());
    popup->scaleParent.Reset(content.Get<engine::CanvasGroup>());
    popup->EmojiText = engine::Resources::Load<engine::TextAsset>(ComDialogPopup::EmojiXmlPath);
    popup->EmojiAtlas = engine::Resources::Load<engine::Texture2D>(ComDialogPopup::EmojiAtlasPath);

    ListParts story = ListBox("Story", "txt_phone_pinned");
    ListParts normal = ListBox("Normal", "txt_phone_orders");
    // The refresh row is a permanent child of this column beside the order entries, so code that
    // counts or clears the column's children has to allow for it.
    normal.column.Add(RefreshRow(popup));
    ui::Node lists = ui::Column("Lists").Anchors({0, 0}, {1, 1}).Pivot({0.5f, 1}).Spacing(10);
    lists.rect()->SetOffsetMin({0, 0});
    lists.rect()->SetOffsetMax({0, -kTopBar});
    lists.Add(story.bg).Add(normal.bg);
    ui::Node title = ui::Text("PhoneTitle", L("txt_phone_title"), 40).Size(400, kTopBar).Anchor({0.5f, 1}).Pivot({0.5f, 1});
    ui::Node close = WiredButton(popup, ComDialogPopup::CloseBtn, "txt_phone_close").Size(150, 70).Anchor({1, 1})
                         .Pos(-90, -45);
    // The stacking rests on this order. The chat panel is stretched over the whole content and
    // covers the title and lists, while the close button is added last and stays visible and
    // clickable over an open chat.
    content.Add(ui::Image("PhoneBg").Stretch().Color("#F7F9FB")).Add(title).Add(lists).Add(ChatPanel(popup)).Add(close);

    // The background's rect is bound for resizing and the column's layout group for the entries;
    // ui::Column is what supplies the VerticalLayoutGroup fetched here.
    popup->BgRect_Story.Reset(story.bg.rect());
    popup->LayoutGroup_Story.Reset(story.column.Get<engine::VerticalLayoutGroup>());
    popup->EmptyText_Story.Reset(story.empty.Get<engine::Text>());
    popup->AmountText_Story.Reset(story.amount.Get<engine::Text>());
    popup->BgRect_Normal.Reset(normal.bg.rect());
    popup->LayoutGroup_Normal.Reset(normal.column.Get<engine::VerticalLayoutGroup>());
    popup->EmptyText_Normal.Reset(normal.empty.Get<engine::Text>());
    popup->AmountText_Normal.Reset(normal.amount.Get<engine::Text>());
    return root.go();
}

// "YesBtn" and "NoBtn" both leave the chat; only the close control stays in it.
engine::GameObject* BuildLeavePopup(const char* name, const char* tipKey, const char* yesKey, const char* noKey) {
    // The name is used for the frame and as popupKey, so the ordinary and the story confirmation
    // stay distinct although they share this builder.
    auto parts = FrameUi::PopupFrame(name, 620, 460);
    auto* popup = parts.root.go()->AddComponent<JubConfirmPopup>();
    popup->popupKey = name;
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
    // The choices close their own popup only: the bus's close name would close the phone beneath too.
    auto choice = [popup](const char* button, const char* key, float x, float y, float width) {
        ui::Node b = FrameUi::GameButton(button, L(key)).Size(width, 90).Pos(x, y);
        // The choice is reported first and the popup closed afterwards, so whoever handles the
        // button name hears it before closing begins.
        b.Get<JubCommButtonView>()->WireClick(popup, [popup, n = std::string(button)] {
            popup->ClickChildBtn(n);
            popup->ClosePopup();
        });
        return b;
    };
    // The centres are 280 apart and each button is 250 wide, which leaves a gap of 30 between the
    // two choices.
    ui::Node yes = choice(JubConfirmPopup::YesBtn, yesKey, 140, -90, 250);
    ui::Node no = choice(JubConfirmPopup::NoBtn, noKey, -140, -90, 250);
    // Staying goes through the same path: its name is reported too, and only this popup closes.
    ui::Node stay = choice("StayBtn", "txt_phone_leave_stay", 0, -190, 300);
    ui::Node tips = ui::Text("TipsTxt", L(tipKey), 30).Size(540, 200).Pos(0, 80).Wrap();
    parts.content.Add(tips).Add(yes).Add(no).Add(stay);
    popup->TipsTxt.Reset(tips.Get<engine::Text>());
    // The label is looked up by child name, so this depends on GameButton calling its label
    // "Text".
    popup->OKBtnTxt.Reset(yes.Child("Text").Get<engine::Text>());
    popup->BackBtnTxt.Reset(no.Child("Text").Get<engine::Text>());
    return parts.root.go();
}

}  // namespace

void ComDialogPopup::RegisterTemplate() {
    // Registration only stores the builders under their paths; the nodes are made when a path is
    // loaded, so this has to run before the phone or a confirmation is opened.
    engine::Resources::RegisterTemplate(PrefabPath, BuildPopup);
    engine::Resources::RegisterTemplate(LeavePopupPath, [] {
        return BuildLeavePopup("ComDialogLeavePopup", "txt_phone_leave_tip", "txt_phone_leave_giveup",
                               "txt_phone_leave_later");
    });
    engine::Resources::RegisterTemplate(LeaveStoryPopupPath, [] {
        return BuildLeavePopup("ComDialogLeavePopup_Story", "txt_phone_leave_story_tip", "txt_phone_leave_ok",
                               "txt_phone_leave_later");
    });
    // A blank row of fixed height that takes up room in a column and draws nothing.
    engine::Resources::RegisterTemplate(LineEmptyPath, [] { return ui::Panel("ComDialogLineEmpty").Size(kWidth, 120).go(); });
}
