#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallLotHooks() {}

}  // namespace brevalto::app
