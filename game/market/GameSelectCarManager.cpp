// The market's statics (purchase counter, stamp, draws, space states) and the offers of a market level
// with their generation. Buttons and trading live in GameSelectCarTrade.cpp, the view in
// GameSelectCarView.cpp, the tutorial in GameSelectCarFtue.cpp.
#include "game/market/GameSelectCarManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/CarMarketItem.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/state/GameData.h"
#include "game/state/StoredValue.h"

// Builds and keeps the offers of the market levels, and holds the counters and draws they depend
// on. A level's list is made on first use by GameCardDatas, which walks the car spaces and
// restores a saved car, generates one, or clears the slot. GenerateCar puts one shared CarData
// into both the offer record and the save map, so later changes to it show in both. CurLevel is
// read anew on each call, so functions here act on the level selected at that moment. Space states
// live in Prefs, cars in the save record, and SaveBatch merges the record's writes.
int GameSelectCarManager::SelectIndex = 0;
bool GameSelectCarManager::tCanSwitch = true;
bool GameSelectCarManager::IsBuyCar = false;
engine::Event<int> GameSelectCarManager::CameraToCarSapceAc;
engine::Event<const std::string&, int> GameSelectCarManager::DebugChangeCarSpaceAc;
engine::Ref<GameSelectCarManager> GameSelectCarManager::Instance;

namespace {
constexpr StoredInt kAllCarSales{"GameAllCarSalesKey", 0};
// Filled with the space first and the level second: space 3 of level 1 is stored as
// CarSpaceState_3_1. Reader and writer must keep this order or stored states are lost.
constexpr const char* kSpaceStateKey = "CarSpaceState_{0}_{1}";
constexpr StoredIntById kChangeCarRVCount{"ChangeCarRVCountKey_{0}", 0};
// Before the first acquisition the first level offers these in spaces 0 to 2, and every level asks
// 2000 in spaces 0 and 1.
constexpr const char* kFirstRunTypes[] = {"1003000", "1001000", "1004000"};
constexpr size_t kFirstRunCheapSpaces = 2;
constexpr int kFirstRunPrice = 2000;
constexpr int kRewardWearRows = 2;

// Keyed by market level. A std::map keeps references to one level's list valid when another level
// is inserted, which pointers from Record rely on.
std::map<int, std::vector<CarMarketItem>> g_GameCardDatas;
int g_saveBatch = 0;
bool g_saveDue = false;

// The constant exists for its initializer, which registers the reset at static initialization. The
// reset covers memory only; Prefs and the save record stay as they are.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        g_GameCardDatas.clear();
        g_saveBatch = 0;
        g_saveDue = false;
        GameSelectCarManager::SelectIndex = 0;
        GameSelectCarManager::tCanSwitch = true;
        GameSelectCarManager::IsBuyCar = false;
        GameSelectCarManager::CameraToCarSapceAc.Clear();
        GameSelectCarManager::DebugChangeCarSpaceAc.Clear();
        GameSelectCarManager::Instance.Reset();
    });
    return true;
}();

// Holds the save file's write until the outermost batch ends.
struct SaveBatch {
    // Batches may nest: just the destructor that brings the counter back to 0 writes, and only
    // when a car was generated meanwhile. Four cars generated in one batch set g_saveDue four
    // times and cause one write.
    SaveBatch() { ++g_saveBatch; }
    ~SaveBatch() {
        if (--g_saveBatch == 0 && g_saveDue) {
            g_saveDue = false;
            GameData::Instance().SaveCarRecord();
        }
    }
};

// The market map's slot for (level, space), made on first use.
std::shared_ptr<CarData>& MarketEntry(int level, int index) {
    GameData& data = GameData::Instance();
    if (!data.SaveData) data.SaveData = std::make_shared<CarSaveData>();
    // Indexing creates a missing level or space with a null car, so even a lookup adds the slot.
    // Returning a reference lets callers assign or clear the car in place.
    return data.SaveData->MarketCarDic[std::to_string(level)][std::to_string(index)];
}
}  // namespace

int GameSelectCarManager::AllCarSales() { return kAllCarSales.Get(); }

// Both counters are raised on every call, whatever the value, so call this once per acquired car
// and not to rewrite the number.
void GameSelectCarManager::SetAllCarSales(int value) {
    GameTaskControl::UpdateAchievementAc.Raise(GameAchievementType::BuyCarCount);
    GameTaskControl::UpdateDailyTaskAc.Raise(GameTaskType::BuyCarCount);
    kAllCarSales.Set(value);
}

std::int64_t GameSelectCarManager::DateTimeToTimeStamp(engine::DateTime dateTime) {
    return engine::Clock::ToUnixSeconds(dateTime);
}

float GameSelectCarManager::CommonParamRange(CommonParamType type) {
    auto row = GameData::Instance().AllCommonParamDic.get(type);
    // 1 is neutral for the price factor, but GenerateCar adds the PropertyRange draw to the wear,
    // where a missing row therefore counts as one extra point.
    if (!row) return 1.0f;
    return engine::Random::Range(row->minValue, row->maxValue);
}

