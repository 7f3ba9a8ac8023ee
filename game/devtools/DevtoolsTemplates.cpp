#include "game/devtools/DevtoolsTemplates.h"

#include "game/devtools/GameStartPopup.h"
#include "game/devtools/TestScenes.h"

namespace DevtoolsTemplates {

void Register() {
    GameStartPopup::RegisterTemplate();
    TestScenes::Register();
}

}  // namespace DevtoolsTemplates
