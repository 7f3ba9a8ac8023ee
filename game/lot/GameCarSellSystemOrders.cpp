// The buyer orders behind the screen: the five stored slots, the generation of a buyer, closing, the
// five-minute refresh, term matching, the car score and the car-level and car-type lists.
#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/PartType.h"
#include "game/state/StoredValue.h"

namespace {

// The buyer pair are functions because kCarBuyerCount takes their addresses; the bid pair are
// called directly when SetCarBidCountOf clamps.
int NoBuyers() { return 0; }
int MaxBuyers() { return GameCarSellSystemPopup::CarBuyerMaxCount; }
int NoBids() { return 0; }
int MaxBids() { return GameCarSellSystemPopup::CarBidMaxCount; }

constexpr StoredDate kOrderTimer{"OrderTimer_RefreshTimerKey"};
constexpr StoredDate kCarBuyerTimer{"CarBuyer_RefreshTimerKey"};
constexpr StoredInt kCarBuyerCount{"GameSellCarBuyerCountKey", GameCarSellSystemPopup::CarBuyerMaxCount, &NoBuyers,
                                   &MaxBuyers};
// {0} becomes the slot index, so slot 3 keeps its bids left under "CarBidCountKey_3".
constexpr const char* kBidCountKey = "CarBidCountKey_{0}";
constexpr const char* kPaintGroup = "3";
// Read both when a score term is generated and when CarScore rates a car; the two must sum the
// same keys, or the demanded number and the car's number stop being comparable.
const char* const kScoreKeys[] = {"AccelerationScore", "TopspeedScore", "ControlScore"};

// Filled by the first CarOrderLis call and shared by closing, counting and refreshing. The flag,
// not the list's emptiness, records that the build has run.
OrderedDict<int, std::shared_ptr<CarOrder>> g_orders;
bool g_ordersBuilt = false;

[[maybe_unused]] const bool g_reset = [] {
    // List and flag are reset together: with the flag left true, CarOrderLis would hand out the
    // emptied list and never build it again.
    engine::RegisterStaticReset([] {
        g_orders.clear();
        g_ordersBuilt = false;
    });
    return true;
}();

// A date read before anything was stored stores the start of yesterday, so that it counts as passed.
engine::DateTime ReadDate(const StoredDate& stored) {
    if (!stored.Exists()) {
        const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
        // Stored as well as returned, so that later reads get the same date even after midnight.
        // For RefreshOrders it lies at least 1440 minutes back, which gives more refreshes than
        // there are slots.
        stored.Set(yesterday);
        return yesterday;
    }
    return stored.Get(engine::Clock::Today().AddDays(-1));
}

// A uniform draw, null for an empty list. Range leaves out its upper bound, so three entries give
// index 0, 1 or 2. The result points into the list, which is why callers keep the list in a local
// variable while they use it; an entry listed twice is twice as likely.
template <class T>
const T* Pick(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Joins the lockType lists of the rows whose Popularity the player's popularity currency has
// reached. A type named by two rows appears twice.
std::vector<std::string> PopularityUnlocks() {
    std::vector<std::string> types;
    const float popularity = JubKeys::GetCurrency(JubKeys::PopKey);
    for (const auto& [threshold, row] : GameData::Instance().AllCarPopularityList)
        if (row && static_cast<float>(row->Popularity) <= popularity)
            types.insert(types.end(), row->lockType.begin(), row->lockType.end());
    return types;
}

// Scans the whole configuration table for the grade; the result is empty when no car type has it,
// and callers handle that case themselves.
std::vector<std::shared_ptr<CarConfiguration>> ConfigsOfLevel(const std::string& level) {
    std::vector<std::shared_ptr<CarConfiguration>> configs;
    for (const auto& [type, config] : GameData::Instance().AllCarConfigurationDic)
        if (config && config->Level == level) configs.push_back(config);
    return configs;
}

// The members of PartType a refit term may ask for: all but None and Color, in value order.
std::vector<PartType> RefitTermTypes() {
    std::vector<PartType> types;
    // Counts through the enum's numeric values, so it relies on Cover to FrontBumper being
    // contiguous; a member added outside that range is not drawn. The list has entries in every
    // run, which lets the refit term dereference its Pick without a check.
    for (int v = static_cast<int>(PartType::Cover); v <= static_cast<int>(PartType::FrontBumper); ++v)
        if (v != static_cast<int>(PartType::Color)) types.push_back(static_cast<PartType>(v));
    return types;
}

// Returns false so that the generator can log and give up in one statement.
bool Fail(int index, const std::string& why) {
    engine::LogError(engine::Format("GameCarSellSystemPopup -> RefrushCarOrder: 订单{0}无法生成 {1}", index, why));
    return false;
}

// The colour value of a colour term; false when there is no colour table to draw from.
bool ColorTerm(const CarOrder& order, std::string& value) {
    value.clear();
    std::string type;
    if (order.CarType() == CarTERMSTyp::Car) {
        type = order.CarTypeID();
    } else if (order.CarType() == CarTERMSTyp::CarLevel) {
        std::vector<std::string> types;
        for (const auto& config : ConfigsOfLevel(order.CarTypeID())) types.push_back(config->Type);
        // With no configured type in the grade, the types unlocked by popularity stand in.
        if (types.empty()) types = PopularityUnlocks();
        const std::string* pick = Pick(types);
        if (!pick) return false;
        type = *pick;
    } else {
        return true;
    }
    const auto* colors = GameData::CarColorDic.find(type);
    if (!colors || colors->empty()) return false;
    // Colour n is never asked for, while new cars draw from 1 to n.
    const int key = engine::Random::Range(1, static_cast<int>(colors->size()));
    // The table's keys are numbers written as text. With six colours the draw gives 1 to 5, looked
    // up as "1" to "5".
    const engine::Color* color = colors->find(std::to_string(key));
    if (!color) return false;
    // Kept as hex text because term values are strings; IsTermMet turns it back into a colour
    // through HexToColor.
    value = GameCarSellSystemPopup::ColorToHex(*color);
    engine::LogError("颜色要求：" + value);
    return true;
}

}  // namespace

// ---- Stored values -----------------------------------------------------------------------------------------

engine::DateTime GameCarSellSystemPopup::OrderTimer() { return ReadDate(kOrderTimer); }
void GameCarSellSystemPopup::SetOrderTimer(engine::DateTime value) { kOrderTimer.Set(value); }
int GameCarSellSystemPopup::CarBuyerCount() { return kCarBuyerCount.Get(); }
void GameCarSellSystemPopup::SetCarBuyerCount(int value) { kCarBuyerCount.Set(value); }
engine::DateTime GameCarSellSystemPopup::CarBuyerTimer() { return ReadDate(kCarBuyerTimer); }
void GameCarSellSystemPopup::SetCarBuyerTimer(engine::DateTime value) { kCarBuyerTimer.Set(value); }

// Takes no count: it refills the slot to the full three bids, as each new buyer needs.
void GameCarSellSystemPopup::SetCarBidCount(int id) { SetCarBidCountOf(id, CarBidMaxCount); }

int GameCarSellSystemPopup::GetCarBidCount(int id) {
    // A slot with nothing stored counts as having all three bids left.
    return engine::Prefs::GetInt(engine::Format(kBidCountKey, id), CarBidMaxCount);
}

void GameCarSellSystemPopup::SetCarBidCountOf(int id, int value) {
    // Clamped to 0 through 3 on writing: -1 is stored as 0 and 5 as 3.
    engine::Prefs::SetInt(engine::Format(kBidCountKey, id), std::clamp(value, NoBids(), MaxBids()));
}

int GameCarSellSystemPopup::GameUnLockCurLevel() { return GameCurLevelPopup::GameUnLockCurLevel.Get(); }

void GameCarSellSystemPopup::UseCarBuyer() {
    // Tested before the count drops, so the timer starts on the step from 5 to 4. The steps below
    // that leave the running timer alone, and waiting time is not extended by further refusals.
    if (CarBuyerCount() == CarBuyerMaxCount) SetCarBuyerTimer(engine::Clock::Now().AddMinutes(CarBuyerRefrushTimer));
    SetCarBuyerCount(CarBuyerCount() - 1);
}

// ---- The order list ------------------------------------------------------------------------------------------

OrderedDict<int, std::shared_ptr<CarOrder>>& GameCarSellSystemPopup::CarOrderLis() {
    if (g_ordersBuilt) return g_orders;
    // Set before the loop, so a call made during the build would get the partly filled list
    // instead of starting a second build.
    g_ordersBuilt = true;
    for (int id = 0; id < CarBuyerMaxCount; ++id) {
        auto order = std::make_shared<CarOrder>(id);
        // A slot that never held a buyer.
        if (order->OrderStarLevel() == 0 && order->State() != CarOrder::Closed) {
            // A failed generation returns null; the object made above then stays in the list, so
            // each of the five IDs has an entry.
            if (auto fresh = RefrushCarOrder(id)) order = fresh;
        }
        g_orders.set(id, order);
    }
    return g_orders;
}

// Goes through CarOrderLis, so the first call may build the list and generate buyers.
int GameCarSellSystemPopup::ClosedOrderCount() {
    int closed = 0;
    for (const auto& [id, order] : CarOrderLis())
        if (order && order->State() == CarOrder::Closed) ++closed;
    return closed;
}

// Fills slot `index` in dependent steps: star level, order type, car or grade, offer, terms, then
// the buyer's portrait. Values are written to the order as they are drawn, so a failure midway
// leaves earlier ones changed; the Closed state set at the end marks such a slot as having no
// buyer.
std::shared_ptr<CarOrder> GameCarSellSystemPopup::RefrushCarOrder(int index) {
    auto order = std::make_shared<CarOrder>(index);
    // The new buyer must not inherit the bids used up on the previous one.
    SetCarBidCount(index);
    order->SetState(CarOrder::Open);
    const GameData& data = GameData::Instance();
    // A lambda, so that every failure leaves through one return and the slot is closed in a single
    // place below.
    auto generate = [&]() -> bool {
        const std::vector<int> stars = data.AllCarOrderTERMStarLevelSDic.keys();
        const int* star = Pick(stars);
        const auto row = star ? data.AllCarOrderTERMStarLevelSDic.get(*star) : nullptr;
        if (!row) return Fail(index, "没有订单星级");
        // The star row fixes the order type and how many ordinary and special terms are drawn
        // further down.
        order->SetOrderStarLevel(*star);
        order->SetCarType(row->type);

        if (row->type == CarTERMSTyp::CarLevel) {
            // Duplicates are kept in this list, so a grade offered by two unlocked markets is
            // drawn twice as often as one offered by a single market.
            const auto levels = CarLevelList();
            const std::string* level = Pick(levels);
            if (!level) return Fail(index, "没有车辆级别");
            order->SetCarTypeID(*level);
            const auto configs = ConfigsOfLevel(*level);
            const auto* config = Pick(configs);
            // The offer is the price of one random car of the grade times a random coefficient,
            // with the fraction cut off: 20000 at 1.25 gives 25000. A grade without cars is still
            // a valid order and gets the fixed offer.
            order->SetTakeMoney(config ? static_cast<int>((*config)->Price *
                                                          GameSelectCarManager::CommonParamRange(CommonParamType::BidCoefficientRange))
                                       : NoConfigTakeMoney);
        } else {
            const auto types = CarTypeList();
            const std::string* type = Pick(types);
            // The popularity fallback in CarTypeList can name a type that has no configuration, so
            // the lookup is checked as well as the draw.
            const auto config = type ? data.AllCarConfigurationDic.get(*type) : nullptr;
            if (!config) return Fail(index, "没有可用车型");
            order->SetCarTypeID(*type);
            order->SetTakeMoney(static_cast<int>(
                config->Price * GameSelectCarManager::CommonParamRange(CommonParamType::BidCoefficientRange)));
        }

        // The order's own car or grade is its first term, so IsTermMet checks it in the same way
        // as the drawn ones.
        CarOrder::Terms terms{{CarOrder::TermName(order->CarType()), order->CarTypeID()}};
        // Keeps term names unique: a name already present gets the new value in place, another is
        // appended.
        auto setTerm = [&terms](CarTERMSTyp type, std::string value) {
            const std::string name = CarOrder::TermName(type);
            for (auto& [n, v] : terms)
                if (n == name) {
                    v = std::move(value);
                    return;
                }
            terms.emplace_back(name, std::move(value));
        };

        // Key 0 holds the ordinary term pool and key 1 the special one; TERMSCount1 and
        // TERMSCount2 say how many to draw from each.
        const auto ordinary = data.AllCarOrderTERMSDic.get(0);
        std::vector<CarTERMSTyp> pool = ordinary ? ordinary->carOrderTERMSTypes : std::vector<CarTERMSTyp>{};
        for (int i = 0; i < row->TERMSCount1; ++i) {
            if (pool.empty()) return Fail(index, "普通维度不足");
            const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
            const CarTERMSTyp term = pool[static_cast<size_t>(at)];
            // Drawn without replacement, so one pool entry serves one term. A pool of two with a
            // count of three fails on the third pass.
            pool.erase(pool.begin() + at);
            std::string value;
            if (term == CarTERMSTyp::Color) {
                if (!ColorTerm(*order, value)) return Fail(index, "没有颜色表");
            } else if (term == CarTERMSTyp::Property) {
                // Must come before the clamp below: size() - 1 on an empty list would wrap to a
                // huge index.
                if (data.AllCarAttritionList.empty()) return Fail(index, "没有性能损耗");
                const size_t wear = static_cast<size_t>(GameSelectCarManager::CarAttritionindex());
                // An index past the end falls back to the last row; a negative one, huge after the
                // cast to size_t, ends there too.
                const auto& wearRow = data.AllCarAttritionList[std::min(wear, data.AllCarAttritionList.size() - 1)];
                value = std::to_string(wearRow ? wearRow->attrition : 0);
            }
            setTerm(term, value);
        }

        const auto special = data.AllCarOrderTERMSDic.get(1);
        pool = special ? special->carOrderTERMSTypes : std::vector<CarTERMSTyp>{};
        for (int i = 0; i < row->TERMSCount2; ++i) {
            if (pool.empty()) return Fail(index, "特殊维度不足");
            const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
            engine::LogError(engine::Format("特殊改装类型：{0}    {1}", pool.size(), at));
            const CarTERMSTyp term = pool[static_cast<size_t>(at)];
            pool.erase(pool.begin() + at);
            std::string value;
            if (term == CarTERMSTyp::Refit) {
                const auto kinds = RefitTermTypes();
                const PartType kind = *Pick(kinds);
                // The enum's number as text is also the key IsTermMet looks up in the car's
                // CurPartDic.
                value = std::to_string(static_cast<int>(kind));
                engine::LogError("改装部件的要求：" + PartTypeName(kind) + "   " + value);
            } else if (term == CarTERMSTyp::Score) {
                // A grade order names no car type: its score term asks for 0.
                const auto config = data.AllCarConfigurationDic.get(order->CarTypeID());
                // Sums the type's three configured scores, a missing key counting 0; scores of 40,
                // 35 and 25 ask for 100. CarScore has to reach that sum.
                int sum = 0;
                if (config)
                    for (const char* key : kScoreKeys) sum += config->CarPropertyTypeDic.get(key, 0);
                value = std::to_string(sum);
            }
            setTerm(term, value);
        }
        // Stored as JSON text; SelectOrder reads the list back once when the order's page opens.
        order->SetcarOrderTERMSTypes(CarOrder::TermsToJson(terms));

        std::vector<int> dealers;
        // A dealer without an icon path has no portrait to show and is left out of the draw.
        for (const auto& [id, dealer] : data.AllCarDealerDic)
            if (dealer && !dealer->IconPath.empty()) dealers.push_back(dealer->Id);
        const int* dealer = Pick(dealers);
        if (!dealer) return Fail(index, "没有买家立绘");
        order->SetuserId(*dealer);
        return true;
    };
    if (generate()) return order;
    // Nothing to draw from: the slot stays empty until a later refresh finds the tables complete.
    order->SetState(CarOrder::Closed);
    return nullptr;
}

// Counts before closing, and the order matters: the timer starts when all five are open, that is,
// for the first one to close. Closing first would make the count four at most, and the timer would
// not start. Later closings keep the timer already running.
void GameCarSellSystemPopup::CloseCarOrder(const CarOrder& order) {
    int open = 0;
    for (const auto& [id, o] : CarOrderLis())
        if (o && o->State() != CarOrder::Closed) ++open;
    if (open > CarBuyerMaxCount - 1) SetOrderTimer(engine::Clock::Now().AddMinutes(CarBuyerRefrushTimer));
    order.SetState(CarOrder::Closed);
}

// Makes up for time that passed unobserved, such as while the game was not running, by working out
// how many five-minute steps have gone by since the timer.
std::vector<std::shared_ptr<CarOrder>> GameCarSellSystemPopup::RefreshOrders() {
    std::vector<std::shared_ptr<CarOrder>> fresh;
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime timer = OrderTimer();
    if (!(timer < now)) return fresh;
    const int m = static_cast<int>((now - timer).TotalMinutes());
    // Reaching the timer is itself one refresh, hence the + 1. A timer 12 minutes past gives m =
    // 12 and n = 3: the refreshes due 12, 7 and 2 minutes ago.
    const int n = m / CarBuyerRefrushTimer + 1;
    engine::LogError(engine::Format("刷新数量：{0}", n));
    // Keeps the five-minute rhythm of the old timer: with m = 12 the next one is due in 5 - 2 = 3
    // minutes, not a full five from now.
    SetOrderTimer(now.AddMinutes(CarBuyerRefrushTimer - m % CarBuyerRefrushTimer));
    int left = n;
    for (const auto& [id, order] : CarOrderLis()) {
        // Refreshes beyond the number of closed slots are dropped, not saved for later.
        if (left <= 0) break;
        if (!order || order->State() != CarOrder::Closed) continue;
        // Counted before generating, so a slot that cannot be filled still uses up one refresh.
        --left;
        if (auto made = RefrushCarOrder(id)) fresh.push_back(std::move(made));
    }
    return fresh;
}

// ---- Car levels and types -------------------------------------------------------------------------------

std::vector<std::string> GameCarSellSystemPopup::CarLevelList() {
    std::vector<std::string> levels;
    const int unlocked = GameUnLockCurLevel();
    // Compares market IDs with the unlocked level: at level 2, markets with an ID of 2 or less
    // contribute their grades.
    for (const auto& [id, market] : GameData::Instance().AllCarMarketGLDDic)
        if (market && market->ID <= unlocked) levels.insert(levels.end(), market->carLevels.begin(), market->carLevels.end());
    return levels;
}

std::vector<std::string> GameCarSellSystemPopup::CarTypeList() {
    const auto levels = CarLevelList();
    std::vector<std::string> types;
    // Walks the configurations rather than the grades, so a car type is added once even when its
    // grade appears several times in `levels`.
    for (const auto& [type, config] : GameData::Instance().AllCarConfigurationDic)
        if (config && std::find(levels.begin(), levels.end(), config->Level) != levels.end()) types.push_back(config->Type);
    engine::LogError(engine::Format("订单可以刷车类型的数量：{0}   {1}       ", types.size(), types.size()));
    // The fallback may hold duplicates and types without a configuration, unlike the list built
    // above.
    if (types.empty()) return PopularityUnlocks();
    return types;
}

// ---- Matching and score ------------------------------------------------------------------------------------

std::string GameCarSellSystemPopup::ColorToHex(const engine::Color& color) { return engine::Color::ToHtmlStringRGBA(color); }

bool GameCarSellSystemPopup::HexToColor(const std::string& hex, engine::Color& out) {
    // Hex text needs a leading "#" for the HTML colour parser, and the stored term values are
    // parsed with it added here.
    return engine::Color::TryParseHtmlString("#" + hex, out);
}

bool GameCarSellSystemPopup::CarColor(const CarData& car, engine::Color& out) {
    const auto* paint = car.CurPartDic.find(kPaintGroup);
    if (!paint || !*paint) return false;
    // A graded paint part carries its colour as hex text in Icon. An ungraded one leaves the car's
    // factory colour, found by ColorIndex in the same table that colour terms draw from.
    if ((*paint)->Star != 0) return HexToColor((*paint)->Icon, out);
    const auto* colors = GameData::CarColorDic.find(car.Type);
    const engine::Color* color = colors ? colors->find(std::to_string(car.ColorIndex)) : nullptr;
    if (!color) return false;
    out = *color;
    return true;
}

// How `value` is read depends on the term: a grade, a car type, a hex colour, a minimum number or
// a part key. An unknown term name counts as not met.
bool GameCarSellSystemPopup::IsTermMet(const CarData& car, const std::string& term, const std::string& value) {
    CarTERMSTyp type;
    if (!CarOrder::TermFromName(term, type)) return false;
    const GameData& data = GameData::Instance();
    switch (type) {
        case CarTERMSTyp::CarLevel: {
            const auto config = data.AllCarConfigurationDic.get(car.Type);
            return config && config->Level == value;
        }
        case CarTERMSTyp::Car:
            return car.Type == value;
        case CarTERMSTyp::Color: {
            engine::LogError("判断颜色是否符合");
            engine::Color have, want;
            if (!CarColor(car, have) || !HexToColor(value, want)) return false;
            const std::string* haveName = data.AllCarColorsDic.find(have);
            const std::string* wantName = data.AllCarColorsDic.find(want);
            // Compares colour names, not channel values, so two shades listed under one name
            // match; a colour missing from the names table matches nothing.
            return haveName && wantName && *haveName == *wantName;
        }
        case CarTERMSTyp::Property:
            return car.AttritionPercent() >= engine::ParseInt(value);
        case CarTERMSTyp::Score:
            return CarScore(car) >= engine::ParseInt(value);
        case CarTERMSTyp::Refit: {
            const auto* part = car.CurPartDic.find(value);
            // A part with star 0 does not count as a refit, even though it is fitted.
            return part && *part && (*part)->Star > 0;
        }
    }
    return false;
}

int GameCarSellSystemPopup::CarScore(const CarData& car) {
    int score = 0;
    for (const char* key : kScoreKeys)
        score += car.GetAddScoreByType(key) +
                 static_cast<int>(std::floor(static_cast<float>(car.GetBaseScoreByType(key) * car.ConditionPercent()) * 0.01f));
    return score;
}
