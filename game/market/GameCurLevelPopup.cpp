/*
 * Runs the market-level map and the stamina that entering a level costs. ProcessStart collects the
 * level buttons, binds their clicks, hangs a state item under those that have a market row, then
 * sizes the list and centres the selected level. A click passes the unlock and stamina checks in
 * ClickBtn, which stores the choice, enters the buy scene, spends a point and closes the map. The
 * stamina methods are static and work on stored values, so they need no open map; Update polls the
 * refill while the map is up.
 */
#include "game/market/GameCurLevelPopup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/market/GameCurLevelBtn.h"
#include "game/market/GameCurStateItem.h"
#include "game/market/GameCurVITAddPopup.h"
#include "game/progression/GameLotteryPopup.h"
#include "game/progression/GamePictorialPopup.h"
#include "game/state/GameData.h"

engine::Ref<GameCurLevelPopup> GameCurLevelPopup::Instance;
engine::Event<> GameCurLevelPopup::SetScrollViewSizeAc;
bool GameCurLevelPopup::OpenMap = false;

namespace {
// The constant exists for its initialiser, which registers the reset at start-up. The statics
// outlive a popup, so the reset drops the old instance, its listeners and the map flag together.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCurLevelPopup::OpenMap = false;
        GameCurLevelPopup::Instance.Reset();
        GameCurLevelPopup::SetScrollViewSizeAc.Clear();
    });
    return true;
}();

constexpr StoredDate kVITTimer{"CurLevelVITTimer_RefreshTimerKey"};
constexpr const char* kTopGroup = "TopCenter";
constexpr int kTopOrder = 90;
constexpr float kTipHeight = 300;
constexpr float kFitTime = 0.5f;
constexpr float kFitMargin = 100;
constexpr const char* kNoVIT = "txt_tip_no_vit";
// Level buttons stand bottom up: level 1 lowest, as a map is climbed.
constexpr float kButtonWidth = 640;
constexpr float kButtonHeight = 210;
constexpr float kFirstButtonY = 130;
constexpr float kButtonStep = 230;
}  // namespace

// ---- Stamina ----------------------------------------------------------------------------------------------

engine::DateTime GameCurLevelPopup::CurLevelVITTimer() {
    // The fallback lies a day or more back, so with stamina below the maximum the next RefreshVIT
    // finds hundreds of points due and fills it to 10.
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    engine::DateTime value;
    if (kVITTimer.Exists() && engine::DateTime::TryParse(engine::Prefs::GetString(kVITTimer.key), value)) return value;
    // Reached only when a stored text exists but does not parse. The fallback then overwrites it,
    // so the error is not logged again on the next frame.
    if (kVITTimer.Exists()) engine::LogError("GameCurLevelPopup -> 体力刷新时间无法解析: " + engine::Prefs::GetString(kVITTimer.key));
    kVITTimer.Set(yesterday);
    return yesterday;
}

void GameCurLevelPopup::SetCurLevelVITTimer(engine::DateTime value) { kVITTimer.Set(value); }

bool GameCurLevelPopup::RefreshVIT() {
    const int count = CurLevelVITCount.Get();
    // At 10 or above nothing refills and the timer is left untouched; bought points above the
    // maximum are therefore not cut back by the min below.
    if (count > CurLevelVITMaxCount - 1) return false;
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime timer = CurLevelVITTimer();
    if (!(timer < now)) return false;
    const int minutes = static_cast<int>((now - timer).TotalMinutes());
    // The timer marks when a point falls due, so passing it is worth one point, plus one for each
    // further full 3 minutes. With the timer 7 minutes ago: 7 / 3 + 1 = 3 points.
    const int add = minutes / CurLevelVITRefrushTimer + 1;
    engine::LogError(engine::Format("刷新数量：{0}", add));
    CurLevelVITCount.Set(std::min(count + add, CurLevelVITMaxCount));
    // Keeps the part of the interval already waited. In the 7-minute case 7 % 3 = 1 minute has
    // run, so the next point is due in 2 minutes, not 3.
    SetCurLevelVITTimer(now.AddMinutes(CurLevelVITRefrushTimer - minutes % CurLevelVITRefrushTimer));
    return true;
}

