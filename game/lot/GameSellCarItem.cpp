/*
 * Shows one owned car as a list item that can be offered to a customer or recycled for rewards.
 * Create picks the template for the mode, and InitUI fills it and computes the price and rewards
 * that are kept in the item's fields. In customer mode it also checks the car against the current
 * order held by GameCarSellSystemPopup. Clicks arrive at ClickBtn by button name: a sale is handed
 * to a deal handler, while recycling runs here as a routine that asks for consent, removes the
 * car, saves and pays.
 */
#include "game/lot/GameSellCarItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/CarOrder.h"
#include "game/lot/GameCarSellBuyerInfo.h"
#include "game/lot/GameCarSellRecycleTipsPopup.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/LotServices.h"
#include "game/lot/LotUi.h"
#include "game/market/GameSelectCarManager.h"
#include "game/state/GameData.h"

namespace ui = engine::ui;

namespace {
// Must cover every result of RowOf, 0 to 3, because InitUI indexes the rows with that result and
// makes no range check.
constexpr int kRowCount = 4;
constexpr float kShrinkTime = 0.2f;
constexpr float kGoldDelay = 0.5f;
constexpr float kRewardDelay = 1.0f;
constexpr const char* kPaintGroup = "3";
constexpr float kRowSpacing = 6.0f;

// The requirement row of a term on a car's item.
int RowOf(CarTERMSTyp type) {
    // CarLevel and Car share row 0, and the default sends Score and Refit to row 3. If an order
    // holds both terms of a pair, the one later in SelfCarOrderTerms is the one left showing.
    switch (type) {
        case CarTERMSTyp::CarLevel:
        case CarTERMSTyp::Car:
            return 0;
        case CarTERMSTyp::Color:
            return 1;
        case CarTERMSTyp::Property:
            return 2;
        default:
            return 3;
    }
}
}  // namespace

// Drops the car from the save data in memory; saving is left to the caller. If it was the current
// car, the first remaining car that is not clear is selected instead, and with no such car CurCar
// stays null.
void RemoveOwnedCar(const std::shared_ptr<CarData>& car) {
    GameData& data = GameData::Instance();
    if (!car || !data.SaveData) return;
    // The argument must not be a reference to the dictionary's own entry, since car is read again
    // after the erase. RecycyleCar passes the item's SelfCar, which keeps the car alive.
    data.SaveData->AllCarDic.erase(std::to_string(car->BuyCarNum));
    if (GameData::CurCar != car) return;
    GameData::CurCar.reset();
    for (const auto& [key, other] : data.SaveData->AllCarDic)
        if (other && !other->IsClear()) {
            other->IsSelect = true;
            GameData::CurCar = other;
            break;
        }
}

// Returns null if the item could not be instantiated. The object is named before InitUI because
// the car pointer is moved away in that call.
GameSellCarItem* GameSellCarItem::Create(engine::Transform* parent, std::shared_ptr<CarData> car, SellCarState mode) {
    auto* item = LotUi::Instantiate<GameSellCarItem>(mode == SellCarState::Customer ? PrefabPath : RecyclePrefabPath, parent);
    if (!item) return nullptr;
    if (car) item->gameObject()->SetName(engine::Format("SellCar_{0}", car->BuyCarNum));
    item->InitUI(std::move(car), mode);
    return item;
}

// The cast drops the fraction, so a product of 1234.9 gives a price of 1234.
int GameSellCarItem::RecyclePriceOf(const CarData& car) {
    return static_cast<int>(car.SellPriceFactor() * static_cast<float>(GameData::Instance().CarReallyPrice(car)) * RecycleShare);
}

