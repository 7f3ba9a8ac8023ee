/*
 * Shows the lottery boxes above a list of the owned parts, which can be filtered by tab and
 * category and picked for dissolving. ChangeTab rebuilds the category buttons, and
 * CreateRefitTypeUI then raises the category event; CreateGameLotteryUiItem is subscribed to that
 * event and refills the part list. The popup must therefore be subscribed before the first
 * ChangeTab, or the list stays empty. CurTab decides which groups are offered, and SetBtnState
 * switches between the normal and the selecting state. Each rebuild of the list returns to the
 * normal state.
 */
#include "game/progression/GameLotteryPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/lot/LotUi.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameDissolveAllTipsPopup.h"
#include "game/progression/GameDissolveTipsPopup.h"
#include "game/progression/GameLotteryBoxItem.h"
#include "game/progression/GameLotteryRefitUiCategory.h"
#include "game/progression/GameLotteryRewardPopup.h"
#include "game/progression/GameLotteryUiItem.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"
#include "game/state/ProgressionRows.h"

int GameLotteryPopup::NowGroup = GameLotteryRefitUiCategory::AllGroup;
engine::Ref<GameLotteryPopup> GameLotteryPopup::Instance;

namespace {

namespace ui = engine::ui;

// Static values outlive a single runtime of the engine, so a reset is registered that puts both
// back to their start values. The constant exists only to run the registration during static
// initialisation; its value is never read.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameLotteryPopup::NowGroup = GameLotteryRefitUiCategory::AllGroup;
        GameLotteryPopup::Instance.Reset();
    });
    return true;
}();

// The position is the tab number, here and in kTabLabels: 0 is the outlook tab and 1 the
// performance tab, as TabCategory expects.
constexpr const char* kTabBtns[] = {"BtnOutlook", "BtnPro"};
constexpr const char* kTabLabels[] = {"txt_btn_lottery_outlook", "txt_btn_lottery_pro"};

// References whose object is already gone are skipped, and the list ends up empty in every case,
// so it can be refilled directly afterwards.
template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& list) {
    for (auto& item : list)
        if (item) {
            // Out of the layout at once; the object goes at the end of the frame.
            item->gameObject()->SetActive(false);
            engine::Destroy(item->gameObject());
        }
    list.clear();
}

}  // namespace

// ---- Start and close ------------------------------------------------------------------------------

void GameLotteryPopup::ProcessStart() {
    Instance.Reset(this);
    // Comes before ChangeTab, which leads to the first part items being created.
    GameLotteryUiItem::RegisterIcons();
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    if (TextStar)
        TextStar->SetText(
            GameLocalization::Format("txt_lottery_grade_cap", GameLotteryUiItem::GradeLetter(level)));
    if (PoplarityTxt) PoplarityTxt->SetText(std::to_string(level));
    // The layer group is raised for as long as the popup is open; ClosePopup lowers it again.
    JubUiLayer::SetAsTopLayerByGroup(LayerGroup, LayerOrder);
    // The list scrolls once the panel has grown from nothing: a zero scale has no inverse to scroll by.
    if (CategoryUiScroll) CategoryUiScroll->SetEnabled(false);
    JubPopupBase::ProcessStart();
    // The flag keeps a second start from subscribing twice, which would build the part list twice
    // per event.
    if (!m_Subscribed) {
        JubEvents::LotteryRefitSelectCateAc.Add(this, &GameLotteryPopup::CreateGameLotteryUiItem);
        m_Subscribed = true;
    }
    // Takes effect only while CurTab is something other than 0, because ChangeTab ignores the tab
    // that is already open. The event it raises needs the subscription made just above.
    ChangeTab(0);
    for (const auto& box : GameData::Instance().AllGameLotteryTypeList) GameLotteryBoxItem::Create(BoxParent.Get(), box);
}

void GameLotteryPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (CategoryUiScroll) CategoryUiScroll->SetEnabled(true);
}

void GameLotteryPopup::ClosePopup() {
    // A refused close has to leave before the first change; otherwise the popup would stay open
    // without scrolling, on the low layer and deaf to the category buttons.
    if (!handleBackEvent) return;
    if (CategoryUiScroll) CategoryUiScroll->SetEnabled(false);
    JubUiLayer::SetAsLowLayerByGroup(LayerGroup);
    // Done at the start of the close, so category events raised while the popup is going away no
    // longer rebuild its list.
    Unsubscribe();
    JubPopupBase::ClosePopup();
}

