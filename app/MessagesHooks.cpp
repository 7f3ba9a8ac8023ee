#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"

namespace brevalto::app {

void InstallMessagesHooks() {}

}  // namespace brevalto::app
