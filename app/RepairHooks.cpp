#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallRepairHooks() {}

}  // namespace brevalto::app
