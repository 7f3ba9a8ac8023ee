#include "game/progression/ProgressionTemplates.h"

#include "game/progression/GameTaskSystemPopup.h"

namespace ProgressionTemplates {

void Register() { GameTaskSystemPopup::RegisterTemplate(); }

}  // namespace ProgressionTemplates
