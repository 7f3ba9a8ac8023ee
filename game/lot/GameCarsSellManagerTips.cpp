// The lot's nudges: the sell tips that steer a player towards an empty port, the market button's
// attention animation and hand, and the showroom-earnings bubble.

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameManager.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/LotServices.h"
#include "game/progression/GameTaskControl.h"
#include "game/showroom/CarRefitPort.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/ComCarPortBubbles.h"
#include "game/state/GameData.h"

namespace {
// Length of one leg of a pulse, up or down. Pulse runs two pulses of two legs each, so a full run
// lasts 4 x 0.17 = 0.68 seconds.
constexpr float kPulseTime = 0.17f;
constexpr float kTipPulseScale = 1.2f;
constexpr float kStatePulseScale = 1.5f;
constexpr float kHandTipSeconds = 5.0f;
const glm::vec3 kHandOffset{80.0f, 0.0f, 0.0f};

bool AnyPortOnSale() {
    for (auto& [index, port] : GameCarsSellManager::AllCarSellPortDic())
        if (port.State() == CarSellPort::OnSale) return true;
    return false;
}

// Two pulses of an object's scale up and back.
engine::Routine Pulse(engine::Ref<engine::GameObject> target, float scale) {
    // The target can be destroyed during either wait, so the Ref is tested again after each one
    // before its transform is touched: here at the top of the loop and once between the two legs.
    for (int i = 0; i < 2 && target; ++i) {
        engine::Tween::Scale(target->transform(), scale, kPulseTime);
        co_await engine::Seconds(kPulseTime);
        if (!target) co_return;
        engine::Tween::Scale(target->transform(), 1.0f, kPulseTime);
        co_await engine::Seconds(kPulseTime);
    }
}
}  // namespace

// The retry delay is set first because SellCarNewTips can return without raising a tip. m_Timer
// moves to SellTipInterval only when a port is already on sale or an empty port was found for the
// tip.
void GameCarsSellManager::SellCarTips() {
    m_Timer = SellTipRetry;
    if (AnyPortOnSale()) {
        m_Timer = SellTipInterval;
        return;
    }
    SellCarNewTips();
}

// Raises at most one tip, on the first empty port met. It needs a car that is not on show and no
// tag that already has a tip; without save data there are no cars, so nothing happens.
void GameCarsSellManager::SellCarNewTips() {
    const GameData& data = GameData::Instance();
    bool anyOffShow = false;
    if (data.SaveData)
        for (const auto& [key, car] : data.SaveData->AllCarDic)
            if (car && !car->IsShow) anyOffShow = true;
    if (!anyOffShow) return;
    for (const auto& tag : gameCarPortBdTags)
        if (tag && tag->HasTip()) return;
    for (auto& [index, port] : AllCarSellPortDic()) {
        if (port.State() != CarSellPort::Empty) continue;
        // The port's dictionary index is also its position in gameCarPortBdTags, so it is checked
        // against the vector's size before use.
        if (static_cast<size_t>(index) < gameCarPortBdTags.size() && gameCarPortBdTags[static_cast<size_t>(index)])
            gameCarPortBdTags[static_cast<size_t>(index)]->SellTip();
        m_Timer = SellTipInterval;
        return;
    }
}

// Turns the market button's animation on only when the lot has neither a tip showing nor a port on
// sale; either one turns it off.
void GameCarsSellManager::BuyBtnState() {
    m_Timer = SellTipInterval;
    bool anyTip = false;
    for (const auto& tag : gameCarPortBdTags)
        if (tag && tag->HasTip()) anyTip = true;
    SetMarketButtonAnim(!anyTip && !AnyPortOnSale());
}

void GameCarsSellManager::ShowSellTip() {
    engine::StartRoutine(this, SellTipPulse());
}

