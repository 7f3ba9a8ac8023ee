#include "game/showroom/ShowroomTemplates.h"

#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameRefitCarListItem.h"
#include "game/showroom/GameRefitCarListNoneItem.h"
#include "game/showroom/GameRefitCarListPopup.h"
#include "game/showroom/ShowroomCommon.h"

void ShowroomTemplates::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    GameCarsPortManager::RegisterScene();
    GameRefitCarListPopup::RegisterTemplate();
    GameRefitCarListItem::RegisterTemplate();
    GameRefitCarListNoneItem::RegisterTemplate();
    ShowroomCommon::RegisterSprites();
}
