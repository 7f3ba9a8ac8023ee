#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallRefitHooks() {}

}  // namespace brevalto::app
