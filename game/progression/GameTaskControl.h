#pragma once
// The task and achievement controller: every feature that does a counted thing raises its progress
// events.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/progression/GameAchievementType.h"
#include "game/progression/GameTaskType.h"

class GameTaskControl : public engine::Component {
public:
    static engine::Event<GameTaskType> UpdateDailyTaskAc;
    static engine::Event<GameAchievementType> UpdateAchievementAc;
};
