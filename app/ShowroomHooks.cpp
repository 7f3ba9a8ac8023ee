#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallShowroomHooks() {}

}  // namespace brevalto::app
