// The platform services in the terminal: the system's permission question and the player's answer, the
// app settings page, the storage routines' outcomes, and the ad kinds other than rewarded video through
// the developer adapter (what is on screen, each widget's state).
#include <memory>
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/PermissionPlugin.h"
#include "engine/storage/Prefs.h"
#include "game/devtools/DevAdsAdapter.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/GameAutoBanner.h"
#include "game/platform/GameAutoFeedAds.h"
#include "game/platform/JubAdsManager.h"
#include "game/platform/JubPermissionHandler.h"
#include "game/platform/JubPluginManager.h"

namespace brevalto::app {
namespace {

// What the permission and storage aids saw; forgotten with the runtime.
struct Seen {
    // Filled by the listeners from ListenToOutcomes and emptied at the start of each `dev
    // permission-request`, so it holds what the bus raised since the latest one.
    std::vector<std::string> outcomes;
    engine::RoutineHandle storageCheck;
    // Needed beside the handle: a routine that never started and one that has finished both count
    // as not running, and without the flag a result would be shown before any check was made.
    bool storageCheckStarted = false;
    engine::RoutineHandle pick;
    bool pickStarted = false;
    // Set by the pick's callback. `pickedEmpty` means something only once this is true.
    bool picked = false;
    bool pickedEmpty = false;
};
// Shared by the commands, the bus listeners, the pick callback and DescribePermissions. The
// callbacks use it by name and capture nothing, so they stay valid when the reset assigns a fresh
// Seen.
Seen g_seen;

// The value is of no use; its initialiser exists to register the reset while the program's statics
// are set up. A field added to Seen is covered by the reset without further work.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { g_seen = Seen(); });
    return true;
}();

const char* StatusName(JubAdsStatus s) {
    switch (s) {
        case JubAdsStatus::ShouldShow:
            return "ShouldShow";
        case JubAdsStatus::InRequest:
            return "InRequest";
        case JubAdsStatus::Loaded:
            return "Loaded";
        case JubAdsStatus::LoadFailed:
            return "LoadFailed";
        case JubAdsStatus::Closed:
            return "Closed";
        case JubAdsStatus::InPlay:
            return "InPlay";
    }
    // Reached only by a value outside the listed cases. There is no default label, so a compiler
    // can warn when a new status is not handled.
    return "?";
}

// On an unknown word `answer` keeps its old value, so callers must check the result before using
// it.
bool ParseAnswer(const std::string& word, engine::PermissionAnswer& answer) {
    if (word == "allow") answer = engine::PermissionAnswer::Grant;
    else if (word == "deny") answer = engine::PermissionAnswer::Deny;
    else if (word == "never") answer = engine::PermissionAnswer::Never;
    else return false;
    return true;
}

// The bus outcomes of `dev permission-request`, as the handler raises them.
void ListenToOutcomes() {
    // Only the address counts: being static, it is the same in every call and identifies these
    // listeners on the bus. Removing before adding lets the command run repeatedly without
    // stacking listeners, which could record one outcome several times.
    static const int key = 0;
    JubEvents::PeGrantedAc.Remove(&key);
    JubEvents::PeDeniedAc.Remove(&key);
    JubEvents::PeDeniedAndDontAskAgainAc.Remove(&key);
    JubEvents::PeGrantedAc.Add(&key, [](const std::string& n) { g_seen.outcomes.push_back("granted " + n); });
    JubEvents::PeDeniedAc.Add(&key, [](const std::string& n) { g_seen.outcomes.push_back("denied " + n); });
    JubEvents::PeDeniedAndDontAskAgainAc.Add(
        &key, [](const std::string& n) { g_seen.outcomes.push_back("denied for good " + n); });
}

bool Answer(Session& s, const std::vector<std::string>& a, std::string& error) {
    engine::PermissionAnswer answer{};
    if (a.size() != 1 || !ParseAnswer(a[0], answer)) {
        error = "usage: permission allow|deny|never";
        return false;
    }
    auto& plugin = engine::PermissionPlugin::Get();
    // With a question open the answer goes to it; otherwise Answer returns false and the choice is
    // kept for the next question, which DescribePermissions shows as a preset.
    if (!plugin.Answer(answer)) plugin.PresetNext(answer);
    s.Frames(2);
    return true;
}

bool RequestPermissions(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (a.empty()) {
        error = "usage: dev permission-request NAME...  (e.g. android.permission.CAMERA)";
        return false;
    }
    // Cleared and listening before the request goes out, so an outcome raised during the call
    // itself is still recorded and old ones do not mix in.
    g_seen.outcomes.clear();
    ListenToOutcomes();
    // One name goes through the single-permission overload, several go through the list overload,
    // so both paths of the handler can be tried from the terminal.
    if (a.size() == 1) JubPermissionHandler::RequestPermission(a[0]);
    else JubPermissionHandler::RequestPermission(a);
    s.Frames(1);
    return true;
}

bool StorageCheck(Session& s, const std::vector<std::string>& a, std::string& error) {
    // Two failures share this branch, and a.empty() tells them apart: stray arguments give the
    // usage text, otherwise it is the manager that is absent.
    if (!a.empty() || !JubPluginManager::Instance) {
        error = a.empty() ? "the plug-in manager is not running yet" : "usage: dev storage-check";
        return false;
    }
    // The handle is kept so that DescribePermissions can tell a check still waiting from a
    // finished one.
    g_seen.storageCheck = JubPluginManager::Instance->TestPermissionUni();
    g_seen.storageCheckStarted = true;
    s.Frames(2);
    return true;
}

bool PickImage(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (!a.empty() || !JubPluginManager::Instance) {
        error = a.empty() ? "the plug-in manager is not running yet" : "usage: dev pick-image";
        return false;
    }
    // Reset before the routine starts: if the callback came during the call below, clearing the
    // flag afterwards would lose the result.
    g_seen.picked = false;
    g_seen.pickStarted = true;
    // The texture is only compared with null and not stored, so g_seen does not keep the picture
    // alive.
    g_seen.pick = JubPluginManager::Instance->ProcessPickImageByAlbum([](std::shared_ptr<engine::Texture2D> tex) {
        g_seen.picked = true;
        g_seen.pickedEmpty = tex == nullptr;
    });
    s.Frames(2);
    return true;
}

void DescribePermissions(Screen& s) {
    auto& plugin = engine::PermissionPlugin::Get();
    for (const auto& name : plugin.Held())
        s.lines.push_back("permission asked: " + name + " (permission allow|deny|never)");
    if (plugin.Preset())
        s.lines.push_back(std::string("permission answer for the next question: ") +
                          engine::PermissionAnswerName(*plugin.Preset()));
    const auto& opened = engine::Runtime::Current().platformCalls().settingsOpened;
    // Only the latest opened settings page is shown, however many were opened.
    if (!opened.empty()) s.lines.push_back("system settings opened: " + opened.back());
    for (const auto& outcome : g_seen.outcomes) s.lines.push_back("permission " + outcome);
    if (g_seen.storageCheckStarted) {
        const char* storage = JubPluginManager::StoragePermission;
        std::string line = "storage check: ";
        // The order matters: a running check hides any result, then a grant wins, and only without
        // one does the stored key separate "refused for good" from a plain refusal. The state is
        // read afresh each time, so a permission granted later changes this line without a new
        // check.
        if (g_seen.storageCheck.IsRunning()) line += "waiting for the answer";
        else if (JubPermissionHandler::IsPermissionGranted(storage)) line += "granted";
        else if (JubPluginManager::Instance && engine::Prefs::HasKey(JubPluginManager::Instance->neverReadPermissionKey))
            line += "refused for good (readPermissionKey)";
        else line += "refused";
        s.lines.push_back(line);
    }
    if (g_seen.pickStarted) {
        // `picked` is tested first, so a delivered picture is shown even if the routine is still
        // running. A routine that ended without calling back adds no line.
        if (g_seen.picked) s.lines.push_back(std::string("picked image: ") + (g_seen.pickedEmpty ? "empty" : "a picture"));
        else if (g_seen.pick.IsRunning()) s.lines.push_back("picking an image: waiting for the storage permission");
    }
}

// ---- Ads of the other kinds ----

bool AdKinds(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: dev ad-kinds";
        return false;
    }
    // Install fails when it cannot add the adapter; the ads commands and the first half of
    // DescribeAds depend on it having succeeded.
    if (!DevAdsAdapter::Install()) {
        error = "the ads manager is not running yet";
        return false;
    }
    s.Frames(1);
    return true;
}

