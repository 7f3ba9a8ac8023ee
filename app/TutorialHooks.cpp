#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallTutorialHooks() {}

}  // namespace brevalto::app