void GameCurLevelPopup::SpendVIT() {
    const int count = CurLevelVITCount.Get();
    // The timer stands still while stamina is full, so it may be long past; without the restart
    // the next refresh would hand the spent point straight back. Below 10 the clock is already
    // running and must not be pushed on. Above 10, say 12 to 11, no refill is due, and the restart
    // comes later, on the step from 10 to 9.
    if (count == CurLevelVITMaxCount) SetCurLevelVITTimer(engine::Clock::Now().AddMinutes(CurLevelVITRefrushTimer));
    CurLevelVITCount.Set(count - 1);
}

// ---- The map -----------------------------------------------------------------------------------------------

void GameCurLevelPopup::ProcessAwake() {
    JubPopupBase::ProcessAwake();
    Instance.Reset(this);
}

void GameCurLevelPopup::DestroyPopup() {
    JubPopupBase::DestroyPopup();
    // Clears the pointer only if it still names this popup, so a map that has since registered
    // itself keeps its place.
    if (Instance.Identity() == this) Instance.Reset();
}

void GameCurLevelPopup::ProcessStart() {
    SetScrollViewSizeAc.Add(this, &GameCurLevelPopup::SetScrollViewSize);
    subscribed_ = true;
    // Must be read before SetScrollViewSize runs: the template's full size is the upper limit and
    // the fixed width for later resizing.
    if (scrollView) MaxVec = scrollView->sizeDelta();
    engine::LogError(engine::Format("GameCurLevelPopup -> MaxVec: {0}, {1}", MaxVec.x, MaxVec.y));
    JubUiLayer::SetAsTopLayerByGroup(kTopGroup, kTopOrder);
    JubPopupBase::ProcessStart();

    levelButtons.clear();
    // Inactive buttons are collected too. A button's place in this vector is its 0-based level
    // index, which the clicks, the sizing and the centring rely on.
    if (scrollView)
        for (auto* button : scrollView->gameObject()->GetComponentsInChildren<GameCurLevelBtn>(true)) levelButtons.emplace_back(button);
    const auto& markets = GameData::Instance().AllCarMarketGLDDic;
    for (size_t a = 0; a < levelButtons.size(); ++a) {
        GameCurLevelBtn* button = levelButtons[a].Get();
        const int index = static_cast<int>(a);
        button->InitUI(index + 1);
        button->handleEvent = true;
        // The index is captured by value, so each button keeps its own level after the loop has
        // moved on.
        button->targetEvent.Add(
            this, [this, index] { ClickBtn(index); }, this);
        // Market rows are keyed from 1 while buttons count from 0, so button 0 takes row 1.
        // Buttons beyond the rows get no state item.
        if (a < markets.size())
            if (auto row = markets.get(index + 1)) GameCurStateItem::Create(button->transform(), row);
    }
    SetScrollViewSize();
    InitUI();
    UpDateCurVITUI();
}

void GameCurLevelPopup::ClosePopup() {
    // While back handling is off, the close is ignored as a whole: layer, flag and subscription
    // stay as they are.
    if (!handleBackEvent) return;
    JubUiLayer::SetAsLowLayerByGroup(kTopGroup);
    JubPopupBase::ClosePopup();
    OpenMap = false;
    // The event is static and outlives the popup, so the listener has to be taken off; the flag
    // keeps a repeated close from removing it twice.
    if (subscribed_) {
        SetScrollViewSizeAc.Remove(this, &GameCurLevelPopup::SetScrollViewSize);
        subscribed_ = false;
    }
}

void GameCurLevelPopup::Update() {
    // The label is rewritten only on frames that added points; the other changes to the count made
    // here refresh it themselves or close the map.
    if (RefreshVIT()) UpDateCurVITUI();
}

void GameCurLevelPopup::TweenHeight(float to) {
    if (!scrollView) return;
    engine::Ref<engine::RectTransform> view = scrollView;
    const float width = MaxVec.x;
    // Starts from the present height, so a resize during an earlier one does not jump. The
    // callback holds its own reference and checks it, since the view may be gone before the tween
    // ends.
    engine::Tween::Value(this, view->sizeDelta().y, to, kFitTime, [view, width](float h) {
        if (view) view->SetSizeDelta({width, h});
    });
}

