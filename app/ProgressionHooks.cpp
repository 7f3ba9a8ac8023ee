#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallProgressionHooks() {}

}  // namespace brevalto::app
