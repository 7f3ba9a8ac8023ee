// The game's hooks into the front end: the game boots in its start-up scene, and the screen names the
// open popups and the loading screen.
#include "app/FrontendHooks.h"
#include "engine/core/Runtime.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/GameStateReport.h"

namespace brevalto::app {

void InstallGameHooks() {
    Hooks::SetBoot([](engine::Runtime& rt, const FrontendOptions&) { GameScenes::Boot(rt); });
    Hooks::AddDescriber([](Screen& s) {
        if (!engine::FindObjectsOfType<GameLoadingPopup>().empty()) s.popups.push_back("GameLoadingPopup");
        if (!JubDialogManager::Instance) return;
        for (auto* popup : JubDialogManager::Instance->existPopupList)
            s.popups.push_back(popup->popupKey.empty() ? popup->gameObject()->name() : popup->popupKey);
    });
    // The currency bars as the player reads them (stored amounts, not the animated display).
    Hooks::AddDescriber([](Screen& s) {
        std::string line;
        for (const char* name : {"Gold", "Gem", "Popularity"}) {
            if (!JubCurrencyBarControl::GetCurrencyBar(name)) continue;
            line += std::string(line.empty() ? "" : "  ") + name + " " +
                    JubKeys::CompactNumber(JubKeys::GetCurrency(name), false);
        }
        if (!line.empty()) s.lines.push_back(line);
    });
    Hooks::AddStateLines([] { return GameStateReport::Lines(); });
}

}  // namespace brevalto::app