// Covers a popup that is destroyed without having been closed, whose handler would otherwise stay
// registered for a dead object.
void GameLotteryPopup::DestroyPopup() {
    Unsubscribe();
    JubPopupBase::DestroyPopup();
}

// May be called any number of times: after ClosePopup has cleared the flag, the call from
// DestroyPopup removes nothing.
void GameLotteryPopup::Unsubscribe() {
    if (m_Subscribed) JubEvents::LotteryRefitSelectCateAc.Remove(this, &GameLotteryPopup::CreateGameLotteryUiItem);
    m_Subscribed = false;
}

// ---- Tabs and categories --------------------------------------------------------------------------

const char* GameLotteryPopup::TabCategory() const {
    // Any value other than 1 counts as the outlook tab.
    return CurTab == 1 ? JubKeys::RefitTabProp : JubKeys::RefitTabOutlook;
}

void GameLotteryPopup::ChangeTab(int Index) {
    // A tap on the open tab keeps the chosen category and the current selection, as nothing is
    // rebuilt.
    if (Index == CurTab) return;
    CurTab = Index;
    for (size_t i = 0; i < 2; ++i) {
        // Look 0 is the open tab and look 1 the other, for colours and sprites alike. With Index
        // 1, tab 0 gets look 1 and tab 1 gets look 0.
        const size_t look = static_cast<int>(i) == Index ? 0 : 1;
        // Each of the three lists is checked for its own length, so a tab without a text, icon or
        // plate is passed over.
        if (i < RefitTitleTxts.size() && RefitTitleTxts[i]) RefitTitleTxts[i]->SetColor(RefitTitleColors[look]);
        if (i < RefitTitleTypeIcon.size() && RefitTitleTypeIcon[i]) RefitTitleTypeIcon[i]->SetColor(RefitTitleColors[look]);
        if (i < RefitTitleBG.size() && RefitTitleBG[i]) RefitTitleBG[i]->SetSprite(RefitTitleBgSprite[look]);
    }
    CreateRefitTypeUI();
    SetBtnState(0);
}

void GameLotteryPopup::CreateRefitTypeUI() {
    DestroyAll(gameRefitUis);
    // The button for all groups goes in first, which makes it the front entry and so the category
    // a freshly opened tab starts with.
    if (auto* all = GameLotteryRefitUiCategory::Create(GameLotteryRefitUiCategory::AllGroup, CategoryTypeUIParent.Get()))
        gameRefitUis.emplace_back(all);
    // Held as a std::string so that the comparison with Tab goes by text and not by pointer.
    const std::string category = TabCategory();
    for (const auto& [group, parts] : GameData::Instance().PartDataGroupDic) {
        // The first part decides which tab a group belongs to; groups that are empty or start with
        // a null get no button.
        if (parts.empty() || !parts.front() || parts.front()->Tab != category) continue;
        if (auto* cate = GameLotteryRefitUiCategory::Create(group, CategoryTypeUIParent.Get())) gameRefitUis.emplace_back(cate);
    }
    // The list is refilled through the event and not by a direct call, so other subscribers learn
    // of the new category too. If the button for all groups could not be created, the first
    // remaining category is chosen.
    JubEvents::LotteryRefitSelectCateAc.Raise(gameRefitUis.empty() ? GameLotteryRefitUiCategory::AllGroup
                                                                   : gameRefitUis.front()->SelfGroup);
}

// ---- Part list ------------------------------------------------------------------------------------

std::vector<std::shared_ptr<PartData>> GameLotteryPopup::ListedParts(int pGroup) const {
    std::vector<std::shared_ptr<PartData>> out;
    const std::string category = TabCategory();
    // Sorts by grade inside one group only; the groups follow one another in dictionary order. A
    // group with grades 3 and 1 followed by one with grade 2 is listed as 1, 3, 2.
    auto addGroup = [&out](const RowList<PartData>& parts) {
        // A copy is sorted, so the shared game data keeps its order. Nulls are dropped while
        // copying because the comparison reads Star from both sides.
        RowList<PartData> sorted;
        for (const auto& part : parts)
            if (part) sorted.push_back(part);
        // Stable, so parts of the same grade stay in the order of the data and do not swap places
        // between rebuilds.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Star < b->Star; });
        // Parts of grade 0 and parts the player does not own are left out.
        for (const auto& part : sorted)
            if (part->Star != 0 && GameData::GetPartAmount(part->Id) > 0) out.push_back(part);
    };
    const auto& groups = GameData::Instance().PartDataGroupDic;
    if (pGroup == GameLotteryRefitUiCategory::AllGroup) {
        for (const auto& [group, parts] : groups)
            if (!parts.empty() && parts.front() && parts.front()->Tab == category) addGroup(parts);
    } else if (const auto* parts = groups.find(pGroup)) {
        // A single group is looked up by its key without checking its tab; an unknown key gives an
        // empty list.
        addGroup(*parts);
    }
    return out;
}

