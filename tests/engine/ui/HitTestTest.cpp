/*
 * Checks which UI object a screen point reaches and when taps are held back. Tests either tap
 * through the driver and count button clicks, or ask UiRaycaster directly for the object on top.
 * Tap by name reports why it failed, while TapAt sends a finger to a point, so the blocking cases
 * use both. Objects are placed first and a frame is stepped before most checks.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class HitTestTest : public uitest::UiFixture {
protected:
    int clicks = 0;
    ui::Node MakeButton(const char* name) {
        // The handler captures the fixture, so clicks from each button made here add up in one
        // counter.
        return Put(ui::Button(name, "Press").Size(200, 100).OnClick([this] { ++clicks; }));
    }
};

TEST_F(HitTestTest, TapByNameReachesAButtonAndClicksIt) {
    MakeButton("OkBtn");
    h.Step();
    const auto r = driver.Tap("OkBtn");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTestTest, PopupBackdropHidesTheButtonBeneath) {
    MakeButton("OkBtn");
    ui::Node popup = Put(ui::Panel("Popup").Stretch());
    popup.Add(ui::Backdrop());
    h.Step();
    const auto r = driver.Tap("OkBtn");
    EXPECT_FALSE(r.ok);
    // The message must name the full path of the object in the way, not merely say that the tap
    // failed.
    EXPECT_NE(r.message.find("covered by Canvas/Popup/Backdrop"), std::string::npos) << r.message;
    // A finger at the same point lands on the backdrop too.
    driver.TapAt(Screen(0, 0));
    EXPECT_EQ(clicks, 0);
}

TEST_F(HitTestTest, CanvasGroupThatDoesNotBlockLetsTapsThrough) {
    MakeButton("OkBtn");
    // The group's setting has to reach down to the backdrop, which is a child and would otherwise
    // take the tap as in the test above.
    ui::Node popup = Put(ui::Panel("Popup").Stretch().BlocksRaycasts(false));
    popup.Add(ui::Backdrop());
    h.Step();
    EXPECT_TRUE(driver.Tap("OkBtn").ok) << driver.last();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTestTest, InactiveParentHidesItsChildren) {
    ui::Node parent = Put(ui::Panel("Parent"));
    parent.Add(ui::Button("InnerBtn").OnClick([this] { ++clicks; }));
    parent.go()->SetActive(false);
    h.Step();
    const auto r = driver.Tap("InnerBtn");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("hidden"), std::string::npos) << r.message;
    driver.TapAt(Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    // No Step follows the activation here; the tap by name has to work straight after it.
    parent.go()->SetActive(true);
    EXPECT_TRUE(driver.Tap("InnerBtn").ok);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTestTest, DisabledEventSystemBlocksEverything) {
    MakeButton("OkBtn");
    h.Step();
    // Both the named tap and the raw finger must be stopped, and enabling the component again must
    // be enough to restore clicks.
    eventSystem->GetComponent<EventSystem>()->SetEnabled(false);
    EXPECT_FALSE(driver.Tap("OkBtn").ok);
    driver.TapAt(Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    eventSystem->GetComponent<EventSystem>()->SetEnabled(true);
    driver.TapAt(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTestTest, LaterSiblingAndHigherSortingOrderWin) {
    Put(ui::Image("A").Size(200, 200));
    Put(ui::Image("B").Size(200, 200));
    h.Step();
    EXPECT_EQ(UiRaycaster::Raycast(Screen(0, 0)).gameObject->name(), "B");

    // A nested canvas with override sorting draws (and hits) by its own order, over a later root canvas.
    ui::Node over = Put(ui::Panel("Over").Size(200, 200));
    over.With<Canvas>([](Canvas& c) {
        c.overrideSorting = true;
        c.sortingOrder = 10;
    });
    over.Add(ui::Image("C").Size(100, 100));
    ui::Node other = ui::Canvas("Other", camera, 5);
    // D comes from a canvas made later with order 5, which loses to the nested order of 10.
    other.Add(ui::Image("D").Size(200, 200));
    h.Step();
    EXPECT_EQ(UiRaycaster::Raycast(Screen(0, 0)).gameObject->name(), "C");
    // C reaches 50 units from the centre, so this point misses it. It still lies inside the 200
    // unit Over panel, but the panel is no hit target, so the tap falls through to D.
    EXPECT_EQ(UiRaycaster::Raycast(Screen(80, 80)).gameObject->name(), "D");
}

TEST_F(HitTestTest, MaskClipsHitsOutsideItsRectangle) {
    ui::Node view = Put(ui::Image("View").Size(100, 100).With<Mask>());
    view.Add(ui::Image("Wide").Size(400, 50));
    h.Step();
    EXPECT_EQ(UiRaycaster::Raycast(Screen(10, 0)).gameObject->name(), "Wide");
    // Wide stretches 200 units to each side, so the point is inside it; View ends at 50, and its
    // mask must cut the hit off.
    EXPECT_FALSE(UiRaycaster::Raycast(Screen(150, 0)).isValid());
}

TEST_F(HitTestTest, ScreenPointsMapOntoTheCanvasPlane) {
    h.runtime().device().screenWidth = 1080;
    h.runtime().device().screenHeight = 2340;
    ui::Node top = Put(ui::Image("Top").Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size(768, 100));
    h.Step();
    // 768 units wide at any resolution; the canvas is 768 * 2340 / 1080 units tall.
    const glm::vec2 size = canvas->GetComponent<Canvas>()->rectTransform()->size();
    EXPECT_FLOAT_EQ(size.x, 768.0f);
    EXPECT_NEAR(size.y, 768.0f * 2340.0f / 1080.0f, 1e-3f);
    // Screen y grows upwards. The image takes the top 100 units, about 141 pixels at 1080 / 768
    // pixels per unit, so 10 pixels below the edge is inside it.
    EXPECT_EQ(UiRaycaster::Raycast({540, 2330}).gameObject, top.go());
    // The UI camera's screen-to-world lands on the canvas plane at the same point.
    const glm::vec3 world = camera->ScreenToWorldPoint({540, 2330, 0});
    const glm::vec3 local = top.rect()->InverseTransformPoint(world);
    EXPECT_NEAR(local.z, 0.0f, 1e-4f);
    EXPECT_TRUE(top.rect()->Contains(glm::vec2(local)));
}

}  // namespace
