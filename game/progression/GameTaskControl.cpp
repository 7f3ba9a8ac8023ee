#include "game/progression/GameTaskControl.h"

#include "engine/core/Runtime.h"

engine::Event<GameTaskType> GameTaskControl::UpdateDailyTaskAc;
engine::Event<GameAchievementType> GameTaskControl::UpdateAchievementAc;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameTaskControl::UpdateDailyTaskAc.Clear();
        GameTaskControl::UpdateAchievementAc.Clear();
    });
    return true;
}();
}  // namespace
