// The game's hooks into the front end: the game boots in its start-up scene, and the screen names the
// open popups and the loading screen.
#include <optional>

#include "app/Frontend.h"
#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/sdk/PermissionPlugin.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/SceneId.h"
#include "game/repair/GameCarViewer.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/GameStateReport.h"

namespace brevalto::app {
namespace {

// The player's answer for the next rewarded video, given ahead with `video yes|no`.
std::optional<engine::VideoOutcome> g_nextVideo;

bool AnswerVideo(engine::VideoOutcome outcome, std::string& error) {
    if (!engine::PublisherSdk::Get().AnswerVideo(outcome)) {
        error = "no rewarded video is waiting for an answer";
        return false;
    }
    return true;
}

}  // namespace

void InstallGameHooks() {
    Hooks::SetBoot([](engine::Runtime& rt, const FrontendOptions& options) {
        GameScenes::Boot(rt);
        // The system's permission questions wait for the player's `permission` answer.
        engine::PermissionPlugin::Get().settings.answer = engine::PermissionAnswer::Hold;
        // Interactive players decide each video on screen; scripts watch to the end unless told otherwise.
        const bool interactive = options.script.empty();
        g_nextVideo.reset();
        engine::PublisherSdk::Get().SetVideoDecision([interactive] {
            if (g_nextVideo) {
                const auto answer = *g_nextVideo;
                g_nextVideo.reset();
                return answer;
            }
            return interactive ? engine::VideoOutcome::Pending : engine::VideoOutcome::Watched;
        });
    });
    Hooks::AddCommand("video", "video yes|no  -- the answer for the next rewarded video",
                      [](Session&, const std::vector<std::string>& args, std::string& error) {
                          if (args.size() != 1 || (args[0] != "yes" && args[0] != "no")) {
                              error = "usage: video yes|no";
                              return false;
                          }
                          g_nextVideo = args[0] == "yes" ? engine::VideoOutcome::Watched
                                                         : engine::VideoOutcome::Skipped;
                          return true;
                      });
    Hooks::AddCommand("y", "y  -- watch the playing rewarded video to the end",
                      [](Session&, const std::vector<std::string>&, std::string& error) {
                          return AnswerVideo(engine::VideoOutcome::Watched, error);
                      });
    Hooks::AddCommand("n", "n  -- close the playing rewarded video early",
                      [](Session&, const std::vector<std::string>&, std::string& error) {
                          return AnswerVideo(engine::VideoOutcome::Skipped, error);
                      });
    // A look at one car model, worn or repaired, for `shot` (it replaces the game's scenes).
    Hooks::AddCommand("car", "car [TYPE] [worn|washed|repaired]  -- show a car model in the viewer",
                      [](Session& s, const std::vector<std::string>& a, std::string& error) {
                          GameCarViewer::Look look = GameCarViewer::Look::Worn;
                          if (a.size() > 1 && !GameCarViewer::ParseLook(a[1], look)) {
                              error = "the look is worn, washed or repaired";
                              return false;
                          }
                          if (!GameCarViewer::Open(a.empty() ? GameCarViewer::DefaultType : a[0], look, error))
                              return false;
                          s.Frames(40);
                          return true;
                      });
    Hooks::AddDescriber([](Screen& s) {
        if (engine::PublisherSdk::Get().VideoAwaitingAnswer())
            s.lines.push_back("rewarded video playing: y to watch it to the end, n to close it early");
    });
    // The loading screen is busy unless it waits for the player's Start: its bar fills, or Start was
    // pressed and the first scene is on its way.
    Hooks::AddBusy([] {
        // Start-up: only the first scene is there, the loading screen has not come yet.
        if (engine::Runtime::Current().scenes().GetSceneByBuildIndex(static_cast<int>(SceneId::Main)) == nullptr)
            return true;
        for (auto* loading : engine::FindObjectsOfType<GameLoadingPopup>()) {
            const bool waitsForStart = loading->StartGameBtn && loading->StartGameBtn->activeInHierarchy() &&
                                       GameManager::WaitPrivacyTip;
            if (!waitsForStart) return true;
        }
        return false;
    });
    Hooks::AddDescriber([](Screen& s) {
        if (!engine::FindObjectsOfType<GameLoadingPopup>().empty()) s.popups.push_back("GameLoadingPopup");
        if (!JubDialogManager::Instance) return;
        for (auto* popup : JubDialogManager::Instance->existPopupList)
            s.popups.push_back(popup->popupKey.empty() ? popup->gameObject()->name() : popup->popupKey);
    });
    // The currency bars as the player reads them (stored amounts, not the animated display), marked by the
    // bars a player cannot see.
    Hooks::AddDescriber([](Screen& s) {
        std::string line;
        LineMarks marks;
        for (const char* name : {"Gold", "Gem", "Popularity"}) {
            const auto* bar = JubCurrencyBarControl::GetCurrencyBar(name);
            if (!bar) continue;
            marks.Add(s, name, bar->gameObject());
            line += std::string(line.empty() ? "" : "  ") + name + " " +
                    JubKeys::CompactNumber(JubKeys::GetCurrency(name), false);
        }
        if (!line.empty()) s.AddLine(line + marks.Suffix(), marks.seen());
    });
    Hooks::AddStateLines([] { return GameStateReport::Lines(); });
    InstallDevHooks();
    InstallFrameHooks();
    InstallRepairHooks();
    InstallOperationsHooks();
    InstallMarketHooks();
    InstallLotHooks();
    InstallShowroomHooks();
    InstallRefitHooks();
    InstallMessagesHooks();
    InstallProgressionHooks();
    InstallTutorialHooks();
    InstallDevtoolsHooks();
    InstallStoreHooks();
    InstallPlatformHooks();
    InstallRentHooks();
}

}  // namespace brevalto::app
