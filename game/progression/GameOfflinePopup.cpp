/*
 * Pays gold for the time away, once: the plain amount for the button, or OfflineRote times as much
 * after a rewarded ad. tSpane has to be set before the popup starts, as ProcessStart derives the
 * reward from it: whole minutes, capped at MaxTimer, times the earnings of the current popularity
 * level. Both claims end in GetReward, where IsClick lets the first one through, and a delayed
 * call then closes the popup.
 */
#include "game/progression/GameOfflinePopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/LotUi.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/GameData.h"

engine::TimeSpan GameOfflinePopup::tSpane;
engine::Ref<GameOfflinePopup> GameOfflinePopup::Instance;

namespace {
// The span is cleared along with the instance, so that time away from an earlier runtime is not
// paid again.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameOfflinePopup::tSpane = engine::TimeSpan();
        GameOfflinePopup::Instance.Reset();
    });
    return true;
}();

constexpr float kCloseDelay = 1.0f;

int EarnPerMinute() {
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    auto row = GameData::Instance().AllCarOfflineGldDic.get(level);
    // An unknown level is logged and earns 0, so the popup still opens, with a reward of 0.
    if (!row) {
        engine::LogWarning(engine::Format("GameOfflinePopup: 没有等级{0}的离线收益", level));
        return 0;
    }
    return row->EarnNum;
}
}  // namespace

int GameOfflinePopup::MinutesAway(engine::TimeSpan away) {
    const double minutes = away.TotalMinutes();
    // A clock set back gives a negative span: nothing is paid for it.
    if (!(minutes > 0)) return 0;
    // Started minutes do not count: 2.9 minutes give 2. The cap is tested on the double, before
    // the cast, so a huge span cannot overflow the int.
    return minutes > MaxTimer ? MaxTimer : static_cast<int>(std::floor(minutes));
}

std::string GameOfflinePopup::TimerText(engine::TimeSpan away) {
    // Beyond the cap the clock stands still at MaxTimer. Minutes and seconds are fixed at 0, so
    // the text is exact as long as MaxTimer is a multiple of 60.
    if (away.TotalMinutes() > MaxTimer) return engine::Format("{0:D2}:{1:D2}:{2:D2}", MaxTimer / 60, 0, 0);
    // A negative span reads 00:00:00, in line with the 0 minutes MinutesAway returns for it.
    if (away < engine::TimeSpan::Zero()) away = engine::TimeSpan::Zero();
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(away.TotalHours()), away.Minutes(), away.Seconds());
}

void GameOfflinePopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    if (BtnRv) {
        BtnRv->RvKey = "Offline_rv";
        BtnRv->AnalysisKey = "Offline_rv";
        BtnRv->RvPlace = "内容_RV立即卖车";
        BtnRv->RvType = "内容";
        // An ad can finish after the popup is gone, so the callbacks hold a Ref and test it before
        // use.
        engine::Ref<GameOfflinePopup> self(this);
        BtnRv->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResult(ok);
        };
        BtnRv->OnRvClickAc = [self](bool) {
            if (self) self->OnClickRVBtn();
        };
        BtnRv->handleButtonClick = true;
    }
    if (FillAmount) FillAmount->SetFillAmount(static_cast<float>(std::max(0.0, tSpane.TotalMinutes()) / MaxTimer));
    if (TimerTxt) TimerTxt->SetText(TimerText(tSpane));
    // Has to be set before the price texts below, and GetReward later pays from the same field. At
    // 50 gold a minute, 30.5 minutes below the cap give 50 * 30 = 1500.
    OfflineReward = EarnPerMinute() * MinutesAway(tSpane);
    if (PriceTxt) PriceTxt->SetText(JubKeys::GetStringStr(OfflineReward));
    if (RVPriceTxt) RVPriceTxt->SetText(JubKeys::GetStringStr(OfflineRote * OfflineReward));
    JubAnalysisManager::SendEvent("Offline_popup_show");
}

