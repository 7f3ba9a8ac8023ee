/*
 * Runs the task screen with its two tabs, daily tasks and achievements. ProcessStart opens the
 * daily tab, and SelectTab changes the look of the tabs and calls the chosen page's builder. A
 * flag for each page keeps it from being built again; SelectTab clears the achievement flag when
 * the claimable rows have been used up, so that list is sorted anew. Claimed achievements follow a
 * little later, through Update. The tab, page and list-parent vectors filled in RegisterTemplate
 * share one index order, 0 for daily and 1 for achievements.
 */
#include "game/progression/GameTaskSystemPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameAchievementItem.h"
#include "game/progression/GameTaskControl.h"
#include "game/progression/GameTaskDailyGroupItem.h"
#include "game/progression/GameTaskItem.h"
#include "game/progression/TaskUi.h"
#include "game/state/GameData.h"

int GameTaskSystemPopup::TabIndex = 0;
engine::Ref<GameTaskSystemPopup> GameTaskSystemPopup::Instance;

namespace {
// The bool exists only so that its initialiser runs during static initialisation and registers the
// reset. The reset puts both statics back to their starting values.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameTaskSystemPopup::TabIndex = 0;
        GameTaskSystemPopup::Instance.Reset();
    });
    return true;
}();

constexpr int kTabCount = 2;
// The position in this list is the tab index: ClickChildBtn compares a pressed name with each
// entry and selects the matching position.
constexpr const char* kTabBtnNames[kTabCount] = {"TabBtn_0", "TabBtn_1"};
constexpr const char* kTabLabelKeys[kTabCount] = {"txt_btn_task_tab_daily", "txt_btn_task_tab_achievement"};

// True for state 1, and also for an unclaimed row whose counter is already high enough although 1
// was not stored. State 0 with a count of 12 and a need of 10 gives true; state 2 gives false
// whatever the count.
bool AchievementStillClaimable(const GameAchievementGLD& row) {
    const int state = GameTaskControl::AchievementState(row);
    return state == 1 || (state != 2 && GameTaskControl::GetAchievementNum(row.Type) >= row.NeedCount);
}

// Collects the T components of the direct children in sibling order, which is the order on screen.
// A missing parent gives an empty list.
template <class T>
std::vector<T*> ChildrenWith(const engine::Ref<engine::Transform>& parent) {
    std::vector<T*> out;
    if (!parent) return out;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* go = parent->GetChild(i)->gameObject();
        // A destroyed row can still be listed under its parent for a while, so rows that
        // DestroyChildren has just dropped are left out.
        if (go->PendingDestroy()) continue;
        if (auto* item = go->GetComponent<T>()) out.push_back(item);
    }
    return out;
}

void DestroyChildren(const engine::Ref<engine::Transform>& parent) {
    if (!parent) return;
    // Goes from the last child to the first, so the remaining indices stay valid if a child leaves
    // the parent at once. Deactivating each one first hides it even while its destruction is
    // pending.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        auto* go = parent->GetChild(i)->gameObject();
        go->SetActive(false);
        engine::Destroy(go);
    }
}
}  // namespace

// ---- Open and close -------------------------------------------------------------------------------

void GameTaskSystemPopup::ProcessStart() {
    Instance.Reset(this);
    // Raises the popup's layer group; ClosePopup lowers it again, so the two calls belong
    // together.
    JubUiLayer::SetAsTopLayerByGroup(LayerGroup, LayerOrder);
    JubPopupBase::ProcessStart();
    SelectTab(0);
    GameTaskControl::UpdateDailyTaskTimeAc.Raise();
    JubAnalysisManager::SendEvent("Task_popup_show");
}

void GameTaskSystemPopup::ClosePopup() {
    JubUiLayer::SetAsLowLayerByGroup(LayerGroup);
    JubPopupBase::ClosePopup();
    // Claims change stored states while the popup is open, and this announces it on closing.
    GameTaskControl::UpdateTaskStateAc.Raise();
    JubAnalysisManager::SendEvent("Task_popup_close");
}

void GameTaskSystemPopup::ClickChildBtn(const std::string& pName) {
    if (pName == CloseBtn) ClosePopup();
    for (int i = 0; i < kTabCount; ++i)
        if (pName == kTabBtnNames[i]) SelectTab(i);
}

