#include "game/progression/GameCurPopularityLevel.h"

#include "engine/core/Runtime.h"
#include "game/state/GameData.h"

engine::Event<const std::string&, float> GameCurPopularityLevel::UpdateCurPopularityLevelAc;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCurPopularityLevel::UpdateCurPopularityLevelAc.Clear(); });
    return true;
}();
}  // namespace

std::shared_ptr<CarPopularityLevelGLD> GameCurPopularityLevel::GetCurPopGld() {
    return GameData::LevelGld();
}

int GameCurPopularityLevel::CarPopularityLevel() {
    const auto row = GetCurPopGld();
    return row ? row->Level : 0;
}
