/*
 * Hands registration to each popup class in turn through its static RegisterTemplate and keeps no
 * state of its own. What a popup's template contains stays with that popup, so another one joins
 * by an include and a call in Register.
 */
#include "game/progression/ProgressionTemplates.h"

#include "game/progression/GameDailyReWardPopup.h"
#include "game/progression/GameLevelUpgradeTipsPopup.h"
#include "game/progression/GameLotteryPopup.h"
#include "game/progression/GameRateUsPopup.h"
#include "game/progression/GamePictorialPopup.h"
#include "game/progression/GameStorePopup.h"
#include "game/progression/GameTaskSystemPopup.h"

namespace ProgressionTemplates {

void Register() {
    GameTaskSystemPopup::RegisterTemplate();
    GameDailyReWardPopup::RegisterTemplate();
    GameRateUsPopup::RegisterTemplate();
    GameLevelUpgradeTipsPopup::RegisterTemplate();
    GameStorePopup::RegisterTemplate();
    GamePictorialPopup::RegisterTemplate();
    GameLotteryPopup::RegisterTemplate();
}

}  // namespace ProgressionTemplates
