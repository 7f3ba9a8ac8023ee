/*
 * Passes one registration call to each side popup class. It has no guard of its own, so repeat
 * calls rely on the popups, and a new side popup needs its call here.
 */
#include "game/repair/RepairSidePopups.h"

#include "game/repair/GamBackToRepairPopup.h"
#include "game/repair/GameCarCheckPopup.h"
#include "game/repair/GameEmptyRepairPopup.h"
#include "game/repair/GameOpeNotEnoughPopup.h"
#include "game/repair/GameOpeRvSkipPopup.h"

void RepairSidePopups::Register() {
    GameCarCheckPopup::RegisterTemplate();
    GamBackToRepairPopup::RegisterTemplate();
    GameEmptyRepairPopup::RegisterTemplate();
    GameOpeNotEnoughPopup::RegisterTemplate();
    GameOpeRvSkipPopup::RegisterTemplate();
}