bool AdAnswer(Session& s, const std::vector<std::string>& a, std::string& error) {
    DevAdsAdapter::Kind kind{};
    DevAdsAdapter::Action action{};
    // Both words must parse before either value is used; `kind` and `action` hold only their
    // defaults until then.
    if (a.size() != 2 || !DevAdsAdapter::ParseKind(a[0], kind) || !DevAdsAdapter::ParseAction(a[1], action)) {
        error = "usage: dev ad banner|feed|fullscreen|page fill|fail|close|click";
        return false;
    }
    // Looked up on each call rather than remembered, so the command follows whatever adapter
    // exists at the moment.
    DevAdsAdapter* adapter = engine::FindObjectOfType<DevAdsAdapter>();
    if (!adapter) {
        error = "no ad adapter of these kinds; run dev ad-kinds first";
        return false;
    }
    // The adapter writes its own reason into `error`, so nothing is added here.
    if (!adapter->Answer(kind, action, error)) return false;
    s.Frames(1);
    return true;
}

void DescribeAds(Screen& s) {
    // The adapter lines appear only after `dev ad-kinds`; the widget lines further down do not
    // depend on it.
    if (const DevAdsAdapter* adapter = engine::FindObjectOfType<DevAdsAdapter>()) {
        s.lines.push_back(adapter->BannerOnScreen() ? "banner on screen" : "banner hidden");
        // On screen is tested before loaded, so a feed ad that is both reads as on screen.
        s.lines.push_back(std::string("feed ad: ") +
                          (adapter->FeedOnScreen() ? "on screen" : adapter->FeedLoaded() ? "loaded" : "none"));
        if (adapter->FullScreenPlaying()) s.lines.push_back("full-screen ad playing (dev ad fullscreen close)");
        if (adapter->PagePlaying()) s.lines.push_back("page ad on screen (dev ad page close)");
    }
    const double now = engine::Time::timeAsDouble();
    for (const GameAutoBanner* banner : engine::FindObjectsOfType<GameAutoBanner>()) {
        std::string line = std::string("auto banner: ") + StatusName(banner->m_BannerStatus);
        // A negative time means there is no check to announce. Adding 0.999 before the cut to an
        // integer rounds up: 2.1 seconds left prints 3, while exactly 2 prints 2.
        if (banner->NextCheckTime() >= 0)
            line += engine::Format(", next check in {0} s", static_cast<int>(banner->NextCheckTime() - now + 0.999));
        s.lines.push_back(line);
    }
    for (const GameAutoFeedAds* feed : engine::FindObjectsOfType<GameAutoFeedAds>())
        s.lines.push_back(std::string("auto feed (") + feed->FeedAdPlace + "): " +
                          (feed->FeedAdsShowed ? "showing its ad" : "waiting for a feed ad to load"));
}

}  // namespace

void InstallPlatformHooks() {
    // The one command here that is not a dev command, as it plays the part of the person answering
    // the system's question.
    Hooks::AddCommand("permission", "permission allow|deny|never  -- answer the system's permission question "
                                    "(or the next one)",
                      Answer);
    Hooks::AddDevCommand("permission-request",
                         "permission-request NAME...  -- ask for permissions through the permission handler",
                         RequestPermissions);
    Hooks::AddDevCommand("storage-check", "storage-check  -- run the plug-in manager's storage permission check",
                         StorageCheck);
    Hooks::AddDevCommand("pick-image", "pick-image  -- pick a picture from the album (asks for storage first)",
                         PickImage);
    Hooks::AddDevCommand("ad-kinds",
                         "ad-kinds  -- add a developer adapter for banner, feed, full-screen and page ads",
                         AdKinds);
    Hooks::AddDevCommand("ad", "ad banner|feed|fullscreen|page fill|fail|close|click  -- make that ad answer",
                         AdAnswer);
    Hooks::AddDescriber(DescribePermissions);
    Hooks::AddDescriber(DescribeAds);
}

}  // namespace brevalto::app
