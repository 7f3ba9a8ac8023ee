// Bidding a car to the opened order on the dial: the rate set by the knob, the asking price and profit,
// the success rate with its colour, three bids per order (a video restores them) and the deal.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/GameSellCarItem.h"
#include "game/lot/LotServices.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameTaskControl.h"
#include "game/state/GameData.h"

// Rates are percentages of the car's sell price. BuyerBidRate and BuyerBidAngel record where the
// dial opened and serve as the reference point; nowRate follows the knob. All six values are
// static, so they belong to no single popup and need the reset registered below.
int GameCarSellSystemPopup::BuyerBidRate = 0;
float GameCarSellSystemPopup::BuyerBidAngel = 0;
int GameCarSellSystemPopup::nowRate = 0;
int GameCarSellSystemPopup::CarBidPirce = 0;
int GameCarSellSystemPopup::CarBidProfit = 0;
int GameCarSellSystemPopup::carneedLBR = 0;

namespace {
// The variable exists only for its initializer, which registers the reset during static
// initialization; nothing reads its value.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCarSellSystemPopup::BuyerBidRate = 0;
        GameCarSellSystemPopup::BuyerBidAngel = 0;
        GameCarSellSystemPopup::nowRate = 0;
        GameCarSellSystemPopup::CarBidPirce = 0;
        GameCarSellSystemPopup::CarBidProfit = 0;
        GameCarSellSystemPopup::carneedLBR = 0;
    });
    return true;
}();

constexpr const char* kRvKey = "Refuse_Buyer_rv";
constexpr const char* kRvPlace = "内容_RV拒绝当前顾客";
constexpr const char* kRvType = "内容";
constexpr float kBadgeTime = 0.3f;
constexpr float kBadgeHold = 1.0f;
constexpr float kGoldDelay = 0.5f;
constexpr float kRewardDelay = 1.0f;

// Compares pointers, not just numbers: the car stored under this number must be the very same
// object. A null car or absent save data counts as not owned.
bool Owned(const std::shared_ptr<CarData>& car) {
    const GameData& data = GameData::Instance();
    return car && data.SaveData && data.SaveData->AllCarDic.get(std::to_string(car->BuyCarNum)) == car;
}

// The angle between two vectors in degrees, 0 to 180.
float Angle(glm::vec2 from, glm::vec2 to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly outside -1 to 1, where acos would return NaN.
    const float dot = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * 57.29578f;
}
}  // namespace

// The fraction is dropped: a factor of 0.5 on a price of 1001 gives 500.
int GameCarSellSystemPopup::SellPriceOf(const CarData& car) {
    return static_cast<int>(car.SellPriceFactor() * static_cast<float>(GameData::Instance().CarReallyPrice(car)));
}

// Bids left are looked up by order ID, so trying another car on the same order draws on the same
// count.
int GameCarSellSystemPopup::CarBidCount() const { return SelfCarOrder ? GetCarBidCount(SelfCarOrder->ID) : 0; }

void GameCarSellSystemPopup::SetCarBidCountLeft(int value) const {
    if (SelfCarOrder) SetCarBidCountOf(SelfCarOrder->ID, value);
}

// Each spent bid lowers the ceiling. If DealRateDownValue were 5, two of three bids left would cap
// the rate at 95.
int GameCarSellSystemPopup::MaxCarBidRate() const { return 100 - DealRateDownValue * (CarBidMaxCount - CarBidCount()); }

// The floor shrinks with the bids left but stays within 0 to 6. With a DealRateDownValue of 5, one
// bid left gives 5, two give 6 instead of 10, and none gives 0.
int GameCarSellSystemPopup::MinCarBidRate() const { return std::clamp(DealRateDownValue * CarBidCount(), 0, 6); }

void GameCarSellSystemPopup::SetUpBidPanel() {
    if (CarBidAddRVBtn) {
        CarBidAddRVBtn->RvKey = kRvKey;
        CarBidAddRVBtn->AnalysisKey = kRvKey;
        CarBidAddRVBtn->RvPlace = kRvPlace;
        CarBidAddRVBtn->RvType = kRvType;
        engine::Ref<GameCarSellSystemPopup> self(this);
        CarBidAddRVBtn->OnRewardAc = [self](bool watched) {
            if (self) self->OnRvResult(watched);
        };
    }
    if (OpePanel) {
        OpePanel->OnPressEvent.Add(this, &GameCarSellSystemPopup::OnPressEvent);
        OpePanel->OnDragEvent.Add(this, &GameCarSellSystemPopup::OnDragEvent);
    }
}

