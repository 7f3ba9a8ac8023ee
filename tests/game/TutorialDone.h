#pragma once
// A player past the tutorial who has taken today's login reward: the lot opens with nothing over it, as
// the tests of the main screen and of other rooms expect. Call before the game boots; a data folder that
// already holds a step (a restart) keeps it.

#include "engine/core/DateTime.h"
#include "engine/storage/Prefs.h"
#include "game/state/GameData.h"

namespace test_player {

constexpr int TutorialDoneStep = 100000;

inline void TutorialDone() {
    if (engine::Prefs::HasKey(GameData::CurFtueStep.key)) return;
    GameData::CurFtueStep.Set(TutorialDoneStep);
    GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
}

}  // namespace test_player
