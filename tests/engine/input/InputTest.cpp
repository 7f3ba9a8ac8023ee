/*
 * Feeds simulated touches, keys and gyroscope samples and checks what the polling functions return
 * frame by frame. What is fed waits until the next step, and a touch makes one transition per
 * frame, so the tests alternate between feeding and stepping. The first finger also drives the
 * mouse functions.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

TEST_F(InputTest, TouchesGoThroughTheirPhasesOneTransitionAFrame) {
    // A whole tap fed at once takes two frames, as a finger does.
    Input::Press(0, {100, 200});
    Input::Release(0, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0);  // nothing before the next frame
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
    // The release was queued together with the press, yet it shows up one frame later, so that
    // Began is seen for a whole frame.
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MovesReportTheirDeltaAndStillFingersAreStationary) {
    Input::Press(1, {10, 10});
    h.Step();
    Input::Move(1, {15, 30});
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The finger moved from (10, 10) to (15, 30) since the last frame.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 20));
    // Touches are looked up by position in the list, so finger 1 sits at index 0 when it is alone.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The raw position stays where the finger went down, although the finger has moved since.
    EXPECT_EQ(Input::GetTouch(0).rawPosition, glm::vec2(10, 10));
}

TEST_F(InputTest, PinchReportsTheChangeOfDistanceInPixels) {
    Input::Press(0, {100, 100});
    Input::Press(1, {200, 100});
    h.Step();
    // Two fingers that have just landed have no earlier distance to compare with, so the change is
    // 0.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 0.0f);
    Input::Move(0, {80, 100});
    Input::Move(1, {220, 100});
    h.Step();
    // The distance grows from 100 to 140 pixels; a positive value means that the fingers moved
    // apart.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 40.0f);
    Input::FeedPinch(-12.5f);
    h.Step();
    // Both fingers are still down but have not moved, so the value fed directly is what gets
    // reported.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), -12.5f);
}

TEST_F(InputTest, KeysGoDownForOneFrameOrStayHeld) {
    Input::PressKey(KeyCode::Escape);
    Input::HoldKey(KeyCode::LeftControl);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
    EXPECT_TRUE(Input::anyKeyDown());
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // PressKey releases by itself: the key is down in one frame and reports its release in the
    // next. HoldKey keeps the key pressed until ReleaseKey is called.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
    // A held key reports going down in its first frame only.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftControl));
    Input::ReleaseKey(KeyCode::LeftControl);
    h.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
    EXPECT_EQ(KeyFromName("back"), KeyCode::Escape);
    EXPECT_EQ(KeyFromName("o"), KeyCode::O);
    EXPECT_EQ(KeyFromChar('7'), KeyCode::Alpha7);
}

TEST_F(InputTest, GyroscopeReadingsComeFromTheFeedFromTheNextFrame) {
    Gyroscope& g = Input::gyro();
    EXPECT_FALSE(g.enabled);
    EXPECT_FLOAT_EQ(g.updateInterval, 1.0f / 30.0f);
    GyroSample s;
    s.gravity = {0.1f, -0.9f, 0.2f};
    s.rotationRate = {1, 2, 3};
    s.userAcceleration = {0, 0.5f, 0};
    Input::SetGyro(s);
    // Before the next frame the reading is still the resting default, straight down.
    EXPECT_EQ(Input::gyro().gravity(), glm::vec3(0, -1, 0));
    h.Step();
    // The sample arrives even though enabled was never set to true here.
    EXPECT_EQ(Input::gyro().gravity(), s.gravity);
    EXPECT_EQ(Input::gyro().rotationRate(), s.rotationRate);
    EXPECT_EQ(Input::gyro().userAcceleration(), s.userAcceleration);
}

}  // namespace
