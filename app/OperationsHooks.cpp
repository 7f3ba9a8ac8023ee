#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallOperationsHooks() {}

}  // namespace brevalto::app