// Handles the category event. The group is kept in NowGroup, which is static and so stays readable
// without the popup.
void GameLotteryPopup::CreateGameLotteryUiItem(int pGroup) {
    NowGroup = pGroup;
    DestroyAll(GameLotteryUiItems);
    for (const auto& part : ListedParts(pGroup))
        if (auto* item = GameLotteryUiItem::Create(part, CategoryUiParent.Get())) GameLotteryUiItems.emplace_back(item);
    // Has to follow the creation of the items, since it also sets their selection state; it ends
    // any selection in progress.
    SetBtnState(0);
}

// Index 0 shows the normal buttons and index 1 the ones for selecting. The items are told as well,
// so buttons and items cannot disagree about the state.
void GameLotteryPopup::SetBtnState(int index) {
    for (size_t i = 0; i < BtnsState.size(); ++i)
        if (BtnsState[i]) BtnsState[i]->SetActive(static_cast<int>(i) == index);
    for (auto& item : GameLotteryUiItems)
        if (item) item->SetSelectState(index == 1);
}

// Reads the boxes from the children of BoxParent on each call, as the popup keeps no list of them.
// The pointers are not owning and hold only while the boxes exist.
std::vector<GameLotteryBoxItem*> GameLotteryPopup::BoxItems() const {
    std::vector<GameLotteryBoxItem*> out;
    if (!BoxParent) return out;
    for (engine::Transform* child : BoxParent->children())
        if (auto* box = child->gameObject()->GetComponent<GameLotteryBoxItem>()) out.push_back(box);
    return out;
}

// ---- Buttons --------------------------------------------------------------------------------------

void GameLotteryPopup::OpenDissolveAll(std::vector<std::shared_ptr<PartData>> parts) {
    auto* popup = JubDialogManager::CreatePopup<GameDissolveAllTipsPopup>(GameDissolveAllTipsPopup::PrefabPath);
    // The parts are set after CreatePopup has returned, so the popup cannot use them while it is
    // being created.
    if (popup) popup->PartDatas = std::move(parts);
}

void GameLotteryPopup::ClickChildBtn(const std::string& pName) {
    if (pName == kTabBtns[0]) {
        ChangeTab(0);
    } else if (pName == kTabBtns[1]) {
        ChangeTab(1);
    } else if (pName == "SelectBtn") {
        SetBtnState(1);
    } else if (pName == "SplitBtn") {
        // Collected before SetBtnState(0), which calls SetSelectState(false) on the same items the
        // choice is read from.
        std::vector<std::shared_ptr<PartData>> picked;
        for (auto& item : GameLotteryUiItems)
            if (item && item->IsSelect && item->SelfData) picked.push_back(item->SelfData);
        OpenDissolveAll(std::move(picked));
        SetBtnState(0);
    } else if (pName == "CancelBtn") {
        SetBtnState(0);
    } else if (pName == "AutoSplitBtn") {
        OpenDissolveAll({});
    } else {
        OnBtnClickEvent(pName);
    }
}

// ---- Template -------------------------------------------------------------------------------------

