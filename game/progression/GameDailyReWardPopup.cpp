/*
 * Pays one day of a seven-day login cycle and keeps the popup up until the reward effects have had
 * their time. The free claim button and a watched video both end in ChangeDaily, which pays the
 * current row, stores the claim date and moves CurDay on. ProcessRewardEffect grants everything in
 * one call and leaves m_Wait and m_CarIcons behind; Update watches those two, covers the paid item
 * and schedules FinishPaying. Input stays blocked from the payment until FinishPaying closes the
 * popup.
 */
#include "game/progression/GameDailyReWardPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/ComFlyStarTool.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameSelectCarManager.h"
#include "game/messages/ComRewardHandler.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameDailyRewardItem.h"
#include "game/progression/GameRateUsPopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/CarData.h"
#include "game/state/DailyRewardGld.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

engine::Ref<GameDailyReWardPopup> GameDailyReWardPopup::Instance;

namespace {
// The flag's value is not used; its initializer runs at start-up and registers the reset, so the
// static Instance does not outlive a static reset with a stale reference.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameDailyReWardPopup::Instance.Reset(); });
    return true;
}();

constexpr const char* kLayerGroup = "TopCenter";
constexpr int kLayerOrder = 90;
constexpr int kDays = 7;
constexpr float kCurrencyDelay = 1.0f;
// Half a second longer than the kCurrencyDelay passed to AddCurrency, so the popup does not start
// closing before that delay has passed.
constexpr float kCurrencyWait = 1.5f;
// Has to outlast the star's flight, kFlyDelay + kFlyTime = 0.25 + 0.65 = 0.9 s; raise it when
// either of those grows.
constexpr float kIconWait = 1.2f;
constexpr float kFlyDelay = 0.25f;
constexpr float kFlyTime = 0.65f;
constexpr float kCloseDelay = 0.2f;
constexpr int kRewardCarStar = 5;
constexpr int kRewardCarChannel = 2;

// The start point of a flying icon: the row's icon if it has one, else the row itself. A dead
// reference gives the origin, so a missing row costs a wrong start point and not a crash.
glm::vec3 PositionOf(const engine::Ref<ComRewardHandler>& row) {
    if (!row) return glm::vec3(0);
    return row->IconImage ? row->IconImage->transform()->position() : row->transform()->position();
}

glm::vec3 PositionOf(const engine::Ref<engine::GameObject>& target) {
    return target ? target->transform()->position() : glm::vec3(0);
}
}  // namespace

bool GameDailyReWardPopup::ClaimedToday() { return GameData::Instance().DailyLoginTime() >= engine::Clock::Today(); }

// ---- Open -----------------------------------------------------------------------------------------

void GameDailyReWardPopup::ProcessStart() {
    Instance.Reset(this);
    JubAnalysisManager::SendEvent("Main_Daily_login_show");
    JubPopupBase::ProcessStart();
    JubUiLayer::SetAsTopLayerByGroup(kLayerGroup, kLayerOrder);
    GameData& data = GameData::Instance();
    // Must come before Init(), which hands the rows of this table to the day items; without the
    // table each item gets null and shows no rewards.
    if (!data.AllDailyRewardDic) data.InitDailyRewardGld();
    if (RvBtn) {
        RvBtn->RvKey = RvKey;
        RvBtn->AnalysisKey = RvKey;
        RvBtn->RvPlace = "内容_每日登陆双倍";
        RvBtn->RvType = "内容";
        // The button keeps these callbacks and may call them late, for instance when a video ends,
        // so they hold a checked reference instead of a bare this.
        engine::Ref<GameDailyReWardPopup> self(this);
        RvBtn->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResult(ok);
        };
        RvBtn->OnRvClickAc = [self](bool ready) {
            if (self) self->OnClickRVBtn(ready);
        };
    }
    Init();
    if (GameData::CurFtueStep.Get() == FtueStep) JubAnalysisManager::SendEvent("F_DailyReward_show");
}

// Arms the popup for one claim and fills the day items. m_Daycount is the zero-based day of the
// cycle while the table is keyed from 1, so item k shows row k + 1. With fewer items than kDays
// the loop stops early, and null items are skipped.
void GameDailyReWardPopup::Init() {
    RewardClick = false;
    m_Daycount = GameData::CurDay.Get() % kDays;
    const auto& days = GameData::Instance().AllDailyRewardDic;
    for (int k = 0; k < kDays && static_cast<size_t>(k) < gameDailyRewardItems.size(); ++k)
        if (auto& item = gameDailyRewardItems[static_cast<size_t>(k)]) item->Init(days ? days->get(k + 1) : nullptr);
}