// Can be called again on the same item. A null car empties SelfCar, zeroes CarScore and returns,
// leaving widgets, prices and rewards as they were.
void GameSellCarItem::InitUI(std::shared_ptr<CarData> car, SellCarState mode) {
    SelfCar = std::move(car);
    SelfSellState = mode;
    CarScore = 0;
    if (!SelfCar) return;
    const CarData& c = *SelfCar;
    const GameData& data = GameData::Instance();
    // Can be null for a type without a configuration. The level icon is then left alone, and
    // popularity and gems count as 0 further down.
    const auto config = data.AllCarConfigurationDic.get(c.Type);
    if (CarIcon) CarIcon->SetSprite(LotServices::LoadCachedIcon(c));
    if (CarName) CarName->SetText(GameLocalization::Get(CarConfiguration::NameKeyFor(c.Type)));
    if (CarLevel && config) {
        CarLevel->SetSprite(engine::Resources::Load<engine::Sprite>(engine::Format(LevelIconPath, config->Level)));
        CarLevel->SetNativeSize();
    }
    if (CarYear) CarYear->SetText(engine::Format("{0} {1}", c.AgeYears(), GameLocalization::Get("txt_units_year")));
    if (CarKm) CarKm->SetText(engine::Format("{0} {1}", c.Mileage(), GameLocalization::Get("txt_units_km")));
    if (CarProperty) CarProperty->SetText(engine::Format("{0}%", c.ConditionPercent()));
    CarScore = GameCarSellSystemPopup::CarScore(c);
    if (CarScoreTxt) CarScoreTxt->SetText(std::to_string(CarScore));
    auto showButton = [this](size_t i, bool on) {
        if (i < Btns.size() && Btns[i]) Btns[i]->SetActive(on);
    };
    // Reads CarSellPrice at the moment of the call, so each branch must assign the price before
    // calling it.
    auto setPrice = [this](size_t i) {
        if (i < Prices.size() && Prices[i]) Prices[i]->SetText(std::to_string(CarSellPrice));
    };
    if (mode == SellCarState::Customer) {
        showButton(0, true);
        showButton(1, false);
        CarSellPrice = GameCarSellSystemPopup::SellPriceOf(c);
        setPrice(0);
        // A row per slot, each showing no term; an item filled again keeps its rows.
        std::vector<CarParameterItem*> rows = Rows();
        // Rows are rebuilt only when their number is not four; otherwise InitIndex resets them, so
        // terms from an earlier fill do not linger.
        if (rows.size() != kRowCount) {
            LotUi::ClearChildren(ParmParent.Get());
            rows.clear();
            for (int slot = 0; slot < kRowCount; ++slot) rows.push_back(CarParameterItem::Create(ParmParent.Get(), slot));
            LotUi::PlaceInRow(ParmParent.Get(), kRowSpacing);
        } else {
            for (int slot = 0; slot < kRowCount; ++slot) rows[static_cast<size_t>(slot)]->InitIndex(slot);
        }
        // Without a current order every row stays in its no-term state. With one, only the rows
        // its terms map to are set, and a name that TermFromName rejects is skipped.
        if (GameCarSellSystemPopup::SelfCarOrder) {
            for (const auto& [name, value] : GameCarSellSystemPopup::SelfCarOrderTerms) {
                CarTERMSTyp type;
                if (!CarOrder::TermFromName(name, type)) continue;
                CarParameterItem* row = rows[static_cast<size_t>(RowOf(type))];
                if (!row) continue;
                // The row's text describes this car, not the value the order asks for; the
                // comparison with that value shows only through met.
                const bool met = GameCarSellSystemPopup::IsTermMet(c, name, value);
                switch (type) {
                    case CarTERMSTyp::CarLevel:
                        row->SetState(met, GameLocalization::Format("txt_order_level",
                                                                    config ? config->Level : std::string()));
                        break;
                    case CarTERMSTyp::Car:
                        row->SetState(met, GameLocalization::Get(CarConfiguration::NameKeyFor(c.Type)));
                        break;
                    case CarTERMSTyp::Color: {
                        engine::Color color;
                        // A car without a paint part leaves its colour row as it was.
                        if (!c.CurPartDic.contains(kPaintGroup) || !GameCarSellSystemPopup::CarColor(c, color)) break;
                        row->SetState(met, data.AllCarColorsDic.get(color, ""));
                        break;
                    }
                    case CarTERMSTyp::Property:
                        row->SetState(met, engine::Format("{0} {1}", c.Mileage(), GameLocalization::Get("txt_units_km")));
                        break;
                    case CarTERMSTyp::Score:
                        row->SetState(met, GameLocalization::Format("txt_order_score", CarScore));
                        break;
                    case CarTERMSTyp::Refit:
                        row->SetState(met, GameLocalization::Get(met ? "txt_order_refit_met"
                                                                     : "txt_order_refit_unmet"));
                        break;
                }
            }
        }
    } else {
        showButton(1, true);
        showButton(0, false);
        engine::LogError(c.carAttrition ? c.carAttrition->SellCarPriceRange : std::string());
        CarSellPrice = RecyclePriceOf(c);
        setPrice(1);
    }
    // Both rewards are worked out here and stored, so RecycyleCar later pays these same amounts.
    // The casts drop fractions: a range value of 0.5 and a popularity of 25 give 12.
    const float popularity = static_cast<float>(config ? config->Popularity : 0);
    popvalue = static_cast<int>(GameSelectCarManager::CommonParamRange(CommonParamType::SellCarGemPopularityRange) * popularity);
    Gemvalue = static_cast<int>((config ? config->Gem : 0.0f) *
                                GameSelectCarManager::CommonParamRange(CommonParamType::SellCarGemRange));
}

