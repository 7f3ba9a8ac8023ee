#include "game/devtools/TestScenes.h"

namespace TestScenes {

void Register() {}

}  // namespace TestScenes