// ---- Claims ---------------------------------------------------------------------------------------

void GameDailyReWardPopup::ClickChildBtn(const std::string& pName) {
    if (pName == GetBtn) FreeReWardOnChlick();
    if (pName == CloseBtn) ClosePopup();
}

void GameDailyReWardPopup::FreeReWardOnChlick() {
    JubAnalysisManager::SendEvent("Main_Daily_login_ck");
    ChangeDaily(1);
}

// Reports the tap and nothing more. The payment waits for OnRvResult, so a video that is not
// watched to its reward leaves the claim open.
void GameDailyReWardPopup::OnClickRVBtn(bool) {
    engine::Log("点击登陆奖励RV按钮");
    JubAnalysisManager::SendEvent(RvKey);
}

void GameDailyReWardPopup::OnRvResult(bool rvplay) {
    if (rvplay) ChangeDaily(2);
}

// The single way to a payment; pRate multiplies each amount, 1 for the free claim and 2 after a
// video. RewardClick is set before anything else, so when a tap and a video result both arrive,
// the second returns without paying.
void GameDailyReWardPopup::ChangeDaily(int pRate) {
    if (RewardClick) return;
    RewardClick = true;
    GameData& data = GameData::Instance();
    // CurDay counts claims without wrapping, and the modulo picks the row. After 9 claims, 9 % 7 +
    // 1 gives row 3, whose item has index 2, the value Init stored in m_Daycount.
    const auto row = data.AllDailyRewardDic ? data.AllDailyRewardDic->get(GameData::CurDay.Get() % kDays + 1) : nullptr;
    // A claim day after today means the clock was set back: already claimed.
    if (!row || ClaimedToday() || static_cast<size_t>(m_Daycount) >= gameDailyRewardItems.size()) {
        // Nothing is paid on this path and CurDay stays as it was. Back handling is switched on
        // before the popup closes.
        handleBackEvent = true;
        ClosePopup();
        return;
    }
    ProcessRewardEffect(*row, *gameDailyRewardItems[static_cast<size_t>(m_Daycount)], pRate);
    // From here on ClaimedToday() is true, so a popup opened later today ends in the branch above
    // even though its own RewardClick starts out false.
    data.SetDailyLoginTime(engine::Clock::Today());
    GameData::CurDay.Set(GameData::CurDay.Get() + 1);
    // Runs when a cycle has just been completed: the seventh claim takes CurDay from 6 to 7, and 7
    // % 7 is 0; the eighth makes it 8 and leaves the table alone. The row variable shares
    // ownership of its data, so row->Id below stays valid even if the refresh replaces the table.
    if (GameData::CurDay.Get() % kDays == 0 && GameData::CurDay.Get() > kDays - 1) data.RefreshDailyReward();
    const std::string day = engine::Format("第{0}天", row->Id);
    GameTaskControl::SendEventForTask("每日签到", row->Id, day, day, 0);
    GameTaskControl::SendEventForTask("每日签到", row->Id, day, day, 1);
    GameTaskControl::UpdateAchievementAc.Raise(GameAchievementType::LoginRewardCount);
}

// ---- Paying ---------------------------------------------------------------------------------------

