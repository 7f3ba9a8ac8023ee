/*
 * Feeds touches and pinches into the input layer and steps frames to see how the gesture
 * components react. Input goes to Fingers, which records where a touch began and whether it was
 * over the UI, and to DragCamera, which pans, reports pinches and zooms if told to. PitchYawOrbit
 * is driven directly through Rotate and its fields. Since fed input takes effect with the next
 * frame, each feed is followed by a step before anything is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/gestures/DragCamera.h"
#include "engine/gestures/Fingers.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// A lot camera looking straight down from 10 units up.
class DragCameraTest : public ::testing::Test {
protected:
    // A pitch of 90 turns the camera to face straight down, and the orthographic view makes the
    // pan per pixel the same all over the screen. Reported pinches are collected so that tests can
    // count them.
    void SetUp() override {
        GameObject* camGo = GameObject::Create("LotCamera");
        camGo->transform()->SetPosition({0, 10, 0});
        camGo->transform()->SetEulerAngles({90, 0, 0});
        cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        drag = camGo->AddComponent<DragCamera>();
        drag->onPinch.Add(this, [this](float d) { pinches.push_back(d); });
        h.Step();
    }
    // A 200-unit strip of UI along the bottom of the screen.
    void AddBottomBar() {
        GameObject* ui = GameObject::Create("UIRoot");
        ui->AddComponent<RectTransform>();
        ui->AddComponent<Canvas>();
        GameObject* bar = GameObject::Create("BottomBar", ui->transform());
        auto* rt = bar->AddComponent<RectTransform>();
        // Anchored to both bottom corners with no extra width, the bar spans the screen; the pivot
        // on its lower edge makes the 200 units extend upwards.
        rt->SetAnchors({0, 0}, {1, 0});
        rt->SetPivot({0.5f, 0});
        rt->SetSizeDelta({0, 200});
        bar->AddComponent<Image>();
        h.Step();
    }
    // A finger down, moved in steps of one frame, and lifted.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        // Press, moves and release each get a frame of their own. With the default of 4 steps the
        // finger is seen at 25, 50, 75 and 100 percent of the way; the cast keeps i / steps from
        // being cut to whole numbers.
        Input::Press(0, from);
        h.Step();
        for (int i = 1; i <= steps; ++i) {
            Input::Move(0, from + (to - from) * (static_cast<float>(i) / steps));
            h.Step();
        }
        Input::Release(0, to);
        h.Step(2);
    }
    // Follows the view ray to the plane y = 0, at distance -origin.y / direction.y. The ray must
    // not be horizontal, which holds for a camera that looks down.
    glm::vec3 Ground(glm::vec2 screen) const {
        Ray r = cam->ScreenPointToRay({screen, 0});
        return r.origin + r.direction * (-r.origin.y / r.direction.y);
    }

    Harness h;
    Camera* cam = nullptr;
    DragCamera* drag = nullptr;
    std::vector<float> pinches;
};

}  // namespace

TEST_F(DragCameraTest, TheGroundUnderTheFingerStaysUnderIt) {
    glm::vec3 grabbed = Ground({384, 683});
    Drag({384, 683}, {484, 583});
    EXPECT_NEAR(glm::length(Ground({484, 583}) - grabbed), 0.0f, 1e-3f);
    // The view is 10 units high, twice the orthographic size of 5, over 1366 pixels. A drag of 100
    // pixels to the right therefore moves the camera about 0.73 units to the left.
    EXPECT_NEAR(cam->transform()->position().x, -100.0f * 10.0f / 1366.0f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().y, 10.0f, 1e-4f);  // pans only: no zoom, no climb
    EXPECT_TRUE(pinches.empty());
}

TEST_F(DragCameraTest, TouchesThatStartOverTheUiAreLeftAloneWhenAsked) {
    AddBottomBar();
    // The drag starts on the bar at y = 100 and ends above it at y = 300: where the finger went
    // down decides, not where it goes.
    Drag({384, 100}, {484, 300});
    EXPECT_NEAR(cam->transform()->position().x, 0.0f, 1e-5f);

    drag->ignoreStartedOverGui = false;
    Drag({384, 100}, {484, 300});
    EXPECT_LT(cam->transform()->position().x, -0.5f);
}

TEST_F(DragCameraTest, PinchesAreReportedAndZoomOnlyWhenAsked) {
    Input::FeedPinch(50);
    h.Step();
    EXPECT_EQ(pinches, (std::vector<float>{50}));
    // Zoom is off by default, so the pinch is reported while the size stays at 5.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5.0f);

    drag->zoom = true;
    drag->zoomMin = 4.8f;
    Input::FeedPinch(10);
    h.Step();
    // Each pixel of pinch takes 0.01 off the size, so 10 pixels bring 5.0 to 4.9.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4.9f);
    Input::FeedPinch(100);
    h.Step();
    // Another 100 pixels would give 3.9, so the lower limit of 4.8 takes over.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4.8f);

    drag->SetEnabled(false);
    Input::FeedPinch(10);
    h.Step();
    // Three pinches were reported while the component was enabled; the fourth came after it was
    // disabled and is not passed on.
    EXPECT_EQ(pinches.size(), 3u);
}

TEST(FingersTest, RecordsWhereAFingerWentDownAndWhetherOverTheUi) {
    Harness h;
    Fingers::Get();
    Input::Press(3, {100, 200});
    h.Step();
    ASSERT_EQ(Fingers::Get().all().size(), 1u);
    // The reference is used within this frame only; after each later step the list is fetched
    // again.
    const Finger& f = Fingers::Get().all()[0];
    // The index is the id given to Press, not the position in the list, which is 0 here.
    EXPECT_EQ(f.index, 3);
    EXPECT_TRUE(f.down);
    EXPECT_FALSE(f.startedOverGui);  // no UI here
    Input::Move(3, {130, 240});
    h.Step();
    EXPECT_EQ(Fingers::Get().all()[0].ScreenDelta(), glm::vec2(30, 40));
    EXPECT_EQ(Fingers::Get().all()[0].startScreenPosition, glm::vec2(100, 200));
    Input::Release(3, {130, 240});
    h.Step();
    EXPECT_TRUE(Fingers::Get().all()[0].up);
    // On the frame of the lift, all() still lists the finger but Filter already leaves it out; one
    // frame later it is gone from both.
    EXPECT_TRUE(Fingers::Get().Filter(false).empty());
    h.Step();
    EXPECT_TRUE(Fingers::Get().all().empty());
}

TEST(PitchYawOrbitTest, StartsFromThePoseAndClampsPitch) {
    Harness h;
    GameObject* rig = GameObject::Create("CamRotateY");
    rig->transform()->SetLocalEulerAngles({20, -13, 0});
    auto* orbit = rig->AddComponent<PitchYawOrbit>();
    EXPECT_NEAR(orbit->yaw, 347.0f, 1e-3f);  // read back in 0..360
    EXPECT_NEAR(orbit->pitch, 20.0f, 1e-3f);
    orbit->pitchMin = 13;
    orbit->pitchMax = 60;
    // The first component adds to yaw, 347 + 10 = 357. The second is subtracted from pitch, 20 -
    // 100 = -80, which is held at the lower limit of 13. The transform follows at once, without a
    // step.
    orbit->Rotate({10, 100});
    EXPECT_FLOAT_EQ(orbit->pitch, 13.0f);
    EXPECT_NEAR(orbit->yaw, 357.0f, 1e-3f);
    glm::quat want = EulerToQuat({13, 357, 0});
    EXPECT_NEAR(std::abs(glm::dot(rig->transform()->localRotation(), want)), 1.0f, 1e-5f);

    orbit->yaw = 90;  // written directly, as a camera turn does: applied by the end of the frame
    h.Step();
    EXPECT_NEAR(rig->transform()->localEulerAngles().y, 90.0f, 1e-3f);

    orbit->SetEnabled(false);
    orbit->Rotate({45, 0});
    // A disabled orbit ignores Rotate, so yaw keeps its last value.
    EXPECT_FLOAT_EQ(orbit->yaw, 90.0f);
}