void GameCurLevelPopup::SetScrollViewSize() {
    if (!scrollView) return;
    const int u = GameUnLockCurLevel.Get();
    const int n = static_cast<int>(levelButtons.size());
    // With every button unlocked, or no buttons at all, the full size is set at once without a
    // tween.
    if (u >= n) {
        scrollView->SetSizeDelta(MaxVec);
        engine::LogError(engine::Format("GameCurLevelPopup -> SetScrollViewSize: {0}, {1}", MaxVec.x, MaxVec.y));
        return;
    }
    // The unlocked count u is also the index of the first locked button, so u + 1 is the one after
    // it. With u = 1 that is button 2 at y = 130 + 2 * 230 = 590, giving a height of 690. The list
    // thus ends shortly above the second locked level.
    if (u + 1 < n && levelButtons[static_cast<size_t>(u + 1)])
        TweenHeight(levelButtons[static_cast<size_t>(u + 1)]->transform()->localPosition().y + kFitMargin);
    // Covers u = n - 1, where there is no button u + 1 to measure: the last locked level is next,
    // so the list opens to its full height.
    if (u >= n - 1) TweenHeight(MaxVec.y);
}

void GameCurLevelPopup::InitUI() {
    // A negative selection, such as the -1 SelectCur stores for a typed 0, becomes the first level
    // before it is turned into an unsigned index.
    if (lastSelectLevel.Get() < 0) lastSelectLevel.Set(0);
    if (!scrollView || levelButtons.empty()) return;
    if (scrollRect) scrollRect->vertical = false;
    const size_t pos = static_cast<size_t>(lastSelectLevel.Get());
    // A selection past the last button centres on the last one.
    cuuentbutton = pos < levelButtons.size() ? levelButtons[pos] : levelButtons.back();
    // Positions in the scroll view's space, taken from local positions: the popup grows in from scale 0.
    const float viewY = scrollView->localPosition().y;
    const float buttonY = viewY + cuuentbutton->transform()->localPosition().y;
    // The view's own position cancels out, leaving minus the button's local y. For level 3 at 590
    // the list's anchor goes to -590, which brings that button to the middle.
    const float y = viewY - buttonY;
    engine::LogError(engine::Format("GameCurLevelPopup -> InitUI: {0} {1} new:{2}", viewY, buttonY, y));
    const glm::vec2 anchored = scrollView->anchoredPosition();
    if (y != anchored.y) scrollView->SetAnchoredPosition({anchored.x, y});
    if (scrollRect) scrollRect->vertical = true;
}

void GameCurLevelPopup::SelectCur() {
    const std::string typed = levelInput ? levelInput->text() : std::string();
    int level = 0;
    // Text that is no whole number leaves the selection as it is.
    if (!engine::TryParseInt(typed, level)) {
        engine::LogError("GameCurLevelPopup -> SelectCur: 不是关卡数字 " + typed);
        return;
    }
    // Players type levels from 1, the stored selection counts from 0: typing 4 stores 3.
    lastSelectLevel.Set(level - 1);
    InitUI();
}

void GameCurLevelPopup::UpDateCurVITUI() {
    if (CurVITtxt) CurVITtxt->SetText(engine::Format("{0}/{1}", CurLevelVITCount.Get(), CurLevelVITMaxCount));
}

void GameCurLevelPopup::ClickBtn(int index) {
    engine::LogError(engine::Format("GameCurLevelPopup -> ClickBtn: {0}", index));
    // Levels 1 to the unlocked count are open, so with a count of 3 the indices 0 to 2 pass.
    if (index >= GameUnLockCurLevel.Get()) return;
    if (!HasVIT()) {
        JubTipMessage::Show(GameLocalization::Get(kNoVIT), "", kTipHeight);
        return;
    }
    // Stored ahead of the scene change, because the market takes its current level from this
    // value.
    lastSelectLevel.Set(index);
    GameManager::EnterScene(SceneId::BuyScene);
    SpendVIT();
    ClosePopup();
    // Has to follow ClosePopup, which clears the flag.
    OpenMap = true;
}

void GameCurLevelPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "AddVITBtn") {
        engine::StartRoutine(this, AddVITPopup());
    } else if (pName == "RefitLotteryBtn") {
        JubDialogManager::CreateNewDialog(GameLotteryPopup::PrefabPath);
    } else if (pName == "PictorialBtn") {
        JubDialogManager::CreateNewDialog(GamePictorialPopup::PrefabPath);
    } else if (pName == "SelectCurBtn") {
        SelectCur();
    }
}

