#include "game/showroom/GameCarBarnListPopup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frame/GameManager.h"
#include "game/state/GameData.h"

int GameCarBarnListPopup::RefitState = 0;
std::map<int, std::shared_ptr<CarBarnPort>> GameCarBarnListPopup::allCarBarnPortDic;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCarBarnListPopup::RefitState = 0;
        GameCarBarnListPopup::AllCarBarnPortDic().clear();
    });
    return true;
}();

// The barn rows in place order; rows with equal Index keep their sheet order.
std::vector<std::shared_ptr<CarSpaceGld>> BarnRows() {
    std::vector<std::shared_ptr<CarSpaceGld>> rows;
    for (const auto& row : GameData::Instance().AllCarSpaceGldList)
        if (row && row->carSpaceType == CarSpaceType::Barn) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    return rows;
}
}  // namespace

std::map<int, std::shared_ptr<CarBarnPort>>& GameCarBarnListPopup::AllCarBarnPortDic() {
    if (!allCarBarnPortDic.empty()) return allCarBarnPortDic;
    const auto rows = BarnRows();
    for (size_t k = 0; k < rows.size(); ++k) {
        auto port = std::make_shared<CarBarnPort>();
        port->Index = static_cast<int>(k);
        port->spaceGld = rows[k];
        if (rows[k]->UnLock && port->State() == -1) port->SetState(0);
        allCarBarnPortDic[port->Index] = port;
    }
    return allCarBarnPortDic;
}

int GameCarBarnListPopup::CarBarnCarNum() {
    const auto& save = GameData::Instance().SaveData;
    if (!save) return 0;
    return static_cast<int>(std::count_if(save->AllCarDic.begin(), save->AllCarDic.end(),
                                          [](const auto& e) { return e.second && e.second->GetChanel == 0; }));
}

int GameCarBarnListPopup::OpenPlaceNum() {
    int open = 0;
    for (const auto& [index, port] : AllCarBarnPortDic())
        if (port->State() == 0) ++open;
    return open;
}

bool GameCarBarnListPopup::IsBarnFull() {
    return CarBarnCarNum() >= OpenPlaceNum();
}

void GameCarBarnListPopup::BarnRedPoint() {
    bool alerts = false;
    if (const auto& save = GameData::Instance().SaveData)
        alerts = std::any_of(save->AllCarDic.begin(), save->AllCarDic.end(),
                             [](const auto& e) { return e.second && e.second->IsAlerts; });
    SetBarnRedPoint(IsBarnFull() || alerts);
}

void GameCarBarnListPopup::SetBarnRedPoint(bool show) {
    if (!GameManager::Instance) return;
    if (engine::GameObject* point = GameManager::Instance->RedPoint_CarBarn.Get()) point->SetActive(show);
}
