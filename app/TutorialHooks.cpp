// The platform popups, and the tutorial's overlays on every scene: where its hand points and which
// button to tap, and when input is blocked between its steps.
#include <limits>
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/AntiAddiInfoPopup.h"
#include "game/platform/GameAdSetToggle.h"
#include "game/platform/GameCADPAPopup.h"
#include "game/platform/GamePolicyPopup.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"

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

bool InOverlay(const engine::GameObject* go) {
    return go->GetComponentInParent<GameDialogPopup>() || go->GetComponentInParent<GameFtueHandPopup>();
}

// "Parent/Name" for names that say little alone.
std::string ShortName(const engine::GameObject* go) {
    const std::string path = engine::UiQuery::PathOf(go);
    const size_t last = path.rfind('/');
    if (last == std::string::npos || last == 0) return path;
    const size_t before = path.rfind('/', last - 1);
    return path.substr(before == std::string::npos ? 0 : before + 1);
}

// What lies under a screen point outside the tutorial's overlays: the smallest button there, else the
// smallest text.
std::string TargetAt(glm::vec2 point) {
    std::string best;
    float bestArea = std::numeric_limits<float>::max();
    auto consider = [&](const engine::GameObject* go) {
        if (!go->activeInHierarchy() || InOverlay(go)) return;
        const auto rect = engine::UiQuery::ScreenRect(go);
        if (!rect || point.x < rect->x || point.y < rect->y || point.x > rect->x + rect->width ||
            point.y > rect->y + rect->height)
            return;
        const float area = rect->width * rect->height;
        if (area >= bestArea) return;
        bestArea = area;
        best = ShortName(go);
    };
    for (auto* b : engine::FindObjectsOfType<JubCommButtonView>()) consider(b->gameObject());
    for (auto* b : engine::FindObjectsOfType<engine::Button>()) consider(b->gameObject());
    if (best.empty())
        for (auto* t : engine::FindObjectsOfType<engine::Text>()) consider(t->gameObject());
    return best.empty() ? std::string("nothing") : best;
}

std::string HandLine(const std::string& button, const std::string& target, glm::vec2 at) {
    return engine::Format("tutorial hand: points at {0} @ {1} {2}  (tap {3}; nothing else takes a tap)", target,
                          static_cast<int>(at.x), static_cast<int>(at.y), button);
}

void DescribeTutorialOverlays(Screen& s) {
    for (auto* d : engine::FindObjectsOfType<GameDialogPopup>()) {
        if (!d->TipRoot || !d->TipRoot->gameObject()->activeInHierarchy()) continue;
        const auto at = engine::UiQuery::ScreenCenter(d->TipRoot->gameObject());
        if (at) s.lines.push_back(HandLine(GameDialogPopup::HandBtn, TargetAt(*at), *at));
    }
    for (auto* h : engine::FindObjectsOfType<GameFtueHandPopup>()) {
        const auto at = h->TipRoot ? engine::UiQuery::ScreenCenter(h->TipRoot->gameObject()) : std::nullopt;
        if (!at) continue;
        const std::string target = h->TargetUi ? ShortName(h->TargetUi.Get()) : TargetAt(*at);
        s.lines.push_back(HandLine(GameFtueHandPopup::TipBtn, target, *at));
    }
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events && !events->enabled()) s.lines.push_back("input: blocked while the tutorial moves on (wait)");
}

// The guide ids of the publisher's tutorial events in the data folder's analytics log, oldest first.
std::vector<int> LoggedGuides() {
    std::vector<int> ids;
    const std::string path = engine::Runtime::Current().dataDir() + "/" + engine::AnalyticsLog::kFileName;
    for (const auto& line : engine::AnalyticsLog::ReadLines(path)) {
        if (!line.is_object() || line.value("name", "") != "kestra_game_guide" || !line.contains("params")) continue;
        const auto& params = line["params"];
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
    s.Frames(1);
    const std::vector<int> logged = LoggedGuides();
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
        ++at;
    }
    return true;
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
    Hooks::AddDescriber(DescribeTutorialOverlays);
    Hooks::AddDevCommand("guides", "guides ID...  -- check the tutorial's guide events in analytics.log, in order",
                         CheckGuides);
    Hooks::AddDevCommand("open", "open PATH  -- open a template through the dialog manager", OpenTemplate);
    Hooks::AddDevCommand("playtime-limit", "playtime-limit  -- the publisher SDK reports today's play time used up",
                         PlayTimeLimit);
}

}  // namespace brevalto::app
