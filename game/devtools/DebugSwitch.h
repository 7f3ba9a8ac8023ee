#pragma once
// The debug switch of the global settings, read where the debug-only buttons decide whether to show.

namespace DebugSwitch {

// GlobalSettingData::isDebugMode; off when the settings are missing.
bool On();

}  // namespace DebugSwitch
