/*
 * Sells one car to one of three generated buyers and pays for it. ProcessStart calls Init, which
 * rolls the offers into userInfos, and ShowPurchaser presents them one at a time. Accepting goes
 * through ShowKnockDownPrice, which must store the offer in SelfCar->SellPrice before the
 * SellPanel routine lists the reductions computed from it and starts the GiveUpRV countdown. The
 * countdown or a video reward leads to SellCar, whose ClosePopup only raises BuyCarFinshedEvent.
 * The Open function at the end supplies the car, answers that event and has the popup destroyed.
 */
#include "game/lot/GameSellCarPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/GameSprites.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/LotServices.h"
#include "game/lot/LotUi.h"
#include "game/market/GameSelectCarManager.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/GameData.h"

// Set in ProcessStart and cleared in DestroyPopup; Open reads it to refuse a second sale.
engine::Ref<GameSellCarPopup> GameSellCarPopup::Instance;

namespace ui = engine::ui;

namespace {
// The variable exists for its initializer, which registers the reset of Instance before the
// program uses the popup.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameSellCarPopup::Instance.Reset(); });
    return true;
}();

constexpr const char* kRvType = "内容";
constexpr const char* kDoubleKey = "Double_SellCar_rv";
constexpr const char* kDoublePlace = "内容_RV获得双倍卖车收益";
constexpr const char* kBestKey = "Double_BestPrice_rv";
constexpr const char* kBestPlace = "内容_RV获得最好车价收益";
constexpr const char* kRolePath = "role/{0}";
constexpr const char* kBuyerIcons[] = {"_Popup/SellCarBuyer_0", "_Popup/SellCarBuyer_1", "_Popup/SellCarBuyer_2"};
constexpr float kGrowTime = 0.3f;
constexpr float kLineTime = 0.05f;
constexpr float kRewardDelay = 1.0f;
constexpr float kDragTurn = 0.1f;
constexpr int kIconTexSize = 256;

struct ReductionRow {
    OpeType type;
    CommonParamType param;
};
// Pairs each fault type with the parameter row holding its share of the price. A type without a
// row here takes nothing off, so a new kind of fault needs an entry before it can lower a price.
constexpr ReductionRow kReductions[] = {
    {OpeType::Bubble, CommonParamType::SellCarFrothPrice},        {OpeType::Water, CommonParamType::SellCarWashPrice},
    {OpeType::Rust, CommonParamType::SellCarRustPrice},           {OpeType::Scratch, CommonParamType::SellCarClssingPrice},
    {OpeType::AddOil, CommonParamType::SellCarOilPrice},          {OpeType::AddElectricity, CommonParamType::SellCarBatteryPrice},
    {OpeType::SheetMetal, CommonParamType::SellCarPlatePrice},
};

// The scale is set to zero first, so the tween starts from nothing even when the object is already
// at full size, as the buyer's icon is when the next buyer comes up. Null is accepted because
// callers pass optional widgets straight in.
void Grow(engine::Transform* t, float time) {
    if (!t) return;
    t->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(t, 1.0f, time);
}

void SetScale0(engine::Transform* t) {
    if (t) t->SetLocalScale(glm::vec3(0.0f));
}

// Value labels are scaled through their holder, so that the currency icon beside the number grows
// together with it.
engine::Transform* ParentOf(const engine::Component* c) { return c ? c->transform()->parent() : nullptr; }
}  // namespace

// ---- Reduction line ---------------------------------------------------------------------------------------

GameSellOperationPriceItem* GameSellOperationPriceItem::Create(engine::Transform* TParent) {
    return LotUi::Instantiate<GameSellOperationPriceItem>(PrefabPath, TParent);
}

// The amount is computed from carData->SellPrice, so the accepted offer must be stored there
// before a line is filled. Without fault data the line stays as the template made it; without a
// car only the amount is left blank.
void GameSellOperationPriceItem::Init(std::shared_ptr<OpeData> pData, const CarData* carData) {
    SelfData = std::move(pData);
    if (!SelfData) return;
    if (NameText) NameText->SetText(GameLocalization::Get(SelfData->GetNameKey()));
    if (IconImage) {
        IconImage->SetSprite(engine::Resources::Load<engine::Sprite>(SelfData->GetIcon(false)));
        // Must follow SetSprite, since the size comes from the sprite just assigned; it replaces
        // the 36 by 36 of the template.
        IconImage->SetNativeSize();
    }
    if (carData && PriceText)
        PriceText->SetText(engine::Format("- {0}", GameSellCarPopup::Reduction(SelfData->Type, carData->SellPrice)));
}

void GameSellOperationPriceItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node line = ui::Panel("GameSellOperationPriceItem").Size(520, 44);
        ui::Node icon = ui::Image("IconImage").Size(36, 36).Pos(-230, 0).RaycastTarget(false);
        ui::Node name = ui::Text("NameText", "", 24).Size(280, 40).Pos(-50, 0).Color("#333333");
        ui::Node price = ui::Text("PriceText", "", 24).Size(140, 40).Pos(180, 0).Color("#D9534F");
        line.Add(icon).Add(name).Add(price);
        auto* c = line.go()->AddComponent<GameSellOperationPriceItem>();
        c->IconImage.Reset(icon.Get<engine::Image>());
        c->NameText.Reset(name.Get<engine::Text>());
        c->PriceText.Reset(price.Get<engine::Text>());
        return line.go();
    });
}

// ---- Popup ------------------------------------------------------------------------------------------------

int GameSellCarPopup::Reduction(OpeType type, int sellPrice) {
    // Looks up the share for the type and cuts the product to a whole number: a share of 0.25 on a
    // price of 4001 gives 1000.25, so 1000. An unlisted type or a missing parameter row gives 0.
    for (const auto& row : kReductions) {
        if (row.type != type) continue;
        const auto param = GameData::Instance().AllCommonParamDic.get(row.param);
        return param ? static_cast<int>(param->minValue * static_cast<float>(sellPrice)) : 0;
    }
    return 0;
}

// With an empty handler in place from the start, ClosePopup can raise the event without first
// testing for handlers.
GameSellCarPopup::GameSellCarPopup() { BuyCarFinshedEvent.Set([](bool) {}); }

// Sums the faults flagged DownPrice, each cut to a whole number on its own, so the total matches
// the lines shown. With a price of 4000 and shares of 0.25 and 0.125 it is 1000 + 500 = 1500. It
// works from SelfCar->SellPrice, not from a buyer's offer, so it fits the accepted deal only once
// ShowKnockDownPrice has stored that offer.
int GameSellCarPopup::UsedCost() const {
    if (!SelfCar) return 0;
    int cost = 0;
    for (const auto& ope : SelfCar->AllOpeList)
        if (ope && ope->DownPrice) cost += Reduction(ope->Type, SelfCar->SellPrice);
    return cost;
}

const ::UserInfo* GameSellCarPopup::NowUser() const {
    // m_NowUser starts at -1, so the sign is tested before the cast to size_t. The pointer refers
    // into userInfos and is valid only until that vector is changed.
    if (m_NowUser < 0 || static_cast<size_t>(m_NowUser) >= userInfos.size()) return nullptr;
    return &userInfos[static_cast<size_t>(m_NowUser)];
}

void GameSellCarPopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    Init();
    // The button callbacks hold this reference rather than a bare pointer, because a video can
    // finish after the popup has gone; each one tests it before calling back.
    engine::Ref<GameSellCarPopup> self(this);
    if (BtnRvDouble) {
        BtnRvDouble->RvKey = BtnRvDouble->AnalysisKey = kDoubleKey;
        BtnRvDouble->RvPlace = kDoublePlace;
        BtnRvDouble->RvType = kRvType;
        BtnRvDouble->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResult(ok);
        };
        BtnRvDouble->OnRvClickAc = [self](bool) {
            if (self) self->OnClickRVBtn();
        };
    }
    if (BtnRvBest) {
        BtnRvBest->RvKey = BtnRvBest->AnalysisKey = kBestKey;
        BtnRvBest->RvPlace = kBestPlace;
        BtnRvBest->RvType = kRvType;
        BtnRvBest->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvBestPirceResult(ok);
        };
        BtnRvBest->OnRvClickAc = [self](bool) {
            if (self) self->OnClickPirceRVBtn();
        };
        // Shown again by ShowPurchaser when the last buyer is reached.
        BtnRvBest->gameObject()->SetActive(false);
    }
    if (SigleBtn) SigleBtn->SetActive(false);
    if (NextBtn) NextBtn->SetActive(true);
    if (UserInfo) UserInfo->SetActive(true);
    if (CarMsgInfo) CarMsgInfo->SetActive(false);
    if (OpePanel) {
        OpePanel->OnPressEvent.Add(this, &GameSellCarPopup::OnPressEvent);
        OpePanel->OnDragEvent.Add(this, &GameSellCarPopup::OnDragEvent);
    }
}

