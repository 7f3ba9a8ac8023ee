#include "game/showroom/GameCarBarnListPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/state/GameData.h"

int GameCarBarnListPopup::RefitState = 0;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCarBarnListPopup::RefitState = 0; });
    return true;
}();
}  // namespace

bool GameCarBarnListPopup::IsBarnFull() {
    GameData& data = GameData::Instance();
    std::vector<std::shared_ptr<CarSpaceGld>> rows;
    for (const auto& row : data.AllCarSpaceGldList)
        if (row->carSpaceType == CarSpaceType::Barn) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    int open = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string key = engine::Format("CarBarnPortKey_{0}", static_cast<int>(k));
        // A place that comes unlocked is opened the first time it is counted.
        if (rows[k]->UnLock && engine::Prefs::GetInt(key, -1) == -1) engine::Prefs::SetInt(key, 0);
        if (engine::Prefs::GetInt(key, -1) == 0) ++open;
    }
    int cars = 0;
    if (data.SaveData)
        for (const auto& [key, car] : data.SaveData->AllCarDic)
            if (car && car->GetChanel == 0) ++cars;
    return cars >= open;
}
