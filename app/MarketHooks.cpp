#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallMarketHooks() {}

}  // namespace brevalto::app
