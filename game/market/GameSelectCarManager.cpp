#include "game/market/GameSelectCarManager.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/market/CarMarketItem.h"
#include "game/progression/GameTaskControl.h"
#include "game/state/GameData.h"
#include "game/state/StoredValue.h"

namespace {
constexpr StoredInt kAllCarSales{"GameAllCarSalesKey", 0};
constexpr StoredInt kLastSelectLevel{"lastSelectLevelKey", 0};
constexpr const char* kSpaceStateKey = "CarSpaceState_{0}_{1}";
}  // namespace

int GameSelectCarManager::AllCarSales() { return kAllCarSales.Get(); }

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
    if (!row) return 1.0f;
    return engine::Random::Range(row->minValue, row->maxValue);
}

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

int GameSelectCarManager::CurLevel() { return kLastSelectLevel.Get(); }

int GameSelectCarManager::GetCarSpaceState(int index) {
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
                CarMarketItem item;
                item.index = index;
                if (item.Timer() < now) ++count;
                break;
            }
            case CarSpaceState::Full:
                ++count;
                break;
            case CarSpaceState::UnLock:
                if (!rows[i]->UnLock) ++count;
                break;
        }
    }
    return count;
}
