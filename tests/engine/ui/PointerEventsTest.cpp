#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// Records every pointer event it gets, with the object it sits on.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    glm::vec2 lastDelta{0.0f};
    int lastPointer = -1;
    void Log(const char* what, const PointerEventData& d) {
        g_events.push_back(name() + "." + what);
        lastDelta = d.delta;
        lastPointer = d.pointerId;
    }
    void OnPointerDown(PointerEventData& d) override { Log("down", d); }
    void OnPointerUp(PointerEventData& d) override { Log("up", d); }
    void OnPointerClick(PointerEventData& d) override { Log("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Log("begin", d); }
    void OnDrag(PointerEventData& d) override { Log("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Log("end", d); }
};

// Only takes clicks: presses on it go to whoever takes them above.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { g_events.push_back(name() + ".click"); }
};

class PointerEventsTest : public uitest::UiFixture {
protected:
    void SetUp() override { g_events.clear(); }
    Recorder* Panel(const char* name, float x, float y, float size = 100) {
        ui::Node n = Put(ui::Image(name).Size(size, size).Pos(x, y));
        return n.go()->AddComponent<Recorder>();
    }
    using Events = std::vector<std::string>;
};

TEST_F(PointerEventsTest, ClickOnlyWhenReleasedOverThePressedElement) {
    Panel("A", -200, 0);
    Panel("B", 200, 0);
    h.Step();
    driver.TapAt(Screen(-200, 0));
    EXPECT_EQ(g_events, (Events{"A.down", "A.up", "A.click"}));

    // Pressed on A, released on B (a jump too small to count as a drag here): no click for anyone.
    g_events.clear();
    eventSystem->GetComponent<EventSystem>()->pixelDragThreshold = 100000;
    Input::Press(0, Screen(-200, 0));
    h.Step();
    Input::Release(0, Screen(200, 0));
    h.Step();
    EXPECT_EQ(g_events, (Events{"A.down", "A.up"}));
}

TEST_F(PointerEventsTest, DragStartsOnlyPastTheThreshold) {
    Panel("A", 0, 0, 300);
    eventSystem->GetComponent<EventSystem>()->pixelDragThreshold = 20;
    h.Step();
    const glm::vec2 p = Screen(0, 0);
    driver.Drag(p, p + glm::vec2(15, 0), 0.1f);
    EXPECT_EQ(g_events, (Events{"A.down", "A.up", "A.click"}));

    g_events.clear();
    driver.Drag(p, p + glm::vec2(60, 0), 0.05f);
    // Pointer-up comes before end-drag, and a press that became a drag gives no click.
    ASSERT_GE(g_events.size(), 5u);
    EXPECT_EQ(g_events.front(), "A.down");
    EXPECT_EQ(g_events[1], "A.begin");
    EXPECT_EQ(g_events[g_events.size() - 2], "A.up");
    EXPECT_EQ(g_events.back(), "A.end");
    for (const auto& e : g_events) EXPECT_NE(e, "A.click");
}

TEST_F(PointerEventsTest, DragEventsCarryTheDeltaAndPointerId) {
    Recorder* a = Panel("A", 0, 0, 300);
    h.Step();
    const glm::vec2 p = Screen(0, 0);
    driver.pointerId = 3;
    Input::Press(3, p);
    h.Step();
    Input::Move(3, p + glm::vec2(30, 0));
    h.Step();
    EXPECT_EQ(a->lastDelta, glm::vec2(30, 0));
    EXPECT_EQ(a->lastPointer, 3);
    EXPECT_TRUE(eventSystem->GetComponent<EventSystem>()->IsPointerOverGameObject(3));
    Input::Release(3, p + glm::vec2(30, 0));
    h.Step();
    EXPECT_FALSE(eventSystem->GetComponent<EventSystem>()->IsPointerOverGameObject(3));
}

TEST_F(PointerEventsTest, EventsGoToTheNearestHandlerAboveTheHitGraphic) {
    // Outer takes presses and drags; Inner (on top, a child) only takes clicks; Label has no handler.
    Recorder* outer = Panel("Outer", 0, 0, 300);
    ui::Node inner(GameObject::Create("Inner", outer->transform()));
    inner.With<engine::Image>().Size(100, 100);
    inner.go()->AddComponent<ClickOnly>();
    ui::Node label(GameObject::Create("Label", inner.rect()));
    label.With<engine::Image>().Size(50, 50);
    h.Step();
    driver.TapAt(Screen(0, 0));
    EXPECT_EQ(g_events, (Events{"Outer.down", "Outer.up"}));
    // The click went nowhere: Outer got the press, Inner is the click handler under the finger.
    g_events.clear();
    driver.TapAt(Screen(120, 0));
    EXPECT_EQ(g_events, (Events{"Outer.down", "Outer.up", "Outer.click"}));
}

TEST_F(PointerEventsTest, ADragStartedOnAButtonReleasesItAtOnce) {
    // A press handler under a drag handler (a button in a scroll list): the drag takes over.
    ui::Node list = Put(ui::Image("List").Size(400, 400));
    list.go()->AddComponent<Recorder>();
    ui::Node item(GameObject::Create("Item", list.rect()));
    item.With<engine::Image>().Size(100, 100);
    item.go()->AddComponent<ClickOnly>();
    h.Step();
    const glm::vec2 p = Screen(0, 0);
    driver.Drag(p, p + glm::vec2(0, 80), 0.05f);
    ASSERT_GE(g_events.size(), 4u);
    EXPECT_EQ(g_events[0], "List.down");
    EXPECT_EQ(g_events[1], "List.begin");
    EXPECT_EQ(g_events.back(), "List.end");
    for (const auto& e : g_events) EXPECT_NE(e, "Item.click");
}

}  // namespace