// Walks the running total of weights until it passes r. With weights 50, 30 and 20, r lies in 0 to
// 99; r = 60 fails against 50 and passes at 80, giving index 1. The strict comparison keeps a row
// of weight 0 from being drawn. An empty table also returns 0, so the caller must check the size
// before indexing.
int GameSelectCarManager::CarAttritionindex() {
    const auto& rows = GameData::Instance().AllCarAttritionList;
    int sum = 0;
    for (const auto& row : rows) sum += row->weight;
    const int r = sum > 0 ? engine::Random::Range(0, sum) : 0;
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        total += rows[i]->weight;
        if (total > r) return static_cast<int>(i);
    }
    return 0;
}

int GameSelectCarManager::CurLevel() { return GameCurLevelPopup::lastSelectLevel.Get(); }

// An index outside the sheet counts as not locked. The row's UnLock flag and the state UnLock are
// different things: the flag says the space has to be opened, the state that nothing has been
// stored since.
bool GameSelectCarManager::IsLockedSpace(int index) {
    const auto& rows = GameData::Instance().AllCarSpaceGldList;
    return index >= 0 && index < static_cast<int>(rows.size()) && rows[static_cast<size_t>(index)]->UnLock &&
           SpaceState(index) == CarSpaceState::UnLock;
}

int GameSelectCarManager::ChangeCarRVCount() const { return kChangeCarRVCount.Get(std::to_string(SelectIndex)); }

void GameSelectCarManager::SetChangeCarRVCount(int value) const {
    kChangeCarRVCount.Set(std::to_string(SelectIndex), value);
}

int GameSelectCarManager::GetCarSpaceState(int index) {
    // A space without a stored state reads as UnLock, not Empty. Whether that means locked or due
    // its first car depends on the row's UnLock flag.
    return engine::Prefs::GetInt(engine::Format(kSpaceStateKey, index, CurLevel()),
                                 static_cast<int>(CarSpaceState::UnLock));
}

CarSpaceState GameSelectCarManager::SpaceState(int seat) { return static_cast<CarSpaceState>(GetCarSpaceState(seat)); }

void GameSelectCarManager::SetCarSpaceState(int index, CarSpaceState state) {
    engine::Prefs::SetInt(engine::Format(kSpaceStateKey, index, CurLevel()), static_cast<int>(state));
}

int GameSelectCarManager::CarNum() {
    const auto& rows = GameData::Instance().AllCarSpaceGldList;
    const engine::DateTime now = engine::Clock::Now();
    int count = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        switch (SpaceState(index)) {
            case CarSpaceState::Empty: {
                // A throwaway item with just its index set is enough to ask for the timer, so
                // counting does not build the level's offers. The space counts once its time lies
                // before now.
                CarMarketItem item;
                item.index = index;
                if (item.Timer() < now) ++count;
                break;
            }
            case CarSpaceState::Full:
                ++count;
                break;
            case CarSpaceState::UnLock:
                // An untouched space that needs no opening is due a car and counts; one that must
                // be opened first does not.
                if (!rows[i]->UnLock) ++count;
                break;
        }
    }
    return count;
}

// ---- Offers ----------------------------------------------------------------------------------------------

std::map<int, std::vector<CarMarketItem>>& GameSelectCarManager::GameCardDatas() {
    const int level = CurLevel();
    if (g_GameCardDatas.contains(level)) return g_GameCardDatas;
    // The empty list enters the map before it is filled, so a nested call for this level would
    // return at the check above instead of starting a second build.
    auto& list = g_GameCardDatas[level];
    GameData& data = GameData::Instance();
    const std::vector<std::string> types = CarTypeList();
    const bool firstRun = AllCarSales() == 0;
    // The build writes the save file once, not once per car.
    SaveBatch batch;
    for (size_t i = 0; i < data.AllCarSpaceGldList.size(); ++i) {
        CarMarketItem item;
        item.index = static_cast<int>(i);
        const CarSpaceState state = SpaceState(item.index);
        if (IsLockedSpace(item.index) || state == CarSpaceState::Empty) {
            // Drops the saved car of a locked or emptied space. The record is still pushed below
            // without a car, because a record's position in the list must equal its space index.
            MarketEntry(level, item.index) = nullptr;
        } else if (std::find(types.begin(), types.end(), item.carDataKey()) != types.end()) {
            // A stored type still offered keeps its car; a lost entry gets a new one.
            if (!MarketEntry(level, item.index)) GenerateCar(item, false, types);
            // types cannot be empty in this branch, since the stored type was found in it;
            // GenerateCar therefore succeeds and the slot holds a car either way.
            item.carData = MarketEntry(level, item.index);
        } else {
            std::string type;
            // A type left empty makes GenerateCar draw one from types; a preset type is used even
            // when types does not contain it.
            if (firstRun && level == 0 && i < std::size(kFirstRunTypes)) type = kFirstRunTypes[i];
            GenerateCar(item, false, types, type);
            // Overrides the price GenerateCar has just drawn, in the record and in the car alike.
            // The batch writes the file when the function returns, so the saved car carries 2000
            // and not the drawn price. carData is null here if no type was available.
            if (firstRun && i < kFirstRunCheapSpaces && item.carData) {
                item.SetBuyCarPrice(kFirstRunPrice);
                item.carData->BuyPrice = kFirstRunPrice;
            }
        }
        list.push_back(item);
    }
    return g_GameCardDatas;
}

