#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallDevHooks() {}

}  // namespace brevalto::app
