// The screen's own lines say whether a player sees what they report: a priced button under another popup
// is "(covered)", a row scrolled out of its list "(hidden)", a price past the screen's edge "(off screen)",
// and so is a car of the 3D view under a popup or beyond the edge;
// `expect text` still finds a marked line, `expect visible text` only one whose element is seen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/DemoScene.h"
#include "app/Frontend.h"
#include "app/FrontendHooks.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiQuery.h"
#include "tests/app/GameScriptSupport.h"

using namespace brevalto::app;

namespace {

constexpr int kMarksScene = 901;
// Where the list's row sits at first: below the list's window, so its mask clips it away.
constexpr float kRowBelow = -150.0f;

engine::GameObject* Named(const char* name) {
    const auto all = engine::UiQuery::FindAll(name, true);
    return all.empty() ? nullptr : all.front();
}

void BuildScene() {
    namespace ui = engine::ui;
    ui::EventSystem();
    ui::Node root = ui::Canvas("UIRoot", ui::UiCamera());
    // The coin is drawn over the button's centre: part of the button, not a cover of it.
    root.Add(ui::Image("Shop").Size(500, 300).Pos(0, 300).Color("#F2E8D5").Add(
        ui::Button("BuyBtn", "1,200 Gold")
            .Size(260, 90)
            .Add(ui::Image("Coin").Size(40, 40).Color("#E8B83A").RaycastTarget(false))));
    ui::Node list = ui::Image("List").Size(300, 120).Pos(0, -100).Color("#FFFFFF");
    list.go()->AddComponent<engine::Mask>();
    list.Add(ui::Text("RowPrice", "300 Gold").Size(280, 40).Pos(0, kRowBelow));
    root.Add(list);
    root.Add(ui::Text("FarPrice", "900 Gold").Size(200, 40).Pos(2000, 0));
    root.Add(ui::Backdrop("Cover").Stretch().Active(false));
}

void Move(const char* name, float x, float y) {
    engine::ui::Node(Named(name)).Pos(x, y);
}

void InstallMarksRoom() {
    engine::SceneManager::Register(kMarksScene, "Marks", BuildScene);
    Hooks::SetBoot([](engine::Runtime& rt, const FrontendOptions&) { rt.scenes().LoadScene(kMarksScene); });
    Hooks::AddDescriber([](Screen& s) {
        if (!Named("BuyBtn")) return;
        s.AddShown("shop: " + engine::UiQuery::LabelOf(Named("BuyBtn")), Named("BuyBtn"));
        s.AddShown("row: 300 Gold", Named("RowPrice"));
        s.AddShown("far: 900 Gold", Named("FarPrice"));
        s.lines.push_back("gold 1200");
        LineMarks marks;
        marks.Add(s, "BuyBtn", Named("BuyBtn"));
        marks.Add(s, "RowPrice", Named("RowPrice"));
        s.AddLine("parts: BuyBtn | RowPrice" + marks.Suffix(), marks.seen());
        // Points of the 3D view, which the UI may lie over.
        for (const auto& [name, at] :
             {std::pair{"car", glm::vec2(100, 100)}, std::pair{"far car", glm::vec2(-50, 100)}}) {
            const std::string why = s.UnseenAt(at);
            s.AddLine(std::string(name) + " at the kerb" + (why.empty() ? "" : " (" + why + ")"),
                      why.empty());
        }
    });
    auto command = [](const char* name, std::function<void()> fn) {
        Hooks::AddDevCommand(name, name, [fn](Session& s, const std::vector<std::string>&, std::string&) {
            fn();
            s.Frames(1);
            return true;
        });
    };
    command("cover", [] { Named("Cover")->SetActive(true); });
    command("scroll", [] { Move("RowPrice", 0, 0); });
    command("bring", [] { Move("FarPrice", 0, -400); });
}

using brevalto::app::testing::Outcome;

Outcome Play(const std::string& script) {
    EnsureGameHooks();
    Hooks::Clear();
    InstallMarksRoom();
    Outcome r = brevalto::app::testing::PlayScript(script);
    Hooks::Clear();
    InstallDemo();
    return r;
}

bool Has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

TEST(ScreenMarksTest, ALineIsMarkedByWhatHidesItsElementAndOnlyASeenOnePassesExpectVisible) {
    struct Case {
        const char* what;
        const char* setup;
        const char* text;   // as a script would expect it
        const char* shown;  // the whole line on the screen
        bool seen;
    };
    const Case cases[] = {
        {"a priced button in plain view", "", "shop: 1,200 Gold", "shop: 1,200 Gold", true},
        {"the button under another popup", "dev cover\n", "shop: 1,200 Gold", "shop: 1,200 Gold (covered)",
         false},
        {"a row below its list's window", "", "row: 300 Gold", "row: 300 Gold (hidden)", false},
        {"the row scrolled into the window", "dev scroll\n", "row: 300 Gold", "row: 300 Gold", true},
        {"a price past the screen's edge", "", "far: 900 Gold", "far: 900 Gold (off screen)", false},
        {"the price brought onto the screen", "dev bring\n", "far: 900 Gold", "far: 900 Gold", true},
        {"a line no element shows", "", "gold 1200", "gold 1200", false},
        {"a line of two parts, one unseen", "", "parts: BuyBtn | RowPrice",
         "parts: BuyBtn | RowPrice (RowPrice hidden)", false},
        {"both parts unseen, for two reasons", "dev cover\n", "parts: BuyBtn | RowPrice",
         "parts: BuyBtn | RowPrice (BuyBtn covered; RowPrice hidden)", false},
        {"both parts seen", "dev scroll\n", "parts: BuyBtn | RowPrice", "parts: BuyBtn | RowPrice", true},
        {"a car of the 3D view in plain view", "", "car at the kerb", "car at the kerb", true},
        {"the car under a popup", "dev cover\n", "car at the kerb", "car at the kerb (covered)", false},
        {"a car beyond the screen's edge", "", "far car at the kerb", "far car at the kerb (off screen)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.text;
        const Outcome r = Play(std::string(c.setup) + "look\nexpect text " + text + "\nexpect visible text " +
                               text + "\nquit\n");
        EXPECT_TRUE(Has(r.out, "\n" + std::string(c.shown) + "\n")) << r.out;
        EXPECT_TRUE(Has(r.out, "ok: text " + text + "\n")) << r.out;
        EXPECT_EQ(Has(r.out, "ok: visible text " + text + "\n"), c.seen) << r.out;
        EXPECT_EQ(r.status, c.seen ? 0 : 1) << r.out;
    }
}

TEST(ScreenMarksTest, TheFailedExpectVisibleNamesTheSeenLinesNotTheMarkedOnes) {
    const Outcome r = Play("dev cover\nexpect visible text shop: 1,200 Gold\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.out, "error: expected visible text \"shop: 1,200 Gold\", on screen: texts ")) << r.out;
    EXPECT_TRUE(Has(r.out, "; seen lines none\n")) << r.out;
}

}  // namespace
