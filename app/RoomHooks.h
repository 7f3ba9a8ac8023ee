#pragma once
// Each room of the game adds its own screen lines, commands and developer aids to the front end from its
// own file; app/GameHooks.cpp calls these in this order.

namespace brevalto::app {

void InstallDevHooks();
// Haptics, the gyroscope, the pulsing buttons and the component gallery; `tilt` and `taps`.
void InstallFrameHooks();
void InstallRepairHooks();
void InstallOperationsHooks();
// The painting and dent tools' lines and `sweep`; called by InstallOperationsHooks.
void InstallBodyToolHooks();
void InstallMarketHooks();
void InstallLotHooks();
void InstallShowroomHooks();
void InstallRefitHooks();
void InstallMessagesHooks();
void InstallProgressionHooks();
// The parts shop and its dissolve popups; called by InstallProgressionHooks.
void InstallLotteryHooks();
void InstallTutorialHooks();
// The debug switch, the cheat panel, the demo car show and the test scenes.
void InstallDevtoolsHooks();
void InstallStoreHooks();
// Permissions, the app settings page and the ad kinds other than rewarded video.
void InstallPlatformHooks();
// The rent-out screen, its popups and the rent controller.
void InstallRentHooks();

}  // namespace brevalto::app
