/*
 * Shows the running sale order: the wanted car with its old and reduced price, the customer, the
 * progress and the reward. The order itself lives in CarSale's stored values, which ProcessStart
 * reads once to fill the texts, while Update keeps reading the timer and the state. Until enough
 * cars are bought the popup offers a way to the car carousel, and after that the reward buttons.
 * Paying out sets the state to 0, which also tells Update to close the popup.
 */
#include "game/market/GameCarSalePopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/CarSale.h"
#include "game/market/GameCurViewPopup.h"
#include "game/market/MarketUi.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/state/GameData.h"

namespace {
constexpr float kIconSize = 240.0f;
constexpr float kCloseDelay = 0.5f;

// The amount is added through the currency's bar, so without a bar for that key nothing is added.
// The flying icon is extra and needs both a starting text and the bar's icon.
void PayInto(const char* currency, int amount, engine::Text* from) {
    auto* bar = JubCurrencyBarControl::GetCurrencyBar(currency);
    if (!bar) return;
    bar->AddValue(static_cast<float>(amount), true, GameData::Instance().ComFlyTime);
    if (from && bar->IconTrans) ComFlyIconTool::FlyIcon(currency, from->transform()->position(), bar->IconTrans->position(), false);
}
}  // namespace

void GameCarSalePopup::ProcessStart() {
    // The base class starts first, then the texts are filled and the rewarded button is set up.
    JubPopupBase::ProcessStart();
    CarMsgUI();
    OderMsgUI();
    if (BtnRv) {
        BtnRv->RvKey = "GetOder_rv";
        BtnRv->AnalysisKey = "GetOder_rv";
        BtnRv->RvPlace = "内容_RV双倍领取";
        BtnRv->RvType = "内容";
        // The callbacks stay with the button and may run after the popup has gone, so they hold a
        // checked reference instead of a bare this.
        engine::Ref<GameCarSalePopup> self(this);
        BtnRv->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResult(ok);
        };
        BtnRv->OnRvClickAc = [self](bool) {
            if (self) self->OnClickRVBtn();
        };
    }
}

void GameCarSalePopup::CarMsgUI() {
    GameData& data = GameData::Instance();
    const std::string type = CarSale::CarType.Get();
    if (CarIconImage) {
        CarIconImage->SetSprite(engine::Sprite::Load(engine::Format("cars/ico_{0}", type)));
        // Set after the sprite, so the icon is 240 by 240 whatever size the picture has. The cast
        // covers a transform that is not a RectTransform.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(CarIconImage->transform())) rect->SetSizeDelta({kIconSize, kIconSize});
    }
    auto config = data.AllCarConfigurationDic.get(type);
    // Without a configuration row the name key is derived from the type itself, so the title still
    // gets a text.
    if (CarNameTxt) CarNameTxt->SetText(GameLocalization::Get(config ? config->NameKey() : CarConfiguration::NameKeyFor(type)));
    auto stage = data.CurCarTypeGldDic.get(type);
    // A type with no stage entry shows a price of 0.
    const int price = stage ? stage->CurPrice : 0;
    if (CarOldPriceTxt) CarOldPriceTxt->SetText(GameLocalization::Format("txt_sale_old_price", JubKeys::GetStringStr(price)));
    // The discount is the share still to be paid, not the part taken off: 0.8 on a price of 10000
    // shows 8000.
    if (CarPriceTxt) CarPriceTxt->SetText(JubKeys::GetStringStr(CarSale::discount.Get() * static_cast<float>(price)));
}

void GameCarSalePopup::OderMsgUI() {
    const int bought = CarSale::NowBuyCount.Get();
    const int target = CarSale::BuyCarCount.Get();
    if (RoleIconImage) RoleIconImage->SetSprite(engine::Sprite::Load("role/" + CarSale::CustomerId.Get()));
    // With 3 of 4 cars bought the bar is filled to 0.75. A target of 0 would divide by zero, so it
    // shows an empty bar.
    if (ProgressImage) ProgressImage->SetFillAmount(target > 0 ? static_cast<float>(bought) / static_cast<float>(target) : 0.0f);
    // Buying 5 when 4 were asked for still reads "4/4". The clamp needs a target of at least 0,
    // since its bounds must not be reversed.
    if (ProgressText) ProgressText->SetText(engine::Format("{0}/{1}", std::clamp(bought, 0, target), target));
    if (RewardPriceTxt) RewardPriceTxt->SetText("+" + JubKeys::GetStringStr(CarSale::RewardPrice.Get()));
    if (RewardExpTxt) RewardExpTxt->SetText("+" + JubKeys::GetStringStr(CarSale::RewardExp.Get()));
    // The two conditions are opposites, so exactly one button group is visible: at 3 of 4 the way
    // to the carousel, at 4 of 4 the reward.
    if (BtnState[0]) BtnState[0]->SetActive(bought < target);
    if (BtnState[1]) BtnState[1]->SetActive(bought >= target);
}

void GameCarSalePopup::Update() {
    const engine::TimeSpan left = CarSale::Timer() - engine::Clock::Now();
    // 4 minutes and 5 seconds read "04:05". Once the time is up the text is no longer written and
    // keeps its last value.
    if (left > engine::TimeSpan::Zero() && OderTimerTxt)
        OderTimerTxt->SetText(engine::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds()));
    if (CarSale::State.Get() == 0) ClosePopup();
}