// Puts the weakest offer at the end, so a player who declines the others finishes on it, where the
// best-price video is offered. Offers of 500, 300 and 400 become 500, 400 and 300, and the two
// moved buyers take Ids 1 and 2 to match their new places. On a tie the earlier one moves, because
// the comparison is strict.
void GameSellCarPopup::LowestLast(std::vector<::UserInfo>& buyers) {
    if (buyers.empty()) return;
    size_t lowest = 0;
    for (size_t i = 1; i < buyers.size(); ++i)
        if (buyers[i].money < buyers[lowest].money) lowest = i;
    const size_t last = buyers.size() - 1;
    // With the lowest already last, order and Ids are right as they stand.
    if (lowest == last) return;
    std::swap(buyers[lowest], buyers[last]);
    buyers[lowest].Id = static_cast<int>(lowest);
    buyers[last].Id = static_cast<int>(last);
}

void GameSellCarPopup::Init() {
    const GameData& data = GameData::Instance();
    std::vector<std::shared_ptr<CarDealer>> dealers;
    for (const auto& [id, dealer] : data.AllCarDealerDic)
        if (dealer && !dealer->IconPath.empty()) dealers.push_back(dealer);
    const auto config = SelfCar ? data.AllCarConfigurationDic.get(SelfCar->Type) : nullptr;
    // Popularity and gems are rolled once, outside the loop, so all three buyers give the same
    // amounts and differ only in money. They stay 0 when the car has no configuration.
    int popValue = 0, gemValue = 0;
    if (config) {
        popValue = static_cast<int>(static_cast<float>(config->Popularity) *
                                    GameSelectCarManager::CommonParamRange(CommonParamType::SellCarGemPopularityRange));
        gemValue = static_cast<int>(config->Gem * GameSelectCarManager::CommonParamRange(CommonParamType::SellCarGemRange));
    }
    const auto priceRow = data.AllCommonParamDic.get(CommonParamType::SellCarPrice);
    // A missing parameter row leaves the price unscaled instead of turning the offers to zero.
    const float priceShare = priceRow ? priceRow->minValue : 1.0f;
    userInfos.clear();
    for (int i = 0; i < UserCount; ++i) {
        ::UserInfo buyer;
        buyer.Id = i;
        // Used as an index only when dealers remain; the list may run out before three buyers are
        // made, and those left over have no dealer.
        const int at = engine::Random::Range(0, static_cast<int>(dealers.size()));
        if (!dealers.empty()) {
            buyer.carDealer = dealers[static_cast<size_t>(at)];
            // Removing the drawn dealer keeps the same entry from being picked for a later buyer.
            dealers.erase(dealers.begin() + at);
        }
        // Without a car or its wear record the offer, popularity and gems all keep their default
        // of 0.
        if (SelfCar && SelfCar->carAttrition) {
            const float r = GameSelectCarManager::CommonParamRange(CommonParamType::SellCarPriceRange);
            if (SelfCar->IsClear()) {
                // The price is scaled by the rolled factor, the common share and the wear value as
                // a percentage. A factor of 1, a configured price of 10000, a share of 0.5 and a
                // wear value of 80 give an offer of 4000.
                buyer.money = static_cast<int>(r * (config ? config->Price : 0.0f) * priceShare *
                                               static_cast<float>(SelfCar->carAttrition->ReallyAttrition) / 100.0f);
            } else {
                // A car that is not clear is valued from what was paid for it, not from its
                // configured price, and its wear value plays no part.
                buyer.money = static_cast<int>(GameSelectCarManager::CommonParamRange(CommonParamType::NoRepairPriceRange) *
                                               static_cast<float>(SelfCar->BuyPrice));
            }
            buyer.popValue = popValue;
            buyer.GemValue = gemValue;
            buyer.cost = UsedCost();
        }
        userInfos.push_back(buyer);
    }
    // Must come before the first ShowPurchaser: it changes which buyer stands at index 0 and the
    // Ids shown in the title.
    LowestLast(userInfos);
    m_Index = 0;
    ShowPurchaser(userInfos[0]);
    if (CarName && SelfCar) CarName->SetText(GameLocalization::Get(CarConfiguration::NameKeyFor(SelfCar->Type)));
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    auto camera = engine::Resources::Load<engine::Template>(SellCarCameraPath);
    // Without the room or the camera template the sale still runs; only the view of the car is
    // missing.
    if (!room || !camera) {
        engine::LogError("GameSellCarPopup -> Init: 没有修车场景，不创建 SellCarCamera");
        return;
    }
    SellCarCamera.Reset(engine::Instantiate(camera, room->transform()));
}

