/*
 * Checks that the UI driver's hold, pinch and back gestures arrive as ordinary input. PressTimer
 * sits on a 400 by 400 image, stamps presses with engine time and polls the pinch and Escape in
 * Update. The tests then compare what it gathered with what the driver was asked to do.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/EventData.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Measures presses and sums the pinch it sees each frame.
class PressTimer : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    double downAt = -1, upAt = -1;
    float pinch = 0;
    int backs = 0;
    void OnPointerDown(PointerEventData&) override { downAt = Time::timeAsDouble(); }
    void OnPointerUp(PointerEventData&) override { upAt = Time::timeAsDouble(); }
    void Update() override {
        pinch += Input::pinchDelta();
        if (Input::GetKeyDown(KeyCode::Escape)) ++backs;
    }
};

class UiDriverTest : public uitest::UiFixture {
protected:
    PressTimer* Target() {
        ui::Node n = Put(ui::Image("Pad").Size(400, 400));
        return n.go()->AddComponent<PressTimer>();
    }
};

TEST_F(UiDriverTest, HoldKeepsTheFingerDownForTheTime) {
    PressTimer* t = Target();
    h.Step();
    ASSERT_TRUE(driver.HoldOn("Pad", 0.5f).ok);
    // Both stamps are frame times, so the hold may miss 0.5 s by up to one frame.
    EXPECT_NEAR(t->upAt - t->downAt, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(UiDriverTest, PinchAndBackReachTheGame) {
    PressTimer* t = Target();
    h.Step();
    driver.Pinch(Screen(0, 0), 100, 250, 0.2f);
    // The per-frame deltas must add up to the whole change in finger distance, 250 - 100 = 150.
    EXPECT_NEAR(t->pinch, 150.0f, 1e-3f);
    driver.Back();
    EXPECT_EQ(t->backs, 1);
    EXPECT_EQ(driver.TextOf("Pad"), "");
    EXPECT_EQ(driver.CenterOf("Pad"), Screen(0, 0));
}

}  // namespace
