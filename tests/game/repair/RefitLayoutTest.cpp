// The refit screen laid out around the car: in every group's view, with pending rows and with the
// suspension sliders shown, each button on screen takes a tap and no panel covers the car's box.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Device.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/repair/GameRefitPreviewItem.h"
#include "tests/game/repair/RefitTestSupport.h"

namespace {

using refit_test::RefitApp;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const engine::Rect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// Every button of the screen a player can see takes a tap at its centre, and the car's box is clear of
// the pending and the suspension panels.
void ExpectLaidOut(const std::string& view) {
    SCOPED_TRACE(view);
    GameRefitUiControl* screen = RefitApp::Screen();
    ASSERT_NE(screen, nullptr);
    const engine::DeviceProfile device;
    int buttons = 0;
    for (auto* button : screen->gameObject()->GetComponentsInChildren<JubCommButtonView>()) {
        const auto centre = engine::UiQuery::ScreenCenter(button->gameObject());
        if (!centre || centre->x < 0 || centre->x > static_cast<float>(device.screenWidth) || centre->y < 0 ||
            centre->y > static_cast<float>(device.screenHeight))
            continue;
        ++buttons;
        const engine::TapCheck tap = engine::UiQuery::CheckTap(button->gameObject());
        EXPECT_TRUE(tap.ok) << tap.message;
    }
    EXPECT_GT(buttons, 10);

    const auto car = screen->CarScreenRect();
    ASSERT_TRUE(car.has_value());
    EXPECT_GT(car->width, 100.0f);
    const auto panelClear = [&](engine::GameObject* panel, const char* name) {
        if (!panel || !panel->activeInHierarchy()) return;
        const auto rect = engine::UiQuery::ScreenRect(panel);
        ASSERT_TRUE(rect.has_value());
        if (rect->x >= static_cast<float>(device.screenWidth)) return;  // slid away
        EXPECT_FALSE(Overlap(*rect, *car)) << name << " " << Describe(*rect) << " covers the car " << Describe(*car);
    };
    panelClear(screen->PreviewRoot_Outlook ? screen->PreviewRoot_Outlook->gameObject() : nullptr, "pending panel");
    panelClear(screen->SuspensionRoot.Get(), "suspension panel");
}

TEST(RefitLayoutTest, EveryViewKeepsTheCarClearAndEveryButtonReachable) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    ASSERT_TRUE(app.EnterRefit(app.Owned()));
    ExpectLaidOut("arrived, nothing pending");

    // Three pending rows, then every group's own camera pose with them shown.
    for (const char* id : {"30001", "40001", "60013"}) ASSERT_TRUE(app.Preview(id));
    app.h().Advance(0.5);
    ASSERT_EQ(RefitApp::Screen()->PreviewUiDic_Outlook.size(), 3u);
    ExpectLaidOut("three rows pending");
    for (const int group : GameRefitUiControl::CateOrderList) {
        bool shown = false;
        for (auto& cate : RefitApp::Screen()->AllCateUis) shown = shown || (cate && cate->SelfGroup == group);
        if (!shown) continue;
        app.OpenGroup(group);
        app.h().StepUntil([] { return !RefitApp::Screen()->CameraTurning(); }, 3.0);
        app.h().Advance(0.3);
        ExpectLaidOut("group " + std::to_string(group));
    }

    // The suspension raised: a fourth row and the body higher in the view.
    app.OpenGroup(5);
    auto& lift = RefitApp::Screen()->SuspensionSliders.front();
    ASSERT_TRUE(lift);
    lift->SetValue(lift->maxValue());
    app.h().Advance(0.5);
    EXPECT_EQ(RefitApp::Screen()->PreviewUiDic_Outlook.size(), 4u);
    ExpectLaidOut("suspension raised, four rows pending");

    // Each remove button takes the player's tap and removes its row.
    for (size_t left = 4; left > 0; --left) {
        GameRefitPreviewItem* row = nullptr;
        for (auto& [key, r] : RefitApp::Screen()->PreviewUiDic_Outlook)
            if (r) row = r.Get();
        ASSERT_NE(row, nullptr);
        engine::GameObject* rm = nullptr;
        for (auto* b : row->gameObject()->GetComponentsInChildren<JubCommButtonView>()) rm = b->gameObject();
        ASSERT_NE(rm, nullptr);
        const auto centre = engine::UiQuery::ScreenCenter(rm);
        ASSERT_TRUE(centre.has_value());
        app.ui().TapAt(*centre);
        app.h().Advance(0.5);
        EXPECT_EQ(RefitApp::Screen()->PreviewUiDic_Outlook.size(), left - 1);
    }
}

}  // namespace
