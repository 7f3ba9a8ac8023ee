/*
 * Runs the store window, one column of gift, gem and gold sections that slides to the chosen tab.
 * RegisterTemplate hands over a builder for the sections, packs and tab buttons; a tab click comes
 * back through ClickChildBtn to SelectTab, which recolours the tabs and moves the column. Show
 * must be called before the window exists, since ProcessStart reads the chosen tab once. Instance
 * keeps the window single, and StoredTime gives the packs their stored period ends.
 */
#include "game/progression/GameStorePopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/progression/GameStoreCashItem.h"
#include "game/progression/GameStoreGemItem.h"

engine::Ref<GameStorePopup> GameStorePopup::Instance;
int GameStorePopup::CurTabIndex = 0;

namespace {
// The lambda runs at static initialisation just to register the reset; the bool gives it something
// to initialise.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameStorePopup::Instance.Reset();
        GameStorePopup::CurTabIndex = 0;
    });
    return true;
}();

constexpr int kLayerOrder = 90;
constexpr const char* kTabOn = "Icons/btn_store_tab_on";
constexpr const char* kTabOff = "Icons/btn_store_tab_off";
constexpr const char* kTabLabels[] = {"txt_btn_store_tab_gift", "txt_btn_store_tab_gem", "txt_btn_store_tab_gold"};
// Matches the six rows of the gem table; a gem pack built beyond them would find no row and keep a
// reward of 0.
constexpr int kPackCount = 6;
constexpr int kPackColumns = 3;
}  // namespace

void GameStorePopup::Show(int pTab) {
    // Ignored while a store is open, because CurTabIndex then holds the tab on display.
    if (!Instance) CurTabIndex = pTab;
}

// Yesterday lies before the current time, so a pack that compares it with now sees a period that
// is over and refills. An unreadable text is logged and then overwritten, so the next read parses.
engine::DateTime GameStorePopup::StoredTime(const std::string& pKey) {
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    engine::DateTime at;
    if (engine::Prefs::HasKey(pKey) && engine::DateTime::TryParse(engine::Prefs::GetString(pKey), at)) return at;
    if (engine::Prefs::HasKey(pKey)) engine::LogWarning("GameStorePopup: 无法解析时间 " + pKey);
    engine::Prefs::SetString(pKey, yesterday.ToString());
    return yesterday;
}

// ---- Lifecycle ------------------------------------------------------------------------------------

void GameStorePopup::ProcessAwake() {
    // The early return also keeps a second store away from Instance and from the base class's
    // ProcessAwake.
    if (Instance && Instance.Identity() != this) {
        // A second store stays out of the way; destroying it also takes it off the open-popup list.
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        return;
    }
    Instance.Reset(this);
    JubPopupBase::ProcessAwake();
}

void GameStorePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    JubUiLayer::SetAsTopLayerByGroup(JubKeys::UiLayer_TopCenter, kLayerOrder);
    m_Raised = true;
    // Clamping turns -1 into 0 and 5 into 2. SelectTab writes CurTabIndex again right away, and a
    // move time of 0 opens the store at the tab without a slide.
    const int tab = std::clamp(CurTabIndex, 0, TabCount - 1);
    CurTabIndex = -1;
    SelectTab(tab, 0.0f);
}

void GameStorePopup::ClosePopup() {
    if (!handleBackEvent) return;
    // m_Raised makes a repeated close lower the layer once and not again.
    if (m_Raised) JubUiLayer::SetAsLowLayerByGroup(JubKeys::UiLayer_TopCenter);
    m_Raised = false;
    JubPopupBase::ClosePopup();
}

void GameStorePopup::DestroyPopup() {
    JubPopupBase::DestroyPopup();
    // The check matters for a rejected second store, whose destruction must not clear the
    // reference to the first.
    if (Instance.Identity() == this) Instance.Reset();
}

void GameStorePopup::ClickChildBtn(const std::string& pName) {
    for (int i = 0; i < TabCount; ++i)
        if (pName == TabButtons[i]) return SelectTab(i, TabMoveTime);
    JubPopupBase::ClickChildBtn(pName);
}

// ---- Tabs -----------------------------------------------------------------------------------------

