#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/AntiAddiInfoPopup.h"
#include "game/platform/GameAdSetToggle.h"
#include "game/platform/GameCADPAPopup.h"
#include "game/platform/GamePolicyPopup.h"

namespace brevalto::app {

namespace {

void DescribePlatformPopups(Screen& s) {
    if (engine::FindObjectOfType<AntiAddiInfoPopup>())
        s.lines.push_back(std::string("play-time limit: ") + AntiAddiInfoPopup::FixedText +
                          "  (game paused; CloseBtn quits on Android, back does nothing)");
    if (engine::FindObjectOfType<GameCADPAPopup>())
        s.lines.push_back("age-rating notice open  (CloseBtn closes it; the load waits until then)");
    if (engine::FindObjectOfType<GamePolicyPopup>())
        s.lines.push_back("consent popup  (AgreeBtn agrees; CancelBtn and back go on to the game's back key)");
    if (engine::FindObjectOfType<GameAdSetToggle>())
        s.lines.push_back(std::string("personalised ads: ") + (GameAdSetToggle::EnablePersonalizedAds() ? "on" : "off"));
    const auto& urls = engine::Runtime::Current().platformCalls().openedUrls;
    if (!urls.empty()) s.lines.push_back("last opened page: " + urls.back());
}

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
    engine::PublisherSdk::Get().TriggerPlayTimeLimit({0, false});
    s.Frames(2);
    return true;
}

}  // namespace

void InstallTutorialHooks() {
    Hooks::AddDescriber(DescribePlatformPopups);
    Hooks::AddDevCommand("open", "open PATH  -- open a template through the dialog manager", OpenTemplate);
    Hooks::AddDevCommand("playtime-limit", "playtime-limit  -- the publisher SDK reports today's play time used up",
                         PlayTimeLimit);
}

}  // namespace brevalto::app