void GameDailyReWardPopup::ProcessRewardEffect(const DailyRewardGld& pRewardGld, GameDailyRewardItem& pItem, int pRate) {
    if (GameData::CurFtueStep.Get() == FtueStep)
        JubAnalysisManager::SendEventByDic("F_DailyReward_ck", {{"Action", pRate == 1 ? "Normal" : "Rv"}});
    Block(true);
    m_Paying = true;
    m_PayItem.Reset(&pItem);
    m_Wait = 0;
    GameManager* manager = GameManager::Instance.Get();
    for (size_t i = 0; i < pRewardGld.RewardList.size(); ++i) {
        const RewardData& reward = *pRewardGld.RewardList[i];
        const int amount = reward.AssetAmount * pRate;
        const auto from = i < pItem.RewardHandlers.size() ? PositionOf(pItem.RewardHandlers[i]) : glm::vec3(0);
        if (reward.AssetType == JubKeys::GoldKey || reward.AssetType == JubKeys::GemKey) {
            // The grant does not depend on the bar; when no bar or icon position is found, just
            // the flight is left out.
            JubCurrencyBarControl::AddCurrency(reward.AssetType, static_cast<float>(amount), true, kCurrencyDelay);
            if (auto* bar = JubCurrencyBarControl::GetCurrencyBar(reward.AssetType); bar && bar->IconTrans)
                ComFlyIconTool::FlyIcon(reward.AssetType, from, bar->IconTrans->position(), false);
            m_Wait = std::max(m_Wait, kCurrencyWait);
        } else if (reward.AssetType == JubKeys::RefitKey) {
            const std::string id = pRewardGld.GetRefitName(static_cast<int>(i));
            auto part = GameData::Instance().PartDataAllDic.get(id);
            // An unknown part skips this reward, with its flight and wait, while the rest of the
            // day is still paid.
            if (!part) {
                engine::LogWarning(engine::Format("GameDailyReWardPopup: no part {0}", id));
                continue;
            }
            GameData::SetPartAmount(id, GameData::GetPartAmount(id) + amount);
            ComFlyStarTool::FlyIcon(from, PositionOf(manager ? manager->Btn_CarRefit : engine::Ref<engine::GameObject>()), kFlyDelay, kFlyTime);
            m_Wait = std::max(m_Wait, kIconWait);
        } else if (reward.AssetType == JubKeys::CarKey) {
            PayCars(pRewardGld.GetRefitName(static_cast<int>(i)), amount);
            ComFlyStarTool::FlyIcon(from, PositionOf(manager ? manager->RedPoint_CarBarn : engine::Ref<engine::GameObject>()), kFlyDelay, kFlyTime);
            m_Wait = std::max(m_Wait, kIconWait);
        }
        // A box is shown but grants nothing.
    }
}

// Adds count separate cars of one type, so a doubled reward of one car gives two, each with its
// own star roll and sale number. With 41 sales before, they are numbered 42 and 43. An unknown
// type is logged and adds nothing.
void GameDailyReWardPopup::PayCars(const std::string& type, int count) {
    if (!GameData::Instance().AllCarConfigurationDic.get(type)) {
        engine::LogWarning(engine::Format("GameDailyReWardPopup: no car type {0}", type));
        return;
    }
    for (int n = 0; n < count; ++n) {
        auto car = std::make_shared<CarData>();
        car->Type = type;
        car->Init(false);
        car->GetChanel = kRewardCarChannel;
        car->CarStar = GameBuySceneManager::GetRandomCarStar(kRewardCarStar);
        car->ColorIndex = 1;
        // The counter is raised before it is read back, so BuyCarNum includes this car.
        GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
        car->BuyCarNum = GameSelectCarManager::AllCarSales();
        GameData::Instance().BuyCar(car);
        // Update holds the popup open until the icons in this list are finished, which is why they
        // are collected here.
        m_CarIcons.emplace_back(GameCarScreenImage::Create(car));
    }
}

// Drives the end of a payment in three stages: wait for the car icons, count m_Wait down, then
// cover the item and schedule the close. The countdown stands still while an icon is pending, so
// slow icons lengthen the stay. Without cars, a gold reward closes about 1.5 + 0.2 = 1.7 s after
// the claim.
void GameDailyReWardPopup::Update() {
    if (!m_Paying) return;
    // The car icons are made one after another; the barn's dot waits for them.
    auto pending = std::find_if(m_CarIcons.begin(), m_CarIcons.end(), [](const auto& icon) { return icon && !icon->CreateFinished(); });
    if (pending != m_CarIcons.end()) return;
    // Clearing the list makes the red dot update run once per payment, since later frames find it
    // empty.
    if (!m_CarIcons.empty()) {
        m_CarIcons.clear();
        GameCarBarnListPopup::BarnRedPoint();
    }
    m_Wait -= engine::Time::deltaTime();
    if (m_Wait > 0) return;
    // Dropped before the delayed call is set up, so the following frames return early and do not
    // schedule a second close.
    m_Paying = false;
    if (m_PayItem) {
        if (m_PayItem->RewardMask) m_PayItem->RewardMask->SetActive(true);
        m_PayItem->SetAsSelect(false);
    }
    engine::Ref<GameDailyReWardPopup> self(this);
    engine::Tween::DelayedCall(this, kCloseDelay, [self] {
        if (self) self->FinishPaying();
    });
}