void GameStorePopup::SelectTab(int pIndex, float pAnimTime) {
    CurTabIndex = pIndex;
    for (int i = 0; i < TabCount; ++i) {
        // Index 0 of TabSprites and TabColors is the look of the chosen tab, 1 that of the others.
        const size_t look = i == pIndex ? 0 : 1;
        if (static_cast<size_t>(i) < TabImages.size() && TabImages[i] && look < TabSprites.size())
            TabImages[i]->SetSprite(TabSprites[look]);
        if (static_cast<size_t>(i) < TabTexts.size() && TabTexts[i] && look < TabColors.size())
            TabTexts[i]->SetColor(TabColors[look]);
    }
    if (!PackRoot) return;
    if (PackScorll) {
        // Vertical dragging is off during the slide, since the scroll view and the tween would
        // both move PackRoot; OnComplete turns it on again.
        PackScorll->vertical = false;
        PackScorll->StopMovement();
    }
    // A quick second tab click ends the first slide; otherwise two tweens would pull y to
    // different heights.
    engine::Tween::Kill(PackRoot.Get());
    // Each offset is the total height of the sections above the tab's own: 0 for gift, 792 for
    // gem, 792 + 798 = 1590 for gold. Changing a section height in RegisterTemplate means changing
    // MovePosDic too. A tab without an entry goes to the top.
    const auto to = MovePosDic.find(pIndex);
    const float height = to == MovePosDic.end() ? 0.0f : to->second;
    engine::RectTransform* root = PackRoot.Get();
    engine::Ref<engine::ScrollRect> scroll = PackScorll;
    engine::Tween::To(
        root, [root] { return root->anchoredPosition().y; },
        [root](float y) { root->SetAnchoredPosition({root->anchoredPosition().x, y}); }, height, pAnimTime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([scroll] {
            if (scroll) scroll->vertical = true;
        });
}

void GameStorePopup::SetGridSize(engine::RectTransform* pRoot, int pCount) {
    if (!pRoot) return;
    auto* grid = pRoot->GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    float height = 0;
    if (pCount > 0) {
        // Rounds up in whole numbers: 7 cells in 3 columns give (7 - 1) / 3 + 1 = 3 rows, with one
        // gap fewer than rows. The max keeps a column count of 0 from dividing by zero.
        const int rows = (pCount - 1) / std::max(1, grid->constraintCount) + 1;
        height = rows * grid->cellSize.y + (rows - 1) * grid->spacing.y + grid->padding.top + grid->padding.bottom;
    }
    pRoot->SetSizeDelta({pRoot->sizeDelta().x, height});
}

// ---- Template -------------------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

ui::Node Section(const char* name, const char* titleKey, float height) {
    return ui::Panel(name).Size(720, height).Add(
        ui::Text("Title", GameLocalization::Get(titleKey), 34).Size(680, 56).Anchor({0.5f, 1.0f}).Pos(0, -34));
}

template <class Item>
ui::Node PackGrid(const char* name) {
    // Two rows of 330 and a gap of 20 fill the height of 680; three cells of 230 and two gaps of
    // 10 take 710 of the 720 width. Hung 80 below the top edge, the grid ends at 760, inside the
    // sections of 798 and 800.
    ui::Node grid = ui::Grid(name, {230, 330}, {10, 20}).Size(720, 680).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Pos(0, -80);
    grid.With<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
        g.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = kPackColumns;
        g.childAlignment = engine::TextAnchor::UpperCenter;
    });
    // The loop index becomes the pack's GldIndex, which its table row and storage keys depend on.
    for (int i = 0; i < kPackCount; ++i) grid.Add(Item::Build(i));
    return grid;
}

}  // namespace

void GameStorePopup::RegisterTemplate() {
    GameSprites::Icon(kTabOn, GameSprites::Shape::Square, "#386BB8");
    GameSprites::Icon(kTabOff, GameSprites::Shape::Square, "#9AA3AD");
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameStorePopup", 760, 1180);
        auto* popup = parts.root.go()->AddComponent<GameStorePopup>();
        popup->popupKey = "GameStorePopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // A scroll view measured at scale 0 would lose its content.
        popup->useScale = false;
        popup->TabSprites = {engine::Sprite::Load(kTabOn), engine::Sprite::Load(kTabOff)};
        popup->TabColors = {engine::Color::white(), engine::Color(0.2f, 0.2f, 0.2f)};

        parts.content.Add(ui::Text("TitleTxt", GameLocalization::Get("txt_store_title"), 40).Size(600, 60).Pos(0, 545));
        for (int i = 0; i < TabCount; ++i) {
            const char* name = TabButtons[i];
            ui::Node tab = FrameUi::LabelledButton(name, kTabLabels[i]).Size(220, 80).Pos(-235.0f + 235.0f * i, 455);
            tab.Get<JubCommButtonView>()->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
            parts.content.Add(tab);
            // Images and texts are pushed in tab order, because SelectTab uses the tab index to
            // find both.
            popup->TabImages.emplace_back(tab.Get<engine::Image>());
            popup->TabTexts.emplace_back(tab.Child("Text").Get<engine::Text>());
        }

        ui::Node gift = Section("GiftSection", "txt_store_tab_gift_title", 792)
                            .Add(ui::Text("GiftNone", GameLocalization::Get("txt_store_gift_none"), 28).Size(600, 200).Pos(0, 0));
        ui::Node gem = Section("GemSection", "txt_store_tab_gem_title", 798).Add(PackGrid<GameStoreGemItem>("GemGrid"));
        ui::Node gold = Section("GoldSection", "txt_store_tab_gold_title", 800).Add(PackGrid<GameStoreCashItem>("GoldGrid"));
        ui::Node packs = ui::Column("PackRoot").Fit(false, true).Add(gift).Add(gem).Add(gold);
        ui::Node scroll = ui::Scroll("PackScorll", packs).Size(720, 800).Pos(0, -20);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_task_close", BaseClosePop).Size(220, 80).Pos(0, -520);
        parts.content.Add(scroll).Add(close);
        popup->PackScorll.Reset(scroll.Get<engine::ScrollRect>());
        popup->PackRoot.Reset(packs.rect());
        return parts.root.go();
    });
}
