#include "game/market/GameSelectCarManager.h"

#include "engine/storage/Prefs.h"

namespace {
constexpr const char* kAllCarSalesKey = "GameAllCarSalesKey";
}  // namespace

int GameSelectCarManager::AllCarSales() {
    return engine::Prefs::GetInt(kAllCarSalesKey, 0);
}

void GameSelectCarManager::SetAllCarSales(int value) {
    engine::Prefs::SetInt(kAllCarSalesKey, value);
}
