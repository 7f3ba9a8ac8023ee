/*
 * Registers the templates of the rental popups and of the items they list by calling each class's
 * own RegisterTemplate, and keeps no state itself.
 */
#include "game/showroom/RentTemplates.h"

#include "game/showroom/GameCarRentEventPopup.h"
#include "game/showroom/GameCarRentMapItem.h"
#include "game/showroom/GameCarRentOfflinePopup.h"
#include "game/showroom/GameCarRentOutItem.h"
#include "game/showroom/GameCarRentOutPopup.h"
#include "game/showroom/GameCarRentRecallPopup.h"
#include "game/showroom/GameCarRentSelectItem.h"
#include "game/showroom/GameCarRentSelectPopup.h"
#include "game/showroom/GameCarRentUpkeepPopup.h"

// Has to run before a rental screen is loaded by its path. A new rental popup or item needs its
// call added here.
void RentTemplates::Register() {
    GameCarRentOutPopup::RegisterTemplate();
    GameCarRentOutItem::RegisterTemplate();
    GameCarRentMapItem::RegisterTemplate();
    GameCarRentSelectPopup::RegisterTemplate();
    GameCarRentSelectItem::RegisterTemplate();
    GameCarRentEventPopup::RegisterTemplate();
    GameCarRentRecallPopup::RegisterTemplate();
    GameCarRentUpkeepPopup::RegisterTemplate();
    GameCarRentOfflinePopup::RegisterTemplate();
}
