/*
 * Gathers the registrations of the showroom scene, the list and popup templates, the grade sprites
 * and the rent templates behind one call. A function-local flag lets the first call do the work
 * and makes later calls return at once.
 */
#include "game/showroom/ShowroomTemplates.h"

#include "game/showroom/ComCarPortBubbles.h"
#include "game/showroom/GameAllCarsPopup.h"
#include "game/showroom/GameCarBarnFullPopup.h"
#include "game/showroom/GameCarBarnListItem.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/GameCarBarnListRVItem.h"
#include "game/showroom/GameCarBarnListSpecialItem.h"
#include "game/showroom/GameCarBarnUpgradePopup.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameRefitCarListItem.h"
#include "game/showroom/GameRefitCarListNoneItem.h"
#include "game/showroom/GameRefitCarListPopup.h"
#include "game/showroom/GameShowCarMsgPopup.h"
#include "game/showroom/RentTemplates.h"
#include "game/showroom/ShowroomCommon.h"

void ShowroomTemplates::Register() {
    static bool registered = false;
    if (registered) return;
    // Raised before the work starts, so a registration below that calls back into Register returns
    // immediately instead of recursing.
    registered = true;
    GameCarsPortManager::RegisterScene();
    GameRefitCarListPopup::RegisterTemplate();
    GameRefitCarListItem::RegisterTemplate();
    GameRefitCarListNoneItem::RegisterTemplate();
    GameCarBarnListPopup::RegisterTemplate();
    GameCarBarnListItem::RegisterTemplate();
    GameCarBarnListSpecialItem::RegisterTemplate();
    GameCarBarnListRVItem::RegisterTemplate();
    GameCarBarnFullPopup::RegisterTemplate();
    GameCarBarnUpgradePopup::RegisterTemplate();
    ComCarPortBubbles::RegisterTemplates();
    GameAllCarsPopup::RegisterTemplate();
    GameShowCarMsgPopup::RegisterTemplate();
    // Makes the badge icons that ShowroomCommon::GradeSprite later loads by path.
    ShowroomCommon::RegisterSprites();
    RentTemplates::Register();
}
