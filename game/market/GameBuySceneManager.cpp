#include "game/market/GameBuySceneManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/platform/GameKestraEvent.h"
#include "game/state/GameData.h"
#include "game/state/StoredValue.h"

int GameBuySceneManager::CurLevel = 1;
int GameBuySceneManager::SelectIndex = 1;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameBuySceneManager::CurLevel = 1;
        GameBuySceneManager::SelectIndex = 1;
    });
    return true;
}();

constexpr StoredInt kEnterBuySceneCount{"EnterBuySceneCount", 1};
constexpr const char* kBrokenNames[] = {"水泡车", "大事故翻新车", "调表车", "营运报废车"};
// Five-star cars come only after the tutorial.
constexpr int kLastTutorialStarStep = 90000;

std::shared_ptr<CurGLD> StageRow() {
    auto row = GameData::Instance().AllCurGLDOder.get(GameBuySceneManager::CurLevel);
    if (!row) engine::LogError(engine::Format("GameBuySceneManager -> 关卡不存在: {0}", GameBuySceneManager::CurLevel));
    return row;
}

// Mileage reads in round figures: tens below 100, hundreds below 1000, thousands above.
int RoundKm(int km) {
    if (km < 100) return km / 10 * 10;
    if (km < 1000) return km / 100 * 100;
    return km / 1000 * 1000;
}
}  // namespace

int GameBuySceneManager::EnterBuySceneCount() { return kEnterBuySceneCount.Get(); }

void GameBuySceneManager::SetEnterBuySceneCount(int value) { kEnterBuySceneCount.Set(value); }

std::shared_ptr<CarStar> GameBuySceneManager::GetRandomCarStar(int pStar) {
    const int key = pStar >= 1 ? pStar : CarStarKey();
    auto copy = std::make_shared<CarStar>();
    if (auto row = GameData::Instance().AllCarStarGldDic.get(key)) {
        *copy = *row;
    } else {
        engine::LogError(engine::Format("GameBuySceneManager -> GetRandomCarStar: 车况星级 {0} 不存在", key));
        copy->Star = key;
    }
    copy->Km = CarKm(*copy);
    copy->Years = CarYears(*copy);
    return copy;
}

int GameBuySceneManager::CarStarKey() {
    auto stage = StageRow();
    const std::string type = stage ? stage->CarTypeID : std::string();
    const auto& rows = GameData::Instance().AllCarStarGldDic;
    int sum = 0;
    for (const auto& [star, row] : rows) sum += row->levelWeightDic.get(type, 0);
    const int b = sum > 0 ? engine::Random::Range(0, sum) : 0;
    int result = 0;
    int total = 0;
    for (const auto& [star, row] : rows) {
        total += row->levelWeightDic.get(type, 0);
        if (total > b) {
            result = star;
            break;
        }
    }
    engine::LogError(engine::Format("当前车 {0} 的随机的权重：index{1} Allweight{2} weight {3}", type, result, sum,
                                    total));
    if (GameData::CurFtueStep.Get() <= kLastTutorialStarStep) result = std::clamp(result, 0, 4);
    return result;
}

int GameBuySceneManager::CarKm(const CarStar& pStar) {
    if (pStar.KmRange.size() < 2) return 0;
    return RoundKm(engine::Random::Range(pStar.KmRange[0], pStar.KmRange[1] + 1));
}

int GameBuySceneManager::CarYears(const CarStar& pStar) {
    if (pStar.YearsRange.size() < 2) return 0;
    return engine::Random::Range(pStar.YearsRange[0], pStar.YearsRange[1] + 1);
}

std::string GameBuySceneManager::BrokenCarName() {
    return kBrokenNames[engine::Random::Range(0, static_cast<int>(std::size(kBrokenNames)))];
}

void GameBuySceneManager::SendEventForBuyCar(int pState) {
    auto stage = StageRow();
    GameKestraEvent::SendEvent("kestra_game_gamemap", {{"gametype", std::string("常规收车")},
                                                       {"mapchapter", int64_t{stage ? stage->CurGroupID : 0}},
                                                       {"mapid", int64_t{stage ? stage->CurID : 0}},
                                                       {"gameresult", int64_t{pState}}});
}