engine::Routine GameCurLevelPopup::AddVITPopup() {
    // One purchase popup at a time: further presses return here until the running routine clears
    // the flag at its end.
    if (ClickAddVIT) co_return;
    ClickAddVIT = true;
    // Shared between the routine and the callback, so the answer has somewhere to go even if one
    // of them ends first.
    auto bought = std::make_shared<bool>(false);
    engine::Ref<GameCurVITAddPopup> popup(JubDialogManager::CreatePopup<GameCurVITAddPopup>(VITAddPopupPath));
    if (popup) popup->CurAddVITAc.Add(this, [bought](bool value) { *bought = value; }, this);
    while (popup) co_await engine::NextFrame();
    if (*bought) {
        // Added once the popup is gone, and without a cap: 8 points become 13. If the popup could
        // not be created, the wait is skipped and nothing is added.
        CurLevelVITCount.Add(CurLevelVITRVCount);
        UpDateCurVITUI();
    }
    ClickAddVIT = false;
}

void GameCurLevelPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCurLevelPopup", 720, 1300);
        auto* popup = parts.root.go()->AddComponent<GameCurLevelPopup>();
        popup->popupKey = "GameCurLevelPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // The map's own buttons report only to the map: the lot and the market scene answer some of these
        // names on the bus too, and one tap opens one popup.
        auto wire = [popup](ui::Node button, const char* name) {
            auto* view = button.Get<JubCommButtonView>();
            view->handleNameSignal = false;
            view->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
            return button;
        };
        ui::Node title = ui::Text("TitleTxt", GameLocalization::Get("txt_title_market_map"), 40).Size(400, 60).Pos(-120, 590);
        ui::Node vit = ui::Text("CurVITtxt", "", 34).Size(160, 50).Pos(170, 590);
        ui::Node addVit = wire(FrameUi::GameButton("AddVITBtn", "+").Size(70, 60).Pos(290, 590), "AddVITBtn");

        // Sized by SetScrollViewSize, not by its children.
        ui::Node content = ui::Panel("scrollView").Fit(false, false);
        for (int a = 0; a < LevelButtonCount; ++a) {
            ui::Node caption = ui::Text("CurLevelText", "", 28).Size(200, 40).Pos(0, 80);
            ui::Node button = ui::Image(engine::Format("LevelBtn_{0}", a + 1)).Size(kButtonWidth, kButtonHeight).Color("#3B4A5A");
            // Anchored to the bottom edge, so changing the list's height does not move the
            // buttons. Level 1 stands at 130, level 2 at 360, level 6 at 1280.
            button.Anchor({0.5f, 0.0f}).Pos(0, kFirstButtonY + kButtonStep * static_cast<float>(a)).Add(caption);
            button.With<GameCurLevelBtn>([&](GameCurLevelBtn& b) {
                b.buttonName = button.go()->name();
                b.CurLevelText.Reset(caption.Get<engine::Text>());
            });
            content.Add(button);
        }
        ui::Node scroll = ui::Scroll("scrollRect", content, true, false).Size(680, 900).Pos(0, 60);
        // The selected level's button lands on the viewport's middle (InitUI).
        content.Anchor({0.5f, 0.5f}).Pivot({0.5f, 0.0f}).Size(kButtonWidth, kFirstButtonY + kButtonStep * LevelButtonCount);
        ui::Node input = ui::InputField("LevelInput", "1").Size(140, 60).Pos(-270, -470);
        ui::Node go = wire(FrameUi::LabelledButton("SelectCurBtn", "txt_btn_market_go").Size(120, 60).Pos(-140, -470), "SelectCurBtn");
        ui::Node lottery = wire(FrameUi::LabelledButton("RefitLotteryBtn", "txt_btn_market_lottery").Size(180, 70).Pos(60, -470), "RefitLotteryBtn");
        ui::Node book = wire(FrameUi::LabelledButton("PictorialBtn", "txt_btn_PictorialBtn").Size(180, 70).Pos(250, -470), "PictorialBtn");
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_market_close", BaseClosePop).Size(180, 70).Pos(0, -570);
        parts.content.Add(title).Add(vit).Add(addVit).Add(scroll).Add(input).Add(go).Add(lottery).Add(book).Add(close);

        popup->scrollRect.Reset(scroll.Get<engine::ScrollRect>());
        // Centring level 1 leaves empty space below the list, so the content must be free to stand
        // away from the viewport's edges.
        popup->scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
        // This reference is the scrolled content, not the viewport around it; sizing and centring
        // both act on it.
        popup->scrollView.Reset(content.rect());
        popup->levelInput.Reset(input.Get<engine::InputField>());
        popup->CurVITtxt.Reset(vit.Get<engine::Text>());
        return parts.root.go();
    });
}
