/*
 * Single entry point that hands registration on to each developer tool, so a new tool needs its
 * call here.
 */
#include "game/devtools/DevtoolsTemplates.h"

#include "game/devtools/GameCarsShowManager.h"
#include "game/devtools/GameStartPopup.h"
#include "game/devtools/TestScenes.h"

namespace DevtoolsTemplates {

void Register() {
    GameStartPopup::RegisterTemplate();
    GameCarsShowManager::RegisterScene();
    TestScenes::Register();
}

}  // namespace DevtoolsTemplates