// Pass an element of userInfos itself, because m_NowUser is found by comparing addresses and a
// copy would leave the previous buyer selected. m_Index must be set beforehand, as it picks the
// fallback portrait and decides whether this is the last buyer.
void GameSellCarPopup::ShowPurchaser(const ::UserInfo& userInfo) {
    if (userInfo.carDealer) {
        if (IconImage)
            IconImage->SetSprite(engine::Resources::Load<engine::Sprite>(engine::Format(kRolePath, userInfo.carDealer->IconPath)));
        if (DesTxt) DesTxt->SetText(GameLocalization::Get(userInfo.carDealer->DesKey()));
    } else {
        if (DesTxt) DesTxt->SetText("");
        // A buyer without a dealer gets the portrait belonging to the display position.
        if (IconImage && static_cast<size_t>(m_Index) < IconSprites.size()) IconImage->SetSprite(IconSprites[static_cast<size_t>(m_Index)]);
    }
    if (IconImage) Grow(IconImage->transform(), kGrowTime);
    Grow(ParentOf(SellPriceTxt.Get()), kGrowTime);
    for (size_t i = 0; i < userInfos.size(); ++i)
        if (&userInfos[i] == &userInfo) m_NowUser = static_cast<int>(i);
    if (TitleTxt)
        TitleTxt->SetText(GameLocalization::Get("txt_title_car_dealer") + engine::Format(" {0}/{1}", userInfo.Id + 1, UserCount));
    if (SellPriceTxt) SellPriceTxt->SetText(engine::Format("{0:F0}", static_cast<float>(userInfo.money)));
    // At the last buyer the next button gives way to the best-price video.
    const bool last = m_Index == UserCount - 1;
    if (NextBtn) NextBtn->SetActive(!last);
    if (BtnRvBest) BtnRvBest->gameObject()->SetActive(last);
}

void GameSellCarPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "SellBtn") {
        ShowKnockDownPrice();
    } else if (pName == "NextBtn") {
        // Stops at the last index, 2, and ignores taps once an offer has been accepted, so the
        // buyer being paid for cannot change.
        if (selling_ || m_Index >= UserCount - 1) return;
        ++m_Index;
        ShowPurchaser(userInfos[static_cast<size_t>(m_Index)]);
    } else if (pName == "SigleBtn") {
        SellCar(1);
    } else if (pName == "CloseBtn") {
        ClosePopup();
    } else {
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GameSellCarPopup::OnRvBestPirceResult(bool obj) {
    // A reward that arrives after the player accepted an offer must not switch the buyer in the
    // middle of the sale.
    if (!obj || selling_) return;
    int best = 0;
    for (size_t i = 0; i < userInfos.size(); ++i)
        if (userInfos[i].money > best) {
            best = userInfos[i].money;
            m_NowUser = static_cast<int>(i);
            m_Index = static_cast<int>(i);
        }
    ShowKnockDownPrice();
}

// Shared by the sell button and the best-price video. The selling_ flag lets one accept through,
// so SellPanel and its countdown are started once.
void GameSellCarPopup::ShowKnockDownPrice() {
    const ::UserInfo* buyer = NowUser();
    if (selling_ || !buyer) return;
    if (TitleTxt)
        TitleTxt->SetText(GameLocalization::Get("txt_title_car_dealer") + engine::Format(" {0}/{1}", buyer->Id + 1, UserCount));
    if (!SelfCar) return;
    selling_ = true;
    // Stored before the routine starts, since both the reduction lines and UsedCost take their
    // shares from this price.
    SelfCar->SellPrice = buyer->money;
    if (NextBtn) NextBtn->SetActive(false);
    if (BtnRvBest) BtnRvBest->gameObject()->SetActive(false);
    engine::StartRoutine(this, SellPanel());
}

engine::Routine GameSellCarPopup::SellPanel() {
    // A copy, so the figures shown stay the same across the waits below. NowUser cannot be null
    // here, because ShowKnockDownPrice checked it before starting the routine.
    const ::UserInfo buyer = *NowUser();
    if (UserInfo) UserInfo->SetActive(false);
    if (CarMsgInfo) CarMsgInfo->SetActive(true);
    if (CarPriceTxt1) CarPriceTxt1->SetText(engine::Format("{0:F0}", static_cast<float>(buyer.money)));
    engine::Transform* panel = CarMsgInfo ? CarMsgInfo->transform() : nullptr;
    // Everything that appears later is shrunk to nothing now, while the panel is already active;
    // otherwise it would be visible before its turn.
    for (engine::Transform* t : {panel, ParentOf(CarPriceTxt2.Get()), ParentOf(CarPopularityTxt.Get()),
                                 ParentOf(CarGemTxt.Get()), BtnRvDouble ? BtnRvDouble->transform() : nullptr,
                                 CountDownTxt ? CountDownTxt->transform() : nullptr})
        SetScale0(t);
    Grow(panel, kGrowTime);
    co_await engine::Seconds(kGrowTime);
    if (SelfCar && tPriceParent) {
        for (const auto& ope : SelfCar->AllOpeList) {
            // The same test as in UsedCost, so the lines listed are exactly the ones subtracted
            // from the price.
            if (!ope || !ope->DownPrice) continue;
            if (auto* line = GameSellOperationPriceItem::Create(tPriceParent.Get())) {
                line->Init(ope, SelfCar.get());
                Grow(line->transform(), kLineTime);
            }
            co_await engine::Seconds(kLineTime);
        }
    }
    // The same sum that SellCar pays at a multiple of 1: an offer of 4000 with 1500 of reductions
    // shows 2500.
    if (CarPriceTxt2) CarPriceTxt2->SetText(engine::Format("{0:F0}", static_cast<float>(buyer.money - UsedCost())));
    if (CarPopularityTxt) CarPopularityTxt->SetText(std::to_string(buyer.popValue));
    if (CarGemTxt) CarGemTxt->SetText(std::to_string(buyer.GemValue));
    Grow(ParentOf(CarPriceTxt2.Get()), kGrowTime);
    co_await engine::Seconds(kGrowTime);
    Grow(ParentOf(CarPopularityTxt.Get()), kGrowTime);
    Grow(ParentOf(CarGemTxt.Get()), kGrowTime);
    co_await engine::Seconds(kGrowTime);
    if (BtnRvDouble) Grow(BtnRvDouble->transform(), kGrowTime);
    co_await engine::Seconds(kGrowTime);
    if (CountDownTxt) Grow(CountDownTxt->transform(), kGrowTime);
    // Started only after the video button has grown in, so the player gets the full countdown to
    // use it.
    engine::StartRoutine(this, GiveUpRV());
}

// Shows 5 down to 1, one second each, then pays the single amount. A payment made meanwhile ends
// the loop at its next step, up to a second later.
engine::Routine GameSellCarPopup::GiveUpRV() {
    for (int t = CountDownSeconds; t > 0; --t) {
        if (paid_) co_return;
        if (CountDownTxt) CountDownTxt->SetText(std::to_string(t) + GameLocalization::Get("txt_tip_sec_get_single"));
        co_await engine::Seconds(1.0);
    }
    if (!WatchedRv) SellCar(1);
}

// Pays three times the amounts, although the button's field and key speak of double.
void GameSellCarPopup::OnRvResult(bool obj) {
    // Only once the sale phase shows the button, and never after a payment.
    if (!obj || !selling_ || paid_) return;
    WatchedRv = true;
    SellCar(3);
}

// Multiplies net price, popularity and gems alike: a net price of 2500 pays 2500 after the
// countdown and 7500 after the video. Without a buyer or a car nothing is paid, and the popup
// closes as unpaid.
void GameSellCarPopup::SellCar(int multiple) {
    const ::UserInfo* buyer = NowUser();
    if (paid_) return;
    if (buyer && SelfCar) {
        // Set before ClosePopup, which passes this flag to the owner as the result of the sale.
        paid_ = true;
        const float m = static_cast<float>(multiple);
        LotServices::Pay(JubKeys::GoldKey, m * static_cast<float>(buyer->money - UsedCost()), kRewardDelay);
        LotServices::Pay(JubKeys::PopKey, m * static_cast<float>(buyer->popValue), kRewardDelay);
        LotServices::Pay(JubKeys::GemKey, m * static_cast<float>(buyer->GemValue), kRewardDelay);
        LotServices::DeleteImageCache(*SelfCar);
    }
    ClosePopup();
}

// Hides the touch surface and reports the outcome once, but does not call the base close. The
// popup stays until the owner's handler calls DestroyByOther, so an owner that does not answer the
// event leaves it on screen.
void GameSellCarPopup::ClosePopup() {
    if (finished_) return;
    finished_ = true;
    m_Draged = false;
    if (OpePanel) OpePanel->gameObject()->SetActive(false);
    // Left before a payment, the owner keeps the car.
    BuyCarFinshedEvent(paid_);
}

void GameSellCarPopup::DestroyByOther() { JubPopupBase::ClosePopup(); }

void GameSellCarPopup::DestroyPopup() {
    JubPopupBase::DestroyPopup();
    // The camera and the car hang under the repair room, not under the popup, so they have to be
    // destroyed separately.
    if (SellCarCamera) engine::Destroy(SellCarCamera.Get());
    if (CarItem) engine::Destroy(CarItem.Get());
    // Cleared only if it still refers to this popup, so that a newer one keeps its registration.
    if (Instance.Identity() == this) Instance.Reset();
}

void GameSellCarPopup::OnPressEvent(bool pDown, const engine::PointerEventData& data) {
    // The starting point for the first drag step; releasing lets Update turn the car again.
    if (pDown) m_StartPoint = data.position;
    else m_Draged = false;
}

void GameSellCarPopup::OnDragEvent(int pIndex, const engine::PointerEventData& data) {
    if (pIndex == 0) m_Draged = true;
    // The movement since the last event, because m_StartPoint is moved along at the end. A step of
    // 50 to the left gives dx = 50 and turns the model by 5 degrees.
    const float dx = m_StartPoint.x - data.position.x;
    // CarItem is only a holder; the first child is the model that gets turned. It may have no
    // child, in which case there is nothing to turn.
    engine::Transform* model = CarItem && !CarItem->transform()->children().empty() ? CarItem->transform()->children()[0] : nullptr;
    if (model) {
        glm::vec3 e = model->localEulerAngles();
        e.y += dx * kDragTurn;
        model->SetLocalEulerAngles(e);
        // The idle turn goes on in the direction of the last drag step: 10 degrees a second after
        // a step to the left, otherwise -10.
        moveY = dx > 0 ? vectorY.x : vectorY.y;
    }
    m_StartPoint = data.position;
}

// Turns the car while no drag is active. Scaling by the frame time keeps the speed the same at any
// frame rate.
void GameSellCarPopup::Update() {
    if (m_Draged || !CarItem || CarItem->transform()->children().empty()) return;
    engine::Transform* model = CarItem->transform()->children()[0];
    glm::vec3 e = model->localEulerAngles();
    e.y += engine::Time::deltaTime() * moveY;
    model->SetLocalEulerAngles(e);
}

void GameSellCarPopup::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameSellCarPopup>("GameSellCarPopup", 700, 1060);
        // Behind the panel, the touch surface that turns the car.
        ui::Node surface = ui::Image("OpePanel").Stretch().Color(engine::Color::clear());
        surface.With<GameOperationControl>();
        parts.root.Add(surface);
        surface.go()->transform()->SetSiblingIndex(1);
        ui::Node name = LotUi::Label("CarName", "", 32, 0, 480);
        ui::Node title = LotUi::Label("TitleTxt", "", 30, 0, 420);

        ui::Node buyer = ui::Panel("UserInfo").Stretch();
        ui::Node icon = ui::Image("IconImage").Size(180, 180).Pos(0, 250).RaycastTarget(false);
        ui::Node des = LotUi::Label("DesTxt", "", 26, 0, 120, 600);
        ui::Node priceRoot = ui::Panel("SellPriceRoot").Size(400, 60).Pos(0, 40);
        ui::Node offer = LotUi::Label("SellPriceTxt", "", 44, 0, 0, 400);
        priceRoot.Add(offer);
        JubAdsBtnRv* best = nullptr;
        buyer.Add(icon).Add(des).Add(priceRoot)
            .Add(LotUi::ChildButton(popup, "SellBtn", "txt_btn_buyers_sell", -150, -120))
            .Add(LotUi::ChildButton(popup, "NextBtn", "txt_btn_buyers_next", 150, -120))
            .Add(LotUi::RvButton("BtnRvBest", "txt_btn_buyers_best_rv", 150, -230, &best));

        ui::Node summary = ui::Panel("CarMsgInfo").Size(680, 900).Pos(0, -40).Active(false);
        ui::Node accepted = LotUi::Label("CarPriceTxt1", "", 36, 0, 330, 400);
        ui::Node lines = ui::Column("tPriceParent").Size(540, 200).Pos(0, 190).Spacing(4);
        // Each value beside the icon of what it pays.
        auto valueRoot = [](const char* root, const char* text, float y, const char* currency, engine::Text** out) {
            ui::Node holder = ui::Panel(root).Size(400, 56).Pos(0, y);
            ui::Node icon = ui::Image("Icon", JubKeys::GetCurrencyIcon(currency, "s")).Size(44, 44).Pos(-110, 0).RaycastTarget(false);
            ui::Node value = LotUi::Label(text, "", 34, 20, 0, 220);
            holder.Add(icon).Add(value);
            *out = value.Get<engine::Text>();
            return holder;
        };
        engine::Text *net = nullptr, *pop = nullptr, *gem = nullptr;
        ui::Node countDown = LotUi::Label("CountDownTxt", "", 28, 0, -300, 500);
        JubAdsBtnRv* triple = nullptr;
        summary.Add(accepted).Add(lines).Add(valueRoot("NetRoot", "CarPriceTxt2", 40, JubKeys::GoldKey, &net))
            .Add(valueRoot("PopularityRoot", "CarPopularityTxt", -30, JubKeys::PopKey, &pop)).Add(valueRoot("GemRoot", "CarGemTxt", -90, JubKeys::GemKey, &gem))
            .Add(LotUi::RvButton("BtnRvDouble", "txt_btn_buyers_triple_rv", 0, -200, &triple)).Add(countDown)
            .Add(LotUi::ChildButton(popup, "SigleBtn", "txt_btn_buyers_sell", 0, -380).Active(false));
        parts.content.Add(name).Add(title).Add(buyer).Add(summary)
            .Add(LotUi::ChildButton(popup, "CloseBtn", "txt_btn_lot_close", 250, 480, "").Size(150, 60));
        popup->OpePanel.Reset(surface.Get<GameOperationControl>());
        popup->CarName.Reset(name.Get<engine::Text>());
        popup->TitleTxt.Reset(title.Get<engine::Text>());
        popup->UserInfo.Reset(buyer.go());
        popup->IconImage.Reset(icon.Get<engine::Image>());
        popup->DesTxt.Reset(des.Get<engine::Text>());
        popup->SellPriceTxt.Reset(offer.Get<engine::Text>());
        popup->BtnRvBest.Reset(best);
        // Looked up by name because the node from ChildButton was not kept. The name must match
        // the one given there, and ClickChildBtn tests for the same string.
        popup->NextBtn.Reset(buyer.go()->transform()->Find("NextBtn")->gameObject());
        popup->CarMsgInfo.Reset(summary.go());
        popup->CarPriceTxt1.Reset(accepted.Get<engine::Text>());
        popup->tPriceParent.Reset(lines.rect());
        popup->CarPriceTxt2.Reset(net);
        popup->CarPopularityTxt.Reset(pop);
        popup->CarGemTxt.Reset(gem);
        popup->BtnRvDouble.Reset(triple);
        popup->CountDownTxt.Reset(countDown.Get<engine::Text>());
        popup->SigleBtn.Reset(summary.go()->transform()->Find("SigleBtn")->gameObject());
        for (const char* path : kBuyerIcons) popup->IconSprites.push_back(engine::Resources::Load<engine::Sprite>(path));
        return parts.root.go();
    });
    // Portraits for the paths in kBuyerIcons, which ShowPurchaser falls back on for buyers without
    // a dealer.
    GameSprites::Icon(kBuyerIcons[0], GameSprites::Shape::Disc, "#5A8FC9", 96);
    GameSprites::Icon(kBuyerIcons[1], GameSprites::Shape::Disc, "#5AC98B", 96);
    GameSprites::Icon(kBuyerIcons[2], GameSprites::Shape::Disc, "#C95A8F", 96);
    GameSellOperationPriceItem::RegisterTemplate();
    engine::Resources::RegisterTemplate(SellCarCameraPath, [] {
        // Looks at the sale's stage below the room, where the owner puts the car.
        auto* go = engine::GameObject::Create("SellCarCamera");
        // Local to the room, like the car's holder in Open, so the two keep their distance
        // wherever the room stands. The sum is (0, -98.4, -7).
        go->transform()->SetLocalPosition(SaleStage + glm::vec3(0.0f, 1.6f, -7.0f));
        go->transform()->SetLocalEulerAngles({8.0f, 0.0f, 0.0f});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->fieldOfView = 40.0f;
        cam->depth = 5.0f;
        cam->backgroundColor = engine::Color(0.82f, 0.86f, 0.9f, 1.0f);
        return go;
    });
}