// ---- Tabs -----------------------------------------------------------------------------------------

void GameTaskSystemPopup::SelectTab(int pIndex) {
    // Pressing the tab already open does nothing, so it sends no tab event and rebuilds no page.
    if (pIndex == m_CurTab) return;
    m_CurTab = pIndex;
    TabIndex = pIndex;
    for (int i = 0; i < kTabCount; ++i) {
        // Look 0 is the selected tab and 1 the other; it indexes both TabTextColors and
        // TabBgSprites.
        const size_t look = i == pIndex ? 0 : 1;
        const auto idx = static_cast<size_t>(i);
        if (look < TabTextColors.size()) {
            if (idx < TabTexts.size() && TabTexts[idx]) TabTexts[idx]->SetColor(TabTextColors[look]);
            if (idx < TabIcons.size() && TabIcons[idx]) TabIcons[idx]->SetColor(TabTextColors[look]);
        }
        if (idx < TabUiParents.size() && TabUiParents[idx]) TabUiParents[idx]->SetActive(i == pIndex);
        if (idx < TabBtns.size() && TabBtns[idx]) {
            if (look < TabBgSprites.size()) TabBtns[idx]->SetSprite(TabBgSprites[look]);
            // Comes out the same for both buttons: with tab 0 selected, 0 == 0 and 1 != 0 turn
            // both by 180 degrees, and with tab 1 selected neither is turned.
            const bool turned = i == 0 ? i == pIndex : i != pIndex;
            TabBtns[idx]->transform()->SetLocalEulerAngles({0, turned ? 180.0f : 0.0f, 0});
        }
    }
    if (pIndex == 1) {
        // Rebuilds the achievement page when the last visit to the daily tab found something
        // claimable but none of the rows listed as claimable still is. That covers rows claimed
        // since, and an achievement reached after the page was built, because none_of is true for
        // an empty list. While one listed row can still be claimed, the page stays as it is.
        if (m_AchievementInited && IsAchiPoint &&
            std::none_of(CanClickRewardList.begin(), CanClickRewardList.end(), [](const auto& item) {
                return item && item->SelfGld && AchievementStillClaimable(*item->SelfGld);
            }))
            m_AchievementInited = false;
        InitAchievementPage();
        // Opening the page hides the dot even if rewards are left. IsAchiPoint keeps its value for
        // the check above until the daily tab is selected again.
        if (AchiTaskPoint) AchiTaskPoint->SetActive(false);
        return;
    }
    InitDailyPage();
    IsAchiPoint = GameTaskControl::AnyAchievementClaimable();
    if (AchiTaskPoint) AchiTaskPoint->SetActive(IsAchiPoint);
}

// ---- Daily page -----------------------------------------------------------------------------------

void GameTaskSystemPopup::InitDailyPage() {
    // Sent before the guard, so each selection of the tab is reported, not just the one that
    // builds the page.
    JubAnalysisManager::SendEvent("Task_daily_tab_tap");
    if (m_TaskInited || ItemParents.empty()) return;
    m_TaskInited = true;
    DestroyChildren(ItemParents[0]);
    TaskItemList.clear();
    for (const auto& row : GameData::Instance().AllGameTaskList) {
        GameTaskItem* item = GameTaskItem::Create(ItemParents[0].Get(), row);
        if (!item) continue;
        TaskItemList.emplace_back(item);
        // With the loop below this gives the order claimable, running, claimed, claimed after a
        // video. Rows A to D in states 0, 2, 1 and 3 end up as C, A, B, D. Running rows come out
        // in reverse table order, since each new one goes in front of the last.
        if (item->State() == 0) item->transform()->SetAsFirstSibling();
    }
    for (auto& item : TaskItemList) {
        if (!item) continue;
        if (item->State() == 3) item->transform()->SetAsLastSibling();
        if (item->State() == 1) item->transform()->SetAsFirstSibling();
    }
    // Must follow the creation of the rows: their InitUI may just have stored state 1 for finished
    // tasks, and the bonus counts those states.
    if (groupItem) groupItem->InitUIState();
}