void GameLotteryPopup::RegisterTemplate() {
    // These templates are needed once the popup or its follow-up popups open. They come before the
    // check below, so they are registered even if this popup's own template already is.
    GameLotteryBoxItem::RegisterTemplate();
    GameLotteryRefitUiCategory::RegisterTemplate();
    GameLotteryUiItem::RegisterTemplate();
    GameLotteryRewardPopup::RegisterTemplate();
    GameDissolveTipsPopup::RegisterTemplate();
    GameDissolveAllTipsPopup::RegisterTemplate();
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    // Plates drawn once a runtime rather than with every copy of the template.
    GameSprites::Icon("_lottery/lottery_tab_on", GameSprites::Shape::Square, "#E8783C", 320);
    GameSprites::Icon("_lottery/lottery_tab_off", GameSprites::Shape::Square, "#5A606C", 320);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameLotteryPopup>("GameLotteryPopup", 740, 1240);
        ui::Node title = LotUi::Label("TitleTxt", GameLocalization::Get("txt_lottery_title"), 36, 0, 585);
        ui::Node level = ui::Image("PoplarityBg").Size(64, 64).Pos(-320, 585).Color("#E8508A")
                             .Add(ui::Text("PoplarityTxt", "", 30).Stretch().Color("#FFFFFF"));
        ui::Node header = LotUi::Label("TextStar", "", 24, 0, 535, 700);
        header.Get<engine::Text>()->SetSupportRichText(true);
        // Two boxes of width 330 and the gap of 20 take 680 of the 700.
        ui::Node boxes = ui::Row("BoxParent").Size(700, 250).Pos(0, 385).Spacing(20);
        parts.content.Add(title).Add(level).Add(header).Add(boxes);
        popup->PoplarityTxt.Reset(level.go()->GetComponentInChildren<engine::Text>());
        popup->TextStar.Reset(header.Get<engine::Text>());
        popup->BoxParent.Reset(boxes.rect());

        // The selected look comes first, matching the index used in ChangeTab.
        popup->RefitTitleBgSprite = {engine::Sprite::Load("_lottery/lottery_tab_on"),
                                     engine::Sprite::Load("_lottery/lottery_tab_off")};
        // Tab 0 is built first, so the positions in the three lists filled below equal the tab
        // numbers. At a width of 320, the tabs cover -330 to -10 and 10 to 330, which leaves a gap
        // of 20.
        for (int i = 0; i < 2; ++i) {
            ui::Node tab = LotUi::ChildButton(popup, kTabBtns[i], kTabLabels[i], i == 0 ? -170.0f : 170.0f, 205);
            tab.Size(320, 70).Color("#FFFFFF");
            ui::Node icon = ui::Image("TypeIcon").Size(36, 36).Pos(-130, 0).RaycastTarget(false)
                                .Sprite(engine::Format(GameLotteryRefitUiCategory::IconPath, i == 0 ? "Color" : "Engine"));
            tab.Add(icon);
            parts.content.Add(tab);
            popup->RefitTitleBG.emplace_back(tab.Get<engine::Image>());
            popup->RefitTitleTxts.emplace_back(tab.go()->GetComponentInChildren<engine::Text>());
            popup->RefitTitleTypeIcon.emplace_back(icon.Get<engine::Image>());
        }
        ui::Node cates = ui::Row("CategoryTypeUIParent").Size(700, 90).Pos(0, 115).Spacing(10);
        // Four cells fit in a row: 4 times 150 and 3 gaps of 16 make 648 of the scroll area's 680.
        ui::Node list = ui::Grid("CategoryUiParent", {150, 210}, {16, 16}).ChildAlignment(engine::TextAnchor::UpperCenter)
                            .Padding(0, 0, 8, 8);
        ui::Node scroll = ui::Scroll("CategoryUiScroll", list).Size(680, 540).Pos(0, -215);
        parts.content.Add(cates).Add(scroll);
        popup->CategoryTypeUIParent.Reset(cates.rect());
        popup->CategoryUiParent.Reset(list.rect());
        popup->CategoryUiScroll.Reset(scroll.Get<engine::ScrollRect>());

        ui::Node normal = ui::Panel("BtnsState_0").Size(700, 100).Pos(0, -545);
        normal.Add(LotUi::ChildButton(popup, "SelectBtn", "txt_btn_lottery_select", -235, 0).Size(210, 84))
            .Add(LotUi::ChildButton(popup, "AutoSplitBtn", "txt_btn_lottery_auto_split", 0, 0).Size(210, 84))
            .Add(LotUi::ChildButton(popup, CloseBtn, "txt_btn_task_close", 235, 0, JubPopupBase::BaseClosePop).Size(210, 84));
        // Lies on the same spot as the normal panel and therefore starts inactive, which matches
        // state 0.
        ui::Node select = ui::Panel("BtnsState_1").Size(700, 100).Pos(0, -545).Active(false);
        select.Add(LotUi::ChildButton(popup, "SplitBtn", "txt_btn_lottery_split", -130, 0).Size(230, 84))
            .Add(LotUi::ChildButton(popup, "CancelBtn", "txt_btn_lottery_cancel", 130, 0).Size(230, 84));
        parts.content.Add(normal).Add(select);
        // The order is the state index that SetBtnState compares with: normal first, selecting
        // second.
        popup->BtnsState = {engine::Ref<engine::GameObject>(normal.go()), engine::Ref<engine::GameObject>(select.go())};
        return parts.root.go();
    });
}
