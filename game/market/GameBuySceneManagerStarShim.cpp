// Stands in for the market's own draw until it lands; deleted then.
#include <algorithm>

#include "engine/core/Random.h"
#include "game/market/GameBuySceneManager.h"
#include "game/state/GameData.h"

// A positive pStar picks that row; zero or less draws one of the table's keys at random. An empty
// table or an unknown key gives nullptr.
std::shared_ptr<CarStar> GameBuySceneManager::GetRandomCarStar(int pStar) {
    const auto& stars = GameData::Instance().AllCarStarGldDic;
    if (stars.empty()) return nullptr;
    int key = pStar;
    if (key <= 0) {
        const auto keys = stars.keys();
        key = keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
    }
    auto row = stars.get(key);
    if (!row) return nullptr;
    // A copy, so the drawn Km and Years never reach the shared row.
    auto star = std::make_shared<CarStar>(*row);
    // The + 1 makes the upper bound reachable: {10, 30} draws 10 to 30.
    if (star->KmRange.size() >= 2) star->Km = engine::Random::Range(star->KmRange[0], std::max(star->KmRange[0], star->KmRange[1]) + 1);
    if (star->YearsRange.size() >= 2)
        star->Years = engine::Random::Range(star->YearsRange[0], std::max(star->YearsRange[0], star->YearsRange[1]) + 1);
    return star;
}