// The names must match those given to the buttons in RegisterTemplate; any other name is ignored.
// A sale does nothing when no handler is attached to OpenDealCarPriceAc.
void GameSellCarItem::ClickBtn(const std::string& pName) {
    if (pName == SellPriceBtn) {
        if (SelfCar && GameCarSellSystemPopup::OpenDealCarPriceAc.HasHandlers()) GameCarSellSystemPopup::OpenDealCarPriceAc(SelfCar);
    } else if (pName == RecyclePriceBtn) {
        engine::StartRoutine(this, RecycyleCar());
    }
}

// IsRecycle blocks a second click while the popup is open. It is cleared only when the recycling
// does not go ahead; after a success it stays set until the item destroys itself.
engine::Routine GameSellCarItem::RecycyleCar() {
    if (IsRecycle) co_return;
    IsRecycle = true;
    // Shared with the popup's handler, so the flag does not depend on the lifetime of this
    // routine. It starts false: closing the popup without agreeing, or failing to create it,
    // counts as a refusal.
    auto agreed = std::make_shared<bool>(false);
    auto* tips = JubDialogManager::CreatePopup<GameCarSellRecycleTipsPopup>(RecycleTipsPopupPath);
    if (tips) {
        tips->SelfCar = SelfCar;
        tips->AgreeRecycleAc.Add(this, [agreed](bool ok) { *agreed = ok; }, this);
        // The Ref turns empty once the popup is destroyed, which ends the wait below; the answer
        // is read only after that.
        engine::Ref<GameCarSellRecycleTipsPopup> wait(tips);
        while (wait) co_await engine::EndOfFrame();
    }
    GameData& data = GameData::Instance();
    // A car sold meanwhile (or already recycled) pays nothing.
    const bool owned = SelfCar && data.SaveData && data.SaveData->AllCarDic.get(std::to_string(SelfCar->BuyCarNum)) == SelfCar;
    // Ownership was tested by comparing pointers, so another car stored under the same number does
    // not pass. Clearing IsRecycle lets the player press the button again after a refusal.
    if (!*agreed || !owned || Recycled) {
        IsRecycle = false;
        co_return;
    }
    // Set before any parts or money are handed out, so that this item can pay only once.
    Recycled = true;
    RecylceRefit();
    // The car leaves the dictionary before SaveCarRecord runs, so the record is written without
    // it. SelfCar still holds the object, which is why its Type and its cached image can be used
    // below.
    RemoveOwnedCar(SelfCar);
    data.SaveCarRecord();
    GameData::AddSellCarNum(SelfCar->Type);
    // The delays are passed to Pay instead of being awaited here, because the item is gone after
    // the 0.2 second shrink, before the gold at 0.5 and the other rewards at 1.0.
    LotServices::Pay(JubKeys::GoldKey, static_cast<float>(CarSellPrice), kGoldDelay);
    LotServices::Pay(JubKeys::PopKey, static_cast<float>(popvalue), kRewardDelay);
    LotServices::Pay(JubKeys::GemKey, static_cast<float>(Gemvalue), kRewardDelay);
    // The tween's callback holds a Ref rather than a bare pointer, since the item may already have
    // been destroyed when the shrink completes.
    engine::Ref<GameSellCarItem> self(this);
    engine::Tween::Scale(transform(), 0.0f, kShrinkTime).OnComplete([self] {
        if (self) engine::Destroy(self->gameObject());
    });
    LotServices::DeleteImageCache(*SelfCar);
}

// Adds one to the stock of each fitted part that differs from the car's default in Id or Star, or
// that has no default under its key. With default Id 5 and fitted Id 9, a stock of two for part 9
// becomes three. CurPartDic is not changed, so a second call would add the parts again; the
// Recycled flag in RecycyleCar prevents that.
void GameSellCarItem::RecylceRefit() {
    if (!SelfCar) return;
    for (const auto& [key, part] : SelfCar->CurPartDic) {
        if (!part) continue;
        const auto* def = SelfCar->DefaultPartDic.find(key);
        if (def && *def && (*def)->Id == part->Id && (*def)->Star == part->Star) continue;
        if (def)
            engine::LogError(engine::Format("相同的Key:{0}  不同Value：{1}  {2}", key, part->Id, part->Star));
        else
            engine::LogError(engine::Format("不同的Key:{0}  {1}   {2}", key, part->Id, part->Star));
        GameData::SetPartAmount(part->Id, GameData::GetPartAmount(part->Id) + 1);
    }
}