void GameCarSalePopup::ClickChildBtn(const std::string& pName) {
    if (pName == "GoCurBtn") {
        auto* carousel = JubDialogManager::CreatePopup<GameCurViewPopup>(GameCurViewPopup::PrefabPath);
        auto stage = GameData::Instance().CurCarTypeGldDic.get(CarSale::CarType.Get());
        if (carousel) {
            // The stage index is lowered by one for the carousel: index 3 selects level 2. A car
            // type without a stage leaves the carousel's last level unchanged.
            if (stage) GameCurViewPopup::SetlastSelectLevel(stage->index - 1);
            carousel->ScrollAtStart = false;
        }
        ClosePopup();
    } else if (pName == "RewardBtn") {
        GetReward(1);
    } else {
        // Names not handled here, such as the close button's, go to the base class.
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GameCarSalePopup::OnRvResult(bool obj) {
    if (obj) GetReward(2);
}

void GameCarSalePopup::GetReward(int) {
    // A state of 0 means the order is finished, so a second click or a late video result pays
    // nothing.
    if (CarSale::State.Get() == 0) return;
    PayInto(JubKeys::GoldKey, CarSale::RewardPrice.Get(), RewardPriceTxt.Get());
    PayInto(JubKeys::PopKey, CarSale::RewardExp.Get(), RewardExpTxt.Get());
    // Set after both payments; from here on the check at the top turns further calls away.
    CarSale::State.Set(0);
    engine::Tween::DelayedCall(this, kCloseDelay, [this] { ClosePopup(); });
}

// Registers a builder under PrefabPath, so this has to run before the popup is first created. The
// builder makes the nodes, then stores the references that the methods above use.
void GameCarSalePopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCarSalePopup", 680, 1000);
        auto* popup = parts.root.go()->AddComponent<GameCarSalePopup>();
        popup->popupKey = "GameCarSalePopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // The click handler keeps the bare name pointer, so the name has to outlive the button;
        // the string literals passed below do.
        auto wire = [popup](ui::Node& button, const char* name) {
            button.Get<JubCommButtonView>()->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
        };
        ui::Node icon = ui::Image("CarIconImage").Size(kIconSize, kIconSize).Pos(-150, 300).RaycastTarget(false);
        ui::Node name = ui::Text("CarNameTxt", "", 32).Size(300, 50).Pos(150, 360);
        ui::Node oldPrice = ui::Text("CarOldPriceTxt", "", 26).Size(300, 40).Pos(150, 300);
        ui::Node price = ui::Text("CarPriceTxt", "", 40).Size(300, 60).Pos(150, 240).Color("#E76A59");
        ui::Node timer = ui::Text("OderTimerTxt", "", 34).Size(200, 50).Pos(0, 120);
        ui::Node role = ui::Image("RoleIconImage").Size(140, 140).Pos(-200, -20).RaycastTarget(false);
        ui::Node bar = ui::Image("ProgressImage").Size(300, 30).Pos(80, -20).Color("#6BD46B").RaycastTarget(false);
        ui::Node progress = ui::Text("ProgressText", "", 28).Size(200, 40).Pos(80, 20);
        ui::Node gold = ui::Text("RewardPriceTxt", "", 30).Size(200, 40).Pos(-100, -160);
        ui::Node exp = ui::Text("RewardExpTxt", "", 30).Size(200, 40).Pos(100, -160);
        ui::Node go = FrameUi::LabelledButton("GoCurBtn", "txt_btn_GoBtn").Size(260, 90);
        wire(go, "GoCurBtn");
        // This group and rewardGroup share one position, since OderMsgUI shows one at a time.
        ui::Node goGroup = ui::Panel("BtnState0").Size(600, 100).Pos(0, -300).Add(go);
        ui::Node reward = FrameUi::LabelledButton("RewardBtn", "txt_btn_RewardBtn").Size(240, 90).Pos(-140, 0);
        wire(reward, "RewardBtn");
        // Not passed to wire, because its click and result callbacks are set in ProcessStart.
        ui::Node rv = MarketUi::RvButton("SaleRewardRvBtn", GameLocalization::Get("txt_btn_SaleRewardRvBtn")).Size(240, 90).Pos(140, 0);
        ui::Node rewardGroup = ui::Panel("BtnState1").Size(600, 100).Pos(0, -300).Add(reward).Add(rv);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_market_close", BaseClosePop).Size(180, 70).Pos(0, -430);
        parts.content.Add(icon).Add(name).Add(oldPrice).Add(price).Add(timer).Add(role).Add(bar).Add(progress).Add(gold)
            .Add(exp).Add(goGroup).Add(rewardGroup).Add(close);
        popup->CarIconImage.Reset(icon.Get<engine::Image>());
        popup->CarNameTxt.Reset(name.Get<engine::Text>());
        popup->CarOldPriceTxt.Reset(oldPrice.Get<engine::Text>());
        popup->CarPriceTxt.Reset(price.Get<engine::Text>());
        popup->OderTimerTxt.Reset(timer.Get<engine::Text>());
        popup->RoleIconImage.Reset(role.Get<engine::Image>());
        popup->ProgressImage.Reset(bar.Get<engine::Image>());
        // The fill amount set in OderMsgUI has a visible effect just on an image of the filled
        // type.
        popup->ProgressImage->SetType(engine::Image::Type::Filled);
        popup->ProgressText.Reset(progress.Get<engine::Text>());
        popup->RewardPriceTxt.Reset(gold.Get<engine::Text>());
        popup->RewardExpTxt.Reset(exp.Get<engine::Text>());
        popup->BtnRv.Reset(rv.Get<JubAdsBtnRv>());
        // The order is fixed by OderMsgUI: entry 0 is the group for an unfinished order, entry 1
        // the one for a finished order.
        popup->BtnState = {engine::Ref<engine::GameObject>(goGroup.go()), engine::Ref<engine::GameObject>(rewardGroup.go())};
        return parts.root.go();
    });
}
