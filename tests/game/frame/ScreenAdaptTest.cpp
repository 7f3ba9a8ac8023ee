// The safe-area adaptor on tall and short screens, and the camera's field of view on tall screens.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/framework/JubCameraAdjuster.h"
#include "game/frame/framework/JubIphoneXAdaptor.h"

namespace {

// The safe area leaves out 100 pixels at the bottom and 100 at the top: it starts at y = 100 and
// is 200 shorter than the screen.
engine::RuntimeOptions Screen(int w, int h, engine::Platform platform = engine::Platform::Android) {
    engine::RuntimeOptions o;
    o.device.screenWidth = w;
    o.device.screenHeight = h;
    o.device.platform = platform;
    o.device.safeArea = {0.0f, 100.0f, static_cast<float>(w), static_cast<float>(h) - 200.0f};
    return o;
}

}  // namespace

TEST(ScreenAdaptTest, SafeAreaAnchorsOnTallAndShortScreens) {
    struct Case {
        const char* name;
        int w, h;
        engine::Platform platform;
        int fitMode;
        glm::vec2 startMin, startMax;
        glm::vec2 min, max;
    };
    const glm::vec2 zero(0.0f), one(1.0f);
    // Only the iPhone row follows the reported area: 100 / 2000 gives 0.05 and 0.95. The tall
    // Android rows get fixed shares instead, as 100 / 2340 would be 0.043 and not 0.048. At 1920 /
    // 1080 the screen does not count as tall and the anchors stay. Top and Bottom each move one
    // edge and leave the others at their start values.
    const Case cases[] = {
        {"tall android",
         1080,
         2340,
         engine::Platform::Android,
         JubIphoneXAdaptor::All,
         zero,
         one,
         {0.0f, 0.048029557f},
         {1.0f, 0.048029557f + 0.9039409f}},
        {"short android", 1080, 1920, engine::Platform::Android, JubIphoneXAdaptor::All, zero, one, zero,
         one},
        {"top only",
         1080,
         2340,
         engine::Platform::Android,
         JubIphoneXAdaptor::Top,
         {0.1f, 0.2f},
         {0.9f, 0.8f},
         {0.1f, 0.2f},
         {0.9f, 0.048029557f + 0.9039409f}},
        {"tall landscape",
         2340,
         1080,
         engine::Platform::Android,
         JubIphoneXAdaptor::All,
         zero,
         one,
         {0.048029557f, 0.061333332f},
         {0.048029557f + 0.9039409f, 1.0f}},
        {"editor simulates",
         1080,
         2400,
         engine::Platform::Editor,
         JubIphoneXAdaptor::Bottom,
         zero,
         one,
         {0.0f, 0.048029557f},
         one},
        {"phone reports",
         1000,
         2000,
         engine::Platform::IPhone,
         JubIphoneXAdaptor::All,
         zero,
         one,
         {0.0f, 0.05f},
         {1.0f, 0.95f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is part of the options a harness starts with, so every row needs a new one.
        engine::testing::Harness app(Screen(c.w, c.h, c.platform));
        auto* go = engine::GameObject::Create("SafePanel");
        auto* panel = go->AddComponent<engine::RectTransform>();
        panel->SetAnchors(c.startMin, c.startMax);
        auto* adaptor = go->AddComponent<JubIphoneXAdaptor>();
        // The anchors and the fit mode are set before the first step, because that step is when
        // the adaptor applies them.
        adaptor->_fitMode = c.fitMode;
        app.Step();
        EXPECT_NEAR(panel->anchorMin().x, c.min.x, 1e-5);
        EXPECT_NEAR(panel->anchorMin().y, c.min.y, 1e-5);
        EXPECT_NEAR(panel->anchorMax().x, c.max.x, 1e-5);
        EXPECT_NEAR(panel->anchorMax().y, c.max.y, 1e-5);
    }
}

TEST(ScreenAdaptTest, CameraWidensItsViewOnlyOnTallScreens) {
    struct Case {
        int w, h;
        float fov;
    };
    // The view grows with the height-to-width ratio measured against 1366 / 768. For 1080 by 2400
    // that is 41 * 2.2222 / 1.7786 = 51.225. A ratio at or below that base keeps 41: 2048 / 1536
    // is 1.333 and would otherwise narrow the view to about 30.7.
    const Case cases[] = {
        {1080, 2400, 51.225f}, {768, 1366, 41.0f}, {1080, 1920, 41.0f}, {1536, 2048, 41.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        engine::testing::Harness app(Screen(c.w, c.h));
        auto* go = engine::GameObject::Create("MainCam");
        auto* camera = go->AddComponent<engine::Camera>();
        // The adjuster sits on the same object as the camera and has done its work after one step.
        go->AddComponent<JubCameraAdjuster>();
        app.Step();
        EXPECT_NEAR(camera->fieldOfView, c.fov, 0.01f);
    }
}
