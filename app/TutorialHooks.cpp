// The platform popups, the pauses between the tutorial's steps (input blocked) and the check of its
// guide events in the analytics log.
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Parse.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/state/GameData.h"
#include "game/platform/AntiAddiInfoPopup.h"
#include "game/platform/GameAdSetToggle.h"
#include "game/platform/GameCADPAPopup.h"
#include "game/platform/GamePolicyPopup.h"

namespace brevalto::app {

namespace {

// Each lookup stands on its own, so several of these lines can be reported at once, and a popup
// that FindObjectOfType does not find adds nothing. AddShown also gets the popup's game object, so
// the line goes with the object it describes.
void DescribePlatformPopups(Screen& s) {
    if (auto* limit = engine::FindObjectOfType<AntiAddiInfoPopup>())
        s.AddShown(std::string("play-time limit: ") + GameLocalization::Get(AntiAddiInfoPopup::FixedTextKey) +
                       "  (game paused; CloseBtn quits on Android, back does nothing)",
                   limit->gameObject());
    if (auto* rating = engine::FindObjectOfType<GameCADPAPopup>())
        s.AddShown("age-rating notice open  (CloseBtn closes it; the load waits until then)",
                   rating->gameObject());
    if (auto* policy = engine::FindObjectOfType<GamePolicyPopup>())
        s.AddShown("consent popup  (AgreeBtn agrees; CancelBtn and back go on to the game's back key)",
                   policy->gameObject());
    // Unlike the popups above, this line carries a live value: the on or off is read again from
    // the static EnablePersonalizedAds at every report, not from the toggle object that was found.
    if (auto* toggle = engine::FindObjectOfType<GameAdSetToggle>())
        s.AddShown(
            std::string("personalised ads: ") + (GameAdSetToggle::EnablePersonalizedAds() ? "on" : "off"),
            toggle->gameObject());
    // The opened page has no object on the screen, so it goes in as a plain line. Only the last
    // URL of the list is shown, and an empty list adds no line, which also keeps back() valid.
    const auto& urls = engine::Runtime::Current().platformCalls().openedUrls;
    if (!urls.empty()) s.lines.push_back("last opened page: " + urls.back());
}

// The hands' lines are the progression room's; here only what holds the input off, when it is off.
constexpr int kTutorialDone = 100000;

// Fills inputOffBy with the reason for blocked input, testing the tutorial first and opening
// popups second. When neither applies, inputOffBy keeps the value it came in with.
void DescribeTutorialPause(Screen& s) {
    if (!s.inputOff) return;
    // Any one of the three is enough. Step 99999 counts as the tutorial by itself; at step 100000
    // or above a hand popup or a dialog popup must also be found.
    if (GameData::CurFtueStep.Get() < kTutorialDone || engine::FindObjectOfType<GameFtueHandPopup>() ||
        engine::FindObjectOfType<GameDialogPopup>()) {
        s.inputOffBy = "the tutorial moves on; wait";
        return;
    }
    // Reached only with the tutorial done and neither of its popups found. A popup whose
    // handleBackEvent is still false is taken as one that is opening, and the first such popup
    // settles the answer.
    for (auto* popup : engine::FindObjectsOfType<JubPopupBase>())
        if (!popup->handleBackEvent) {
            s.inputOffBy = "a popup is opening; wait";
            return;
        }
}

// The guide ids of the publisher's tutorial events in the data folder's analytics log, oldest first.
std::vector<int> LoggedGuides() {
    std::vector<int> ids;
    const std::string path = engine::Runtime::Current().dataDir() + "/" + engine::AnalyticsLog::kFileName;
    for (const auto& line : engine::AnalyticsLog::ReadLines(path)) {
        // The log holds other events too, so a line that is not an object, has another name or has
        // no params is passed over, not treated as an error.
        if (!line.is_object() || line.value("name", "") != "kestra_game_guide" || !line.contains("params")) continue;
        const auto& params = line["params"];
        // The type is tested before get<int>, so a guide id written as a string or a fraction is
        // left out of the list.
        if (params.is_object() && params.contains("guideid") && params["guideid"].is_number_integer())
            ids.push_back(params["guideid"].get<int>());
    }
    return ids;
}

// Passes when the log holds the given guide ids in this order (other events may come between).
bool CheckGuides(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (a.empty()) {
        error = "usage: dev guides ID...  (the tutorial guide ids expected in analytics.log, in order)";
        return false;
    }
    // One frame runs before the log is read, so guide events written during that frame are counted
    // too.
    s.Frames(1);
    const std::vector<int> logged = LoggedGuides();
    // The position only moves forward, through all the words. With 1 2 5 7 logged, "2 7" passes: 1
    // is skipped, 2 matches, 5 is skipped, 7 matches. "7 2" fails, as nothing is left after the 7.
    size_t at = 0;
    for (const auto& word : a) {
        const int id = engine::ParseInt(word);
        while (at < logged.size() && logged[at] != id) ++at;
        if (at == logged.size()) {
            std::string list;
            for (int g : logged) list += (list.empty() ? "" : " ") + std::to_string(g);
            error = "guide " + word + " not found in order; logged: " + (list.empty() ? "none" : list);
            return false;
        }
        // Steps past the matched entry, so an id given twice needs two entries in the log.
        ++at;
    }
    return true;
}

// Loads the template first only to learn whether the path is known; a wrong path then ends in the
// usage text and never reaches the dialog manager. One frame follows, so the new dialog has had a
// step before the command returns.
bool OpenTemplate(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (a.size() != 1 || !engine::Resources::Load<engine::Template>(a[0])) {
        error = "usage: dev open PATH  (PATH a registered template, e.g. GamePolicyPopup)";
        return false;
    }
    JubDialogManager::CreateNewDialog(a[0]);
    s.Frames(1);
    return true;
}

bool PlayTimeLimit(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: dev playtime-limit";
        return false;
    }
    // Goes in through the SDK's own trigger, so the game's reaction is the one under test, and no
    // popup is created here directly. Two frames then run before the command returns.
    engine::PublisherSdk::Get().TriggerPlayTimeLimit({0, false});
    s.Frames(2);
    return true;
}

}  // namespace

// The functions above are local to this file and reach the rest of the program only through this
// registration.
void InstallTutorialHooks() {
    Hooks::AddDescriber(DescribePlatformPopups);
    Hooks::AddDescriber(DescribeTutorialPause);
    Hooks::AddDevCommand("guides", "guides ID...  -- check the tutorial's guide events in analytics.log, in order",
                         CheckGuides);
    Hooks::AddDevCommand("open", "open PATH  -- open a template through the dialog manager", OpenTemplate);
    Hooks::AddDevCommand("playtime-limit", "playtime-limit  -- the publisher SDK reports today's play time used up",
                         PlayTimeLimit);
}

}  // namespace brevalto::app