// Shows one group and hides the rest: 0 while bids remain, 1 when they have run out, 2 after a
// deal. An index outside the list hides them all.
void GameCarSellSystemPopup::SetCarBidState(int index) {
    for (auto& group : CarBidState)
        if (group) group->SetActive(false);
    if (index >= 0 && static_cast<size_t>(index) < CarBidState.size() && CarBidState[static_cast<size_t>(index)])
        CarBidState[static_cast<size_t>(index)]->SetActive(true);
}

int GameCarSellSystemPopup::CarBidStateShown() const {
    for (size_t i = 0; i < CarBidState.size(); ++i)
        if (CarBidState[i] && CarBidState[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

void GameCarSellSystemPopup::PlaceKnob(glm::vec2 local) {
    // The position is stored even without a panel, since the angle and rate are worked out from
    // NowBidVec2 and not from the panel.
    NowBidVec2 = local;
    if (!OpePanel) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(OpePanel->transform())) rect->SetAnchoredPosition(local);
}

void GameCarSellSystemPopup::OpenDealCarPriceSystem(std::shared_ptr<CarData> carData) {
    // Only an open order and a car still owned can be bid on.
    if (!SelfCarOrder || SelfCarOrder->State() == CarOrder::Closed || !Owned(carData)) {
        engine::LogError("GameCarSellSystemPopup -> OpenDealCarPriceSystem: 订单已关闭或车辆不存在");
        return;
    }
    SetCarBidState(CarBidCount() > 0 ? 0 : 1);
    if (ItemParents.size() > 0 && ItemParents[0]) ItemParents[0]->gameObject()->SetActive(false);
    if (DealFail) DealFail->SetActive(false);
    if (DealSuccess) DealSuccess->SetActive(false);
    BidSelfCar = std::move(carData);
    // CarOrderNeedLBR reads BidSelfCar, so the car must be stored first. The result is kept
    // because turning the dial does not change which terms the car meets.
    carneedLBR = CarOrderNeedLBR();
    if (CarPriceSystem) CarPriceSystem->SetActive(true);
    if (gameSellCar) {
        gameSellCar->InitUI(BidSelfCar, SellCarState::Customer);
        // The panel's own car takes no second bid.
        if (!gameSellCar->Btns.empty() && gameSellCar->Btns[0]) gameSellCar->Btns[0]->SetActive(false);
    }
    // The opening rate is the buyer's offer as a percentage of the sell price: 750 offered on a
    // car worth 1000 opens at 75.
    const int sell = SellPriceOf(*BidSelfCar);
    // A car priced 0 opens at the top of the dial rather than dividing by it.
    int rate = sell > 0 ? static_cast<int>(static_cast<float>(SelfCarOrder->TakeMoney()) / static_cast<float>(sell) * 100.0f)
                        : maxRate;
    if (rate > maxRate || rate < minRate) {
        engine::LogError(engine::Format("   {0}", rate));
        rate = std::clamp(rate, minRate, maxRate);
    }
    nowRate = BuyerBidRate = rate;
    // At maxRate this gives -90 degrees, which the negated sine below turns into (0, Radius), the
    // top of the dial. Lower rates move the knob clockwise, reaching (Radius, 0) at 0 degrees.
    const int degrees = (EveryRVPAngle / EveryRVP) * (maxRate - BuyerBidRate) - 90;
    const float a = static_cast<float>(degrees) * Pi / 180.0f;
    const glm::vec2 knob(std::cos(a) * Radius, std::sin(a) * -Radius);
    PlaceKnob(glm::normalize(knob) * Radius);
    // Measured only after PlaceKnob, because TrunAngle reads the position stored there. NowPRV
    // treats this angle as the one that means BuyerBidRate.
    BuyerBidAngel = TrunAngle();
    UpdateCarBid();
    if (CarBidCountText) CarBidCountText->SetText(engine::Format("{0}/{1}", CarBidCount(), CarBidMaxCount));
}

// Extends the 0 to 180 result of Angle to a full turn by mirroring the left half. With InitVec2
// pointing up, a knob straight right reads 90 and one straight left reads 270.
float GameCarSellSystemPopup::TrunAngle() const {
    const float angle = Angle(InitVec2, NowBidVec2);
    return NowBidVec2.x < 0 ? 360.0f - angle : angle;
}

// Converts the pointer to the space of OpePanel's parent, the one the knob is placed in;
// OpePanel's own space would move along with the drag. Without a dialog manager, camera or parent
// the raw screen position is returned.
glm::vec2 GameCarSellSystemPopup::DialPoint(const engine::PointerEventData& data) const {
    JubDialogManager* dm = JubDialogManager::Instance.Get();
    engine::Transform* dial = OpePanel ? OpePanel->transform()->parent() : nullptr;
    if (!dm || !dm->UiCamera || !dial) return data.position;
    const glm::vec3 world = dm->UiCamera->ScreenToWorldPoint({data.position.x, data.position.y, 0.0f});
    const glm::vec3 local = dial->InverseTransformPoint(world);
    return {local.x, local.y};
}

void GameCarSellSystemPopup::OnPressEvent(bool down, const engine::PointerEventData& data) {
    if (down) m_StartPoint = DialPoint(data);
    else m_Draged = false;
}

void GameCarSellSystemPopup::OnDragEvent(int phase, const engine::PointerEventData& data) {
    if (phase == 0) m_Draged = true;
    const glm::vec2 point = DialPoint(data);
    // Adds the pointer's movement since the last event to the knob, then pulls the sum back onto
    // the circle. With a Radius of 100, a knob at (0, 100) moved by (100, 0) ends near (70.7,
    // 70.7). A sum of exactly zero has no direction, so the knob stays put.
    const glm::vec2 moved = NowBidVec2 + point - m_StartPoint;
    if (glm::dot(moved, moved) > 0.0f) PlaceKnob(glm::normalize(moved) * Radius);
    // The order matters: NowPRV needs the new knob position, and UpdateCarBid needs the new rate.
    NowPRV();
    UpdateCarBid();
    m_StartPoint = point;
}

// Turns the angle travelled since opening into rate points; a larger angle means a lower rate. At
// half a point per degree, opening at 90 on angle 40 and turning to 60 gives 80.
void GameCarSellSystemPopup::NowPRV() {
    const float perDegree = static_cast<float>(EveryRVP) / static_cast<float>(EveryRVPAngle);
    const int rate = BuyerBidRate + static_cast<int>((BuyerBidAngel - TrunAngle()) * perDegree);
    // Past the top the angle wraps; held within the dial's range, the price never turns negative.
    nowRate = std::clamp(rate, minRate, maxRate);
}

void GameCarSellSystemPopup::UpdateCarBid() {
    if (!BidSelfCar) return;
    const CarData& car = *BidSelfCar;
    // Works from the unrounded sell price and drops the fraction once at the end. For 1001.5 at 80
    // percent that gives 801, where starting from SellPriceOf's 1001 would give 800.
    CarBidPirce = static_cast<int>(car.SellPriceFactor() * static_cast<float>(GameData::Instance().CarReallyPrice(car)) *
                                   static_cast<float>(nowRate) * 0.01f);
    const int lbr = NowLBR();
    engine::LogError(engine::Format("成交率 {0}当前价格比  {1}初始价格比 {2}当前角度   {3}初始角度 {4}   坐标({5}, {6})", lbr,
                                    nowRate, BuyerBidRate, TrunAngle(), BuyerBidAngel, NowBidVec2.x, NowBidVec2.y));
    if (CarBidPriceText) CarBidPriceText->SetText(engine::Format("${0}", CarBidPirce));
    CarBidProfit = CarBidPirce - car.BuyPrice;
    if (CarProfitText) {
        CarProfitText->SetText(engine::Format("${0}", CarBidProfit));
        // Breaking even takes the same colour as a loss; the first colour needs a profit of at
        // least 1.
        CarProfitText->SetColor(DealStateColors[CarBidProfit >= 1 ? 0 : 1]);
    }
    if (CarSROText) CarSROText->SetText(engine::Format("{0} %", lbr));
    if (CarDealImageFilled) CarDealImageFilled->SetFillAmount(TrunAngle() / 360.0f);
    if (!texture || texture->texelCount() == 0) return;
    const int w = texture->width();
    const int h = texture->height();
    // Reads the texture as one long ramp, row by row, from a rate of 100 at the first pixel
    // downwards. In a 100 by 1 texture a rate of 30 picks pixel 70.
    int index = static_cast<int>(static_cast<float>(w * h * (100 - lbr)) * 0.01f);
    // A success rate of 0 points one past the ramp: its last pixel.
    index = std::clamp(index, 0, w * h - 1);
    const engine::Color color = texture->GetPixel(index % w, index / w);
    if (CarSROText) CarSROText->SetColor(color);
    for (auto& image : DealStateImages)
        if (image) image->SetColor(color);
}

// Adds up the points of the terms the car meets, using the row for the order's star level. With
// typePCT 40 and TERMSCount1PCT 30, a car that matches the level and colour but misses the score
// earns 70. A missing order, car or row gives 0.
int GameCarSellSystemPopup::CarOrderNeedLBR() const {
    if (!SelfCarOrder || !BidSelfCar) return 0;
    const auto row = GameData::Instance().AllCarOrderTERMStarLevelSDic.get(SelfCarOrder->OrderStarLevel());
    if (!row) return 0;
    int points = 0;
    for (const auto& [name, value] : SelfCarOrder->carOrderTERMSTypeIndexList()) {
        CarTERMSTyp type;
        // The name is resolved first, so type is read only once it has been set; names that do not
        // resolve add nothing.
        if (!CarOrder::TermFromName(name, type) || !IsTermMet(*BidSelfCar, name, value)) continue;
        switch (type) {
            case CarTERMSTyp::CarLevel:
            case CarTERMSTyp::Car:
                points += row->typePCT;
                break;
            case CarTERMSTyp::Color:
            case CarTERMSTyp::Property:
                points += row->TERMSCount1PCT;
                break;
            case CarTERMSTyp::Score:
            case CarTERMSTyp::Refit:
                points += row->TERMSCount2PCT;
                break;
        }
    }
    return points;
}

// Scales the term points by BuyerDealRateValue, subtracts a penalty per spent bid and moves one
// point for each point asked above or below the opening rate. With 80 points, a value of 90, a
// DealRateDownValue of 5, one of three bids spent and the rate raised from 75 to 85, that is 72 -
// 5 - 10 = 57. The result is then held between the floor and ceiling, except for a forced deal.
int GameCarSellSystemPopup::NowLBR() const {
    if (m_MustDeal) return 100;
    engine::LogError(engine::Format("满足条件的成功率{0}", carneedLBR));
    const int v = static_cast<int>(static_cast<float>(carneedLBR * BuyerDealRateValue) * 0.01f) -
                  DealRateDownValue * (CarBidMaxCount - CarBidCount()) + (BuyerBidRate - nowRate);
    if (v > MaxCarBidRate()) return MaxCarBidRate();
    if (v < MinCarBidRate()) return MinCarBidRate();
    return v;
}

void GameCarSellSystemPopup::CarBidContrl() {
    // CarBidClick blocks a second bid until the badge of the current one has finished.
    if (CarBidClick || CarBidCount() <= 0) return;
    // A car sold meanwhile, or an order closed meanwhile, takes no bid.
    if (!SelfCarOrder || SelfCarOrder->State() == CarOrder::Closed || !Owned(BidSelfCar)) {
        engine::LogError("GameCarSellSystemPopup -> CarBidContrl: 订单已关闭或车辆不存在");
        return;
    }
    CarBidClick = true;
    engine::LogError("成交按钮");
    // The bid is spent before the draw, so NowLBR already counts it.
    SetCarBidCountLeft(CarBidCount() - 1);
    const int draw = engine::Random::Range(0, 100);
    // A rate of 30 wins on draws 0 to 29; a rate of 0 cannot win because the draw starts at 0.
    const bool success = draw < NowLBR();
    engine::GameObject* badge = success ? DealSuccess.Get() : DealFail.Get();
    const engine::Color color = DealStateColors[success ? 2 : 1];
    for (auto& image : DealStateImages)
        if (image) image->SetColor(color);
    engine::Ref<GameCarSellSystemPopup> self(this);
    // Runs once the badge is done and tests the Ref first, since the popup may have closed
    // meanwhile. A failed bid unlocks the button and restores the dial's colours; a won one leaves
    // the unlocking to DealCarSuccuss.
    auto finish = [self, success] {
        if (!self) return;
        GameCarSellSystemPopup* p = self.Get();
        if (engine::GameObject* b = success ? p->DealSuccess.Get() : p->DealFail.Get()) b->SetActive(false);
        for (auto& image : p->DealStateImages)
            if (image) image->SetColor(p->DealStateColors[0]);
        if (success) {
            p->DealCarSuccuss();
            return;
        }
        p->CarBidClick = false;
        p->UpdateCarBid();
        if (p->CarBidCount() == 0) p->SetCarBidState(1);
    };
    if (badge) {
        badge->SetActive(true);
        badge->transform()->SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(badge->transform(), 1.0f, kBadgeTime);
        // The shrink waits 1.0 s and takes 0.3 s, so finish runs after about 1.3 s. The branch
        // without a badge waits the same total, keeping the outcome on the same schedule.
        engine::Tween::Scale(badge->transform(), 0.0f, kBadgeTime).SetDelay(kBadgeHold).OnComplete(finish);
    } else {
        engine::Tween::DelayedCall(this, kBadgeHold + kBadgeTime, finish);
    }
    if (CarBidCountText) CarBidCountText->SetText(engine::Format("{0}/{1}", CarBidCount(), CarBidMaxCount));
    if (CarSROText) CarSROText->SetText(engine::Format("{0} %", NowLBR()));
}

void GameCarSellSystemPopup::DealCarSuccuss() {
    if (GameTaskControl::UpdateAchievementAc.HasHandlers())
        GameTaskControl::UpdateAchievementAc(GameAchievementType::SellCarCount);
    if (GameTaskControl::UpdateDailyTaskAc.HasHandlers()) GameTaskControl::UpdateDailyTaskAc(GameTaskType::SellCarCount);
    if (FinallyCarProfitText) FinallyCarProfitText->SetText(std::to_string(CarBidProfit));
    SetCarBidState(2);
    GameData& data = GameData::Instance();
    // A local pointer keeps the car alive after it leaves the owned cars; its type and image cache
    // are still needed below.
    const std::shared_ptr<CarData> car = BidSelfCar;
    if (car) {
        RemoveOwnedCar(car);
        // Saving follows the removal so that the sold car is no longer among the owned cars at
        // that point.
        data.SaveCarRecord();
        GameData::AddSellCarNum(car->Type);
    }
    LotServices::Pay(JubKeys::GoldKey, static_cast<float>(CarBidPirce), kGoldDelay);
    // The star row supplies popularity and gems on top of the asked price; a missing row or a zero
    // amount pays nothing extra.
    const auto row = SelfCarOrder ? data.AllCarOrderTERMStarLevelSDic.get(SelfCarOrder->OrderStarLevel()) : nullptr;
    if (row && row->PopularityCount > 0)
        LotServices::Pay(JubKeys::PopKey, static_cast<float>(row->PopularityCount), kRewardDelay);
    if (row && row->GemCount > 0)
        LotServices::Pay(JubKeys::GemKey, static_cast<float>(row->GemCount), kRewardDelay);
    if (car) LotServices::DeleteImageCache(*car);
    UseCarBuyer();
    CarBidClick = false;
    // Closing comes last because the reward lookup above still reads the order.
    if (SelfCarOrder) CloseCarOrder(*SelfCarOrder);
}

void GameCarSellSystemPopup::OnRvResult(bool watched) {
    if (!watched) return;
    // The count is refilled before NowLBR is read, so the new label carries no penalty for spent
    // bids. An unwatched video changes nothing.
    SetCarBidCountLeft(CarBidMaxCount);
    SetCarBidState(0);
    if (CarBidCountText) CarBidCountText->SetText(engine::Format("{0}/{1}", CarBidMaxCount, CarBidMaxCount));
    if (CarSROText) CarSROText->SetText(engine::Format("{0} %", NowLBR()));
}
