#include "game/lot/GameCarsSellManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/state/GameData.h"

engine::Ref<GameCarsSellManager> GameCarsSellManager::Instance;
engine::Event<> GameCarsSellManager::SellCarTipsAc;
std::vector<std::shared_ptr<JubPopQue>> GameCarsSellManager::AutoPopQue;
double GameCarsSellManager::OfflineSeconds = 0;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCarsSellManager::Instance.Reset();
        GameCarsSellManager::SellCarTipsAc.Clear();
        GameCarsSellManager::AutoPopQue.clear();
        GameCarsSellManager::OfflineSeconds = 0;
    });
    return true;
}();
}  // namespace

void GameCarsSellManager::Awake() {
    Instance.Reset(this);
}

void GameCarsSellManager::OnDestroy() {
    if (Instance.Identity() == this) Instance.Reset();
}

void GameCarsSellManager::OfflineReward() {
    GameData& data = GameData::Instance();
    const engine::DateTime left = data.OfflineTime();
    if (left == engine::DateTime::MinValue() || GameData::CurFtueStep.Get() <= 90000) return;
    const engine::DateTime now = engine::Clock::Now();
    const double away = (now - left).TotalSeconds();
    if (away >= OfflineRewardSeconds) {
        OfflineSeconds = away;
        JubDialogManager::CreateNewDialog(OfflinePopupPath);
    }
    data.SetOfflineTime(now);
}

void GameCarsSellManager::SetSellCarDate(const std::string& key, std::shared_ptr<CarData> carData) {
    GameData& data = GameData::Instance();
    if (!data.SaveData) return;
    data.SaveData->AllSellCarDic.set(key, std::move(carData));
    data.SaveCarRecord();
}

int GameCarsSellManager::CurLevel() {
    return engine::Prefs::GetInt(PopCurLevelKey, 1);
}

void GameCarsSellManager::AddPop(std::shared_ptr<JubPopQue> entry) {
    if (entry) AutoPopQue.push_back(std::move(entry));
}