void GameOfflinePopup::ClickChildBtn(const std::string& pName) {
    if (pName == GetBtn) {
        GetReward(1);
        return;
    }
    OnBtnClickEvent(pName);
}

void GameOfflinePopup::OnRvResult(bool obj) {
    // A failed ad leaves IsClick as it was, so a reward not yet taken can still be claimed.
    if (!obj) return;
    GetReward(OfflineRote);
    if (BtnRv) BtnRv->handleButtonClick = false;
}

void GameOfflinePopup::GetReward(int rote) {
    // Both claims share this flag: if the plain amount was taken while an ad was running, the ad's
    // result pays nothing more.
    if (IsClick) return;
    IsClick = true;
    JubAnalysisManager::SendEvent(rote == 1 ? "Offline_get_bonus" : "Offline_get_bonus_RV");
    auto* bar = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey);
    if (bar) {
        bar->AddValue(static_cast<float>(rote * OfflineReward), true, GameData::Instance().ComFlyTime);
        // The gold has been added by now, so a missing start object or icon target costs just the
        // flying icon.
        engine::GameObject* from = rote == 1 ? ClickBtn.Get() : (BtnRv ? BtnRv->gameObject() : nullptr);
        if (from && bar->IconTrans)
            ComFlyIconTool::FlyIcon(JubKeys::GoldKey, from->transform()->position(), bar->IconTrans->position(), false);
    } else {
        JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, static_cast<float>(rote * OfflineReward));
    }
    // The popup may be gone before the delay is over, so the call tests the Ref before closing.
    engine::Ref<GameOfflinePopup> self(this);
    engine::Tween::DelayedCall(this, kCloseDelay, [self] {
        if (self) self->ClosePopup();
    });
}

void GameOfflinePopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameOfflinePopup>("GameOfflinePopup", 640, 640);
        ui::Node timer = LotUi::Label("TimerTxt", "", 34, 0, 150);
        ui::Node fill = ui::Image("FillAmount").Size(440, 24).Color("#F5B82E");
        // SetFillAmount shortens the bar only with the Filled type.
        fill.Get<engine::Image>()->SetType(engine::Image::Type::Filled);
        ui::Node bar = ui::Image("FillBg").Size(440, 24).Pos(0, 100).Color("#D8D2C4").Add(fill);
        // Fixed text, not derived from MaxTimer: if the cap changes, this label has to change with
        // it.
        ui::Node maxTime = LotUi::Label("MaxTimeTxt", "02:00:00", 22, 180, 70, 120);
        ui::Node price = LotUi::Label("PriceTxt", "", 40, -150, -20, 240);
        ui::Node rvPrice = LotUi::Label("RVPriceTxt", "", 40, 150, -20, 240);
        ui::Node get = LotUi::ChildButton(popup, GetBtn, "txt_btn_offline_get", -150, -150);
        // RvButton hands the ad component back through this pointer, so BtnRv can be set only
        // after that call.
        JubAdsBtnRv* rv = nullptr;
        ui::Node rvBtn = LotUi::RvButton("BtnRv", "txt_btn_offline_rv", 150, -150, &rv);
        ui::Node close = LotUi::ChildButton(popup, "CloseBtn", "txt_btn_task_close", 0, -260, JubPopupBase::BaseClosePop);
        parts.content.Add(LotUi::Label("TitleTxt", GameLocalization::Get("txt_offline_title"), 36, 0, 240))
            .Add(timer).Add(bar).Add(maxTime).Add(price).Add(rvPrice).Add(get).Add(rvBtn).Add(close);
        popup->TimerTxt.Reset(timer.Get<engine::Text>());
        popup->FillAmount.Reset(fill.Get<engine::Image>());
        popup->MaxTimeTxt.Reset(maxTime.Get<engine::Text>());
        popup->PriceTxt.Reset(price.Get<engine::Text>());
        popup->RVPriceTxt.Reset(rvPrice.Get<engine::Text>());
        popup->ClickBtn.Reset(get.go());
        popup->BtnRv.Reset(rv);
        return parts.root.go();
    });
}