// Tries to raise a tip, waits for the end of the frame, then pulses one thing only. A tag with a
// tip comes first; the state display of a port on sale is the fallback.
engine::Routine GameCarsSellManager::SellTipPulse() {
    SellCarNewTips();
    co_await engine::EndOfFrame();
    for (const auto& tag : gameCarPortBdTags)
        if (tag && tag->HasTip()) {
            co_await Pulse(engine::Ref<engine::GameObject>(tag->SelfUITip->gameObject()), kTipPulseScale);
            co_return;
        }
    for (auto& [index, port] : AllCarSellPortDic()) {
        if (port.State() != CarSellPort::OnSale || static_cast<size_t>(index) >= gameCarPortBdTags.size()) continue;
        if (auto* tag = gameCarPortBdTags[static_cast<size_t>(index)].Get(); tag && tag->SelfUIState)
            co_await Pulse(engine::Ref<engine::GameObject>(tag->SelfUIState->gameObject()), kStatePulseScale);
        // The first port on sale with an index inside the tag list ends the search, even when its
        // tag has no SelfUIState to pulse.
        co_return;
    }
}

// Restarts the hand's countdown even if the button is missing. The hand is created once and
// reused; each call hides it by scale, and MarketButtonPulse brings it back to full size once the
// button has pulsed.
void GameCarsSellManager::ShowHandTip() {
    HandTipTimer = kHandTipSeconds;
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->Btn_CarMarket) return;
    engine::Transform* buttonParent = gm->Btn_CarMarket->transform()->parent();
    if (!HandTip) {
        auto tpl = engine::Resources::Load<engine::Template>(HandTipPath);
        if (!tpl || !buttonParent) return;
        HandTip.Reset(engine::Instantiate(tpl, buttonParent->parent()));
    }
    HandTip->transform()->SetLocalScale(glm::vec3(0.0f));
    HandTip->SetActive(true);
    // The hand is a sibling of buttonParent, so both local positions are in the same space and can
    // be copied across with just the offset added.
    if (buttonParent) HandTip->transform()->SetLocalPosition(buttonParent->localPosition() + kHandOffset);
    // The animation stays off while the pulse scales the button; MarketButtonPulse turns it on
    // again afterwards.
    SetMarketButtonAnim(false);
    engine::StartRoutine(this, MarketButtonPulse());
}

engine::Routine GameCarsSellManager::MarketButtonPulse() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->Btn_CarMarket) co_return;
    co_await Pulse(gm->Btn_CarMarket, kStatePulseScale);
    SetMarketButtonAnim(true);
    if (HandTip) HandTip->transform()->SetLocalScale(glm::vec3(1.0f));
}

// The sum of the earnings waiting on the show ports.
float ShowroomEarnings() {
    float sum = 0;
    for (const auto& [index, port] : GameCarsPortManager::AllCarRefitPortDic())
        if (port) sum += port->EarningsPrice();
    return sum;
}

// Showing the bubble also recomputes its sum, so calling this with true again refreshes the
// amount.
void GameCarsSellManager::SetRefitUI(bool state) {
    if (!portStateUI) return;
    portStateUI->gameObject()->SetActive(state);
    if (state) portStateUI->InitUI(ShowroomEarnings());
}

// The sum and the bubble's position are taken before the ports are cleared and the bubble is
// hidden. Ports holding 120 and 80 give one payment of 200, then both go to 0. Without a bubble
// the effect starts from the zero position.
void GameCarsSellManager::GetRefitReward() {
    const float sum = ShowroomEarnings();
    const glm::vec3 from = portStateUI ? portStateUI->transform()->position() : glm::vec3(0.0f);
    LotServices::PayWithEffect(JubKeys::GoldKey, sum, from);
    for (const auto& [index, port] : GameCarsPortManager::AllCarRefitPortDic())
        if (port) port->SetEarningsPrice(0);
    if (GameTaskControl::UpdateDailyTaskAc.HasHandlers()) GameTaskControl::UpdateDailyTaskAc(GameTaskType::ClickEarningCount);
    SetRefitUI(false);
}