// ---- The owner in the repair room ------------------------------------------------------------------------

namespace GameSellCarOwner {

bool Open(std::string& why) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    // A shared copy: the event handler holds it too, so the car data outlives its removal from the
    // records and from CurCar.
    const std::shared_ptr<CarData> car = GameData::CurCar;
    if (!room) why = "not in the repair room";
    else if (!car) why = "no car in the repair room";
    else if (!car->carAttrition) why = "the car has no wear record: every buyer would offer 0";
    else if (GameSellCarPopup::Instance) why = "the sale is open already";
    // The text doubles as the result of the checks, so the caller must pass in an empty string;
    // anything already in it counts as a refusal.
    if (!why.empty()) return false;
    auto* holder = engine::GameObject::Create("SellCarItem", room->transform());
    holder->transform()->SetLocalPosition(GameSellCarPopup::SaleStage);
    GameUsedCarItem::Create(holder->transform(), car, true, kIconTexSize);
    auto* popup = JubDialogManager::CreatePopup<GameSellCarPopup>(GameSellCarPopup::PrefabPath);
    if (!popup) {
        // The holder already hangs under the room and no popup will take it over, so it is removed
        // here.
        engine::Destroy(holder);
        why = "no sale popup";
        return false;
    }
    // Init prices the offers from SelfCar, so it has to be set before ProcessStart runs.
    popup->SelfCar = car;
    popup->CarItem.Reset(holder);
    engine::Ref<GameSellCarPopup> ref(popup);
    // After a payment the car leaves the records and, if it is still the current one, CurCar; only
    // then is the record saved, so the saved state no longer has it. Both outcomes close the
    // popup, and the change of scene comes last.
    popup->BuyCarFinshedEvent.Add(popup, [ref, car](bool sold) {
        if (sold) {
            GameData& data = GameData::Instance();
            if (data.SaveData) data.SaveData->AllCarDic.erase(std::to_string(car->BuyCarNum));
            if (GameData::CurCar == car) GameData::CurCar.reset();
            data.SaveCarRecord();
        }
        if (ref) ref->DestroyByOther();
        if (sold) GameManager::EnterScene(SceneId::CarsSell);
    }, popup);
    return true;
}

}  // namespace GameSellCarOwner
