/*
 * Looks the settings up on each call, so no answer is cached here.
 */
#include "game/devtools/DebugSwitch.h"

#include "game/frame/GlobalSettingData.h"

namespace DebugSwitch {

bool On() {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    return settings && settings->isDebugMode;
}

}  // namespace DebugSwitch