// The rows are looked up under ParmParent on each call rather than kept in a field. Without a
// ParmParent the list is empty.
std::vector<CarParameterItem*> GameSellCarItem::Rows() const {
    return ParmParent ? ParmParent->gameObject()->GetComponentsInChildren<CarParameterItem>(true)
                      : std::vector<CarParameterItem*>{};
}

// Registers one template per mode under the two paths that Create chooses between. Both share the
// same layout code, with customer deciding the height, the offsets, the price text and the button.
void GameSellCarItem::RegisterTemplate() {
    for (const bool customer : {true, false}) {
        engine::Resources::RegisterTemplate(customer ? PrefabPath : RecyclePrefabPath, [customer] {
            ui::Node item = ui::Image("GameSellCarItem").Size(700, customer ? 230 : 170).Color("#FFFFFF");
            auto* c = item.go()->AddComponent<GameSellCarItem>();
            engine::Ref<GameSellCarItem> ref(c);
            // Vertical anchor for the widgets above the requirement rows. The score text at top -
            // 45, for example, sits at 35 in the customer item and at 5 in the recycling one.
            const float top = customer ? 80.0f : 50.0f;
            ui::Node icon = ui::Image("CarIcon").Size(120, 120).Pos(-280, top - 40).RaycastTarget(false);
            ui::Node level = ui::Image("CarLevel").Size(40, 40).Pos(-190, top).RaycastTarget(false);
            ui::Node name = ui::Text("CarName", "", 26).Size(260, 40).Pos(-40, top).Color("#333333");
            ui::Node score = ui::Text("CarScoreTxt", "", 22).Size(90, 34).Pos(-150, top - 45).Color("#1565C0");
            ui::Node property = ui::Text("CarProperty", "", 22).Size(90, 34).Pos(-55, top - 45).Color("#333333");
            ui::Node year = ui::Text("CarYear", "", 22).Size(110, 34).Pos(50, top - 45).Color("#333333");
            ui::Node km = ui::Text("CarKm", "", 22).Size(140, 34).Pos(-120, top - 85).Color("#333333");
            ui::Node price = ui::Text(customer ? "SellPriceTxt" : "RecyclePriceTxt", "", 26).Size(160, 36).Pos(250, top + 5).Color("#2E7D32");
            auto button = [&](const char* bname, const char* label) {
                ui::Node b = FrameUi::LabelledButton(bname, label).Size(170, 64).Pos(250, top - 55);
                // The click handler checks the Ref because the item can be destroyed before the
                // button's last click. It captures bname as a pointer, so the name passed in must
                // outlive the button, as a string constant does.
                b.Get<JubCommButtonView>()->WireClick(c, [ref, bname] {
                    if (ref) ref->ClickBtn(bname);
                });
                return b;
            };
            // Each mode's template carries its own button only.
            ui::Node action = customer ? button(SellPriceBtn, "txt_btn_orders_bid") : button(RecyclePriceBtn, "txt_btn_orders_recycle");
            ui::Node parms = ui::Panel("ParmParent").Size(680, 48).Pos(0, -85).Active(customer);
            item.Add(icon).Add(level).Add(name).Add(score).Add(property).Add(year).Add(km)
                .Add(price).Add(action).Add(parms);
            c->CarIcon.Reset(icon.Get<engine::Image>());
            c->CarLevel.Reset(level.Get<engine::Image>());
            c->CarName.Reset(name.Get<engine::Text>());
            c->CarScoreTxt.Reset(score.Get<engine::Text>());
            c->CarProperty.Reset(property.Get<engine::Text>());
            c->CarYear.Reset(year.Get<engine::Text>());
            c->CarKm.Reset(km.Get<engine::Text>());
            // Slot 0 belongs to selling and slot 1 to recycling, in both Btns and Prices. The slot
            // of the other mode holds an empty Ref, which showButton and setPrice in InitUI skip.
            c->Btns = {engine::Ref<engine::GameObject>(customer ? action.go() : nullptr),
                       engine::Ref<engine::GameObject>(customer ? nullptr : action.go())};
            c->Prices = {engine::Ref<engine::Text>(customer ? price.Get<engine::Text>() : nullptr),
                         engine::Ref<engine::Text>(customer ? nullptr : price.Get<engine::Text>())};
            c->ParmParent.Reset(parms.rect());
            return item.go();
        });
    }
}