void GameDailyReWardPopup::FinishPaying() {
    Block(false);
    ClosePopup();
}

// Back handling and touches are switched together, so the player cannot leave the popup by one
// route while the other is shut.
void GameDailyReWardPopup::Block(bool blocked) {
    handleBackEvent = !blocked;
    if (scaleParent) scaleParent->blocksRaycasts = !blocked;
}

// ---- Close ----------------------------------------------------------------------------------------

void GameDailyReWardPopup::ClosePopup() {
    JubPopupBase::ClosePopup();
    // The entry button comes back when the popup is closed without a claim. After a claim either
    // half of the condition hides it.
    if (GameManager* manager = GameManager::Instance.Get(); manager && manager->Btn_Daily)
        manager->Btn_Daily->SetActive(!RewardClick && !ClaimedToday());
}

void GameDailyReWardPopup::DestroyPopup() {
    JubPopupBase::DestroyPopup();
    JubUiLayer::SetAsLowLayerByGroup(kLayerGroup);
    if (RvBtn) {
        // Empty functions take the place of the handlers, so a late video result calls something
        // harmless instead of reaching a popup that is being destroyed.
        RvBtn->OnRewardAc = [](bool) {};
        RvBtn->OnRvClickAc = [](bool) {};
    }
    // Once anything was ever claimed, the rating prompt may ask (as at level 2).
    if (GameData::CurDay.Get() > 0) GameRateUsPopup::Create(GameRateUsPopup::AskLevel);
}

// ---- Template -------------------------------------------------------------------------------------

void GameDailyReWardPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    for (const char* icon : {"Icons/ico_money_daily_01", "Icons/ico_money_daily_02", "Icons/ico_money_daily_03",
                             "Icons/ico_money_daily_04"})
        GameSprites::Icon(icon, GameSprites::Shape::Disc, "#F5B82E");
    GameSprites::Icon("Icons/ico_box_daily", GameSprites::Shape::Square, "#A86B32");
    for (const char* car : {"1008000", "1002000", "1021000"})
        GameSprites::Icon(engine::Format("Icons/reward_ico_car_{0}", car), GameSprites::Shape::Square, "#4A90D9");
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameDailyReWardPopup", 740, 900);
        auto* popup = parts.root.go()->AddComponent<GameDailyReWardPopup>();
        popup->popupKey = "GameDailyReWardPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node title = ui::Text("TitleTxt", GameLocalization::Get("txt_daily_title"), 38).Size(600, 60).Pos(0, 400);
        // Four cells fit in a row: 4 × 170 + 3 × 10 = 710 of 720, so seven days take two rows, 2 ×
        // 250 + 10 = 510 of 520 high. Check both sums when changing a cell or gap.
        ui::Node grid = ui::Grid("DayGrid", {170, 250}, {10, 10}).Size(720, 520).Pos(0, 110);
        parts.content.Add(title).Add(grid);
        for (int k = 0; k < kDays; ++k) {
            ui::Node day(GameDailyRewardItem::Build(k));
            grid.Add(day);
            // The push order fixes the index: entry k must be day k + 1, as Init and ChangeDaily
            // look items up by that position.
            popup->gameDailyRewardItems.emplace_back(day.Get<GameDailyRewardItem>());
        }
        ui::Node get = FrameUi::LabelledButton(GetBtn, "txt_btn_daily_get").Size(260, 90).Pos(-150, -260);
        get.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(GetBtn); });
        ui::Node rv = ui::Image("RvBtn").Size(260, 90).Pos(150, -260).Color("#2EA043")
                          .Add(FrameUi::Caption(GameLocalization::Get("txt_btn_daily_rv")));
        // This button gets no click wiring here; ProcessStart sets its callbacks on the live
        // popup.
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RvBtn"; });
        ui::Node close = FrameUi::LabelledButton(CloseBtn, "txt_btn_task_close").Size(220, 80).Pos(0, -380);
        close.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(CloseBtn); });
        parts.content.Add(get).Add(rv).Add(close);
        popup->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        return parts.root.go();
    });
}