const std::map<int, std::vector<CarMarketItem>>& GameSelectCarManager::BuiltCardDatas() { return g_GameCardDatas; }

std::vector<std::string> GameSelectCarManager::CarTypeList() {
    GameData& data = GameData::Instance();
    std::vector<std::string> ids;
    int matching = 0;
    size_t grades = 0;
    // Market rows count from 1 while levels count from 0: level 0 reads market 1.
    if (auto market = data.AllCarMarketGLDDic.get(CurLevel() + 1)) {
        grades = market->carLevels.size();
        for (const auto& [type, config] : data.AllCarConfigurationDic) {
            if (std::find(market->carLevels.begin(), market->carLevels.end(), config->Level) == market->carLevels.end()) continue;
            ++matching;
            ids.push_back(config->Type);
        }
    } else {
        engine::LogError(engine::Format("GameSelectCarManager -> 没有车市 {0}，按知名度解锁车型", CurLevel() + 1));
    }
    engine::LogError(engine::Format("改关卡可以刷车类型的数量：{0}   {1}       {2}", ids.size(), matching, grades));
    // The popularity list below serves two cases: no market row, and a market whose grades match
    // no configured car.
    if (!ids.empty()) return ids;
    const float popularity = JubKeys::GetCurrency(JubKeys::PopKey);
    // Adds the types of each row the player's popularity reaches. Duplicates are kept, so a type
    // listed in two reached rows is twice as likely in a uniform draw.
    for (const auto& [amount, row] : data.AllCarPopularityList)
        if (static_cast<float>(row->Popularity) <= popularity)
            ids.insert(ids.end(), row->lockType.begin(), row->lockType.end());
    return ids;
}

bool GameSelectCarManager::GenerateCar(CarMarketItem& item, bool Reward, const std::vector<std::string>& types,
                                       const std::string& type) {
    // Fails before anything is touched, so the record and the saved slot keep what they had.
    if (type.empty() && types.empty()) return false;
    GameData& data = GameData::Instance();
    auto car = std::make_shared<CarData>();
    car->Type = !type.empty() ? type : types[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(types.size())))];
    car->Init(true);
    // The slot is chosen by CurLevel, so item must belong to the level selected now.
    MarketEntry(CurLevel(), item.index) = car;
    item.carData = car;
    item.SetcarDataKey(car->Type);

    const auto& wear = data.AllCarAttritionList;
    int index = Reward ? engine::Random::Range(0, kRewardWearRows) : CarAttritionindex();
    // A reward draws from the first two wear rows, a normal car needs at least one. With a single
    // row a reward index of 1 is cut to 0; with none the index becomes -1 and the wear block below
    // is skipped.
    if (wear.size() < (Reward ? kRewardWearRows : 1u)) {
        engine::LogError(engine::Format("GameSelectCarManager -> 性能损耗表只有 {0} 行", wear.size()));
        index = std::min(index, static_cast<int>(wear.size()) - 1);
    }
    item.SetattritionIndex(index);
    if (index >= 0) {
        // Copies the table row, since the values written below belong to this car and must not
        // change the shared sheet.
        car->carAttrition = std::make_shared<CarAttrition>(*wear[static_cast<size_t>(index)]);
        // The draw loses its fraction before it is added: a row of 20 with a draw of 3.7 gives 23.
        const int really = car->carAttrition->attrition + static_cast<int>(CommonParamRange(CommonParamType::PropertyRange));
        item.SetReallyAttrition(really);
        car->carAttrition->ReallyAttrition = really;
        car->carAttrition->CarPreparingNum = static_cast<int>(CommonParamRange(CommonParamType::RepairCoefficientRange));
        car->carAttrition->SellCarPriceRange = engine::Format("{0}", CommonParamRange(CommonParamType::SellCarPriceRange));
    }
    // The factor scales the price before the cut: cutting the 0.8..1.2 factor first would make most cars free.
    const int price = static_cast<int>(CommonParamRange(CommonParamType::BuyCarPriceRange) *
                                       static_cast<float>(data.CarReallyPrice(*car)));
    item.SetBuyCarPrice(price);
    car->BuyPrice = price;
    // Outside a batch the car is saved at once; inside one the write waits for the outermost batch
    // to end.
    if (g_saveBatch == 0) data.SaveCarRecord();
    else g_saveDue = true;
    return true;
}

// Builds the current level's list if needed. The pointer refers into that list's vector, so do not
// keep it across a reset or a change of the list's size.
CarMarketItem* GameSelectCarManager::Record(int seat) {
    auto& list = GameCardDatas()[CurLevel()];
    if (seat < 0 || seat >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(seat)];
}