// Reads the children rather than TaskItemList, so the result follows the order on screen and not
// the table.
std::vector<GameTaskItem*> GameTaskSystemPopup::ShownTaskItems() const {
    return ItemParents.empty() ? std::vector<GameTaskItem*>{} : ChildrenWith<GameTaskItem>(ItemParents[0]);
}

// ---- Achievement page -----------------------------------------------------------------------------

void GameTaskSystemPopup::InitAchievementPage() {
    JubAnalysisManager::SendEvent("Task_achievement_tab_tap");
    if (m_AchievementInited || ItemParents.size() < 2) return;
    m_AchievementInited = true;
    DestroyChildren(ItemParents[1]);
    ShowAchievementProgress();

    CanClickRewardList.clear();
    std::vector<std::shared_ptr<GameAchievementGLD>> rest;
    for (const auto& row : GameData::Instance().AllGameAchievementGLDList) {
        // Claimed rows are left for CreateClaimedAchievements, which puts them after all others.
        if (!row || GameTaskControl::AchievementState(*row) == 2) continue;
        if (AchievementStillClaimable(*row)) {
            if (auto* item = GameAchievementItem::Create(ItemParents[1].Get(), row)) CanClickRewardList.emplace_back(item);
        } else {
            rest.push_back(row);
        }
    }
    // Each line shows its next step before its later ones.
    while (!rest.empty()) {
        // Each pass takes at most one row of each type, the first left in table order. With A1, A2
        // and B1 the first pass gives A1 and B1, the second A2. Each row's type must be in
        // kAllAchievementTypes, because a row of another type would never leave the list and the
        // loop would not end.
        for (GameAchievementType type : kAllAchievementTypes) {
            auto it = std::find_if(rest.begin(), rest.end(), [type](const auto& r) { return r->Type == type; });
            if (it == rest.end()) continue;
            GameAchievementItem::Create(ItemParents[1].Get(), *it);
            rest.erase(it);
        }
    }
    // Restarts the countdown for the claimed rows. A rebuild has just emptied the list, so they
    // have to be added again.
    m_ClaimedListFrames = 1;
}

void GameTaskSystemPopup::Update() {
    if (m_ClaimedListFrames < 0) return;
    // From 1, the first Update lowers the counter to 0 and returns; the second lowers it to -1 and
    // creates the rows. The negative value then stops later frames from adding them again.
    if (m_ClaimedListFrames-- > 0) return;
    CreateClaimedAchievements();
}

void GameTaskSystemPopup::CreateClaimedAchievements() {
    if (ItemParents.size() < 2) return;
    for (const auto& row : GameData::Instance().AllGameAchievementGLDList)
        if (row && GameTaskControl::AchievementState(*row) == 2) GameAchievementItem::Create(ItemParents[1].Get(), row);
}

void GameTaskSystemPopup::ShowAchievementProgress() {
    const auto& rows = GameData::Instance().AllGameAchievementGLDList;
    // A reached counter counts as done even while the stored state is still 0, so the bar doesn't
    // wait for a claim.
    const int done = static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& r) {
        return r && (GameTaskControl::AchievementState(*r) != 0 || GameTaskControl::GetAchievementNum(r->Type) >= r->NeedCount);
    }));
    const int total = static_cast<int>(rows.size());
    if (AchievementPreagressText) AchievementPreagressText->SetText(engine::Format("{0} / {1}", done, total));
    // 3 of 12 fills the bar to 0.25; an empty table gives 0 instead of a division by zero.
    if (AchievementProgress) AchievementProgress->SetFillAmount(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
}

std::vector<GameAchievementItem*> GameTaskSystemPopup::ShownAchievementItems() const {
    return ItemParents.size() < 2 ? std::vector<GameAchievementItem*>{} : ChildrenWith<GameAchievementItem>(ItemParents[1]);
}

// ---- Template -------------------------------------------------------------------------------------

void GameTaskSystemPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // The page builders create their rows from these two templates, so they are registered along
    // with the popup.
    GameTaskItem::RegisterTemplate();
    GameAchievementItem::RegisterTemplate();
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameTaskSystemPopup", 740, 1240);
        auto* popup = parts.root.go()->AddComponent<GameTaskSystemPopup>();
        popup->popupKey = "GameTaskSystemPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // Selected look first, the other second, as SelectTab expects; the text colours below keep
        // the same order.
        popup->TabBgSprites = {engine::Sprite::Generate("task_tab_on", 300, 90, {232, 120, 60, 255}),
                               engine::Sprite::Generate("task_tab_off", 300, 90, {120, 120, 120, 255})};
        popup->TabTextColors = {engine::Color::white(), engine::Color(0.85f, 0.85f, 0.85f, 1.0f)};
        // Adds the button, icon, text and page of a tab in the same pass, which keeps their
        // indices equal across the lists.
        for (int i = 0; i < kTabCount; ++i) {
            ui::Node tab = FrameUi::LabelledButton(kTabBtnNames[i], kTabLabelKeys[i]).Size(300, 80).Pos(i == 0 ? -160.0f : 160.0f, 560);
            tab.Get<JubCommButtonView>()->WireClick(popup, [popup, i] { popup->ClickChildBtn(kTabBtnNames[i]); });
            ui::Node icon = ui::Image("TabIcon").Size(40, 40).Pos(-120, 0).RaycastTarget(false);
            tab.Add(icon);
            parts.content.Add(tab);
            popup->TabBtns.emplace_back(tab.Get<engine::Image>());
            popup->TabIcons.emplace_back(icon.Get<engine::Image>());
            popup->TabTexts.emplace_back(tab.go()->GetComponentInChildren<engine::Text>());
            // Pages start hidden, and SelectTab turns on the chosen one.
            ui::Node page = ui::Panel("TabPage_" + std::to_string(i)).Size(720, 1000).Pos(0, 0).Active(false);
            parts.content.Add(page);
            popup->TabUiParents.emplace_back(page.go());
        }
        // Takes no raycasts, so a press on the dot can reach the tab button beneath it.
        ui::Node dot = ui::Image("AchiTaskPoint").Size(24, 24).Pos(290, 590).Color("#E63333").RaycastTarget(false).Active(false);
        parts.content.Add(dot);
        popup->AchiTaskPoint.Reset(dot.go());

        ui::Node daily(popup->TabUiParents[0].Get());
        ui::Node dailyList = ui::Column("DailyItemParent").Size(TaskUi::RowWidth, 830).Pos(0, 70).Spacing(8);
        ui::Node group = GameTaskDailyGroupItem::Build();
        group.Pos(0, -430);
        daily.Add(dailyList).Add(group);
        popup->groupItem.Reset(group.Get<GameTaskDailyGroupItem>());

        ui::Node achi(popup->TabUiParents[1].Get());
        ui::Node fill = ui::Image("AchievementProgress").Size(600, 24).Color("#E8783C");
        // ShowAchievementProgress sets a fill amount, which takes effect on an image of the Filled
        // type.
        fill.Get<engine::Image>()->SetType(engine::Image::Type::Filled);
        ui::Node bar = ui::Image("AchievementBar").Size(600, 24).Pos(0, 490).Color("#D8D2C4").Add(fill);
        ui::Node barTxt = ui::Text("AchievementPreagressText", "", 26).Size(200, 30).Pos(0, 460);
        ui::Node achiList = ui::Column("AchievementItemParent").Spacing(8).Fit(false, true);
        achiList.rect()->SetSizeDelta({TaskUi::RowWidth, 780});
        ui::Node scroll = ui::Scroll("AchievementScroll", achiList).Size(TaskUi::RowWidth, 860).Pos(0, 10);
        achi.Add(bar).Add(barTxt).Add(scroll);
        popup->AchievementProgress.Reset(fill.Get<engine::Image>());
        popup->AchievementPreagressText.Reset(barTxt.Get<engine::Text>());
        // The order matters: InitDailyPage uses entry 0 and the achievement code entry 1.
        popup->ItemParents = {engine::Ref<engine::Transform>(dailyList.rect()), engine::Ref<engine::Transform>(achiList.rect())};

        ui::Node close = FrameUi::LabelledButton(CloseBtn, "txt_btn_task_close").Size(220, 80).Pos(0, -560);
        close.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(CloseBtn); });
        parts.content.Add(close);
        return parts.root.go();
    });
}
