/*
 * Turns gestures into Input calls with frames stepped in between, so that press, movement and
 * release fall into separate frames. Gestures on a named element ask UiQuery::CheckTap first: a
 * refusal is kept in last_ and returned before any input or frame, otherwise the gesture starts at
 * the point the check gave. Frames pass through step_, which is either the harness or a function
 * from the caller.
 */
#include "engine/testing/UiDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace engine::testing {
namespace {

// Finds the point at share t of the path's length, so long and short segments are crossed at even
// speed. For (0,0), (10,0), (10,30) and t = 0.5, want starts at 20, the first segment uses up 10
// and the result is (10,10). The path must not be empty; one of zero length gives its last point.
glm::vec2 AlongPath(const std::vector<glm::vec2>& path, float t) {
    float total = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
    if (total <= 0.0f) return path.back();
    float want = total * std::clamp(t, 0.0f, 1.0f);
    for (size_t i = 1; i < path.size(); ++i) {
        const float seg = glm::distance(path[i - 1], path[i]);
        if (want <= seg && seg > 0.0f) return path[i - 1] + (path[i] - path[i - 1]) * (want / seg);
        want -= seg;
    }
    return path.back();
}

}  // namespace

// Captures the harness by reference, so it must outlive this driver.
UiDriver::UiDriver(Harness& h) : step_([&h](int frames) { h.Step(frames); }) {}
UiDriver::UiDriver(StepFn step) : step_(std::move(step)) {}

int UiDriver::Frames(float seconds) {
    // Whole frames at 60 per second, at least one: 0.3 s gives 18, 0 s gives 1.
    return std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
}

TapResult UiDriver::Tap(std::string_view name) {
    const TapCheck check = UiQuery::CheckTap(name);
    if (!check.ok) {
        last_ = check.message;
        return {false, check.message};
    }
    last_.clear();
    TapAt(check.point);
    return {true, ""};
}

TapResult UiDriver::Tap(const GameObject* element) {
    const TapCheck check = UiQuery::CheckTap(element);
    if (!check.ok) {
        last_ = check.message;
        return {false, check.message};
    }
    last_.clear();
    TapAt(check.point);
    return {true, ""};
}

void UiDriver::TapAt(glm::vec2 screen) {
    Input::Press(pointerId, screen);
    Step(1);
    Input::Release(pointerId, screen);
    Step(1);
}

void UiDriver::Drag(const std::vector<glm::vec2>& path, float seconds) {
    if (path.empty()) return;
    const int frames = Frames(seconds);
    Input::Press(pointerId, path.front());
    // The press has a frame to itself, so a drag of 18 moves steps 20 frames with the release.
    Step(1);
    for (int i = 1; i <= frames; ++i) {
        Input::Move(pointerId, AlongPath(path, static_cast<float>(i) / static_cast<float>(frames)));
        Step(1);
    }
    Input::Release(pointerId, path.back());
    Step(1);
}

TapResult UiDriver::DragFrom(std::string_view name, glm::vec2 by, float seconds) {
    const TapCheck check = UiQuery::CheckTap(name);
    if (!check.ok) {
        last_ = check.message;
        return {false, check.message};
    }
    Drag(check.point, check.point + by, seconds);
    return {true, ""};
}

void UiDriver::Hold(glm::vec2 screen, float seconds) {
    Input::Press(pointerId, screen);
    Step(Frames(seconds));
    Input::Release(pointerId, screen);
    Step(1);
}

TapResult UiDriver::HoldOn(std::string_view name, float seconds) {
    const TapCheck check = UiQuery::CheckTap(name);
    if (!check.ok) {
        last_ = check.message;
        return {false, check.message};
    }
    Hold(check.point, seconds);
    return {true, ""};
}

void UiDriver::Pinch(glm::vec2 center, float fromDistance, float toDistance, float seconds) {
    const int a = pointerId, b = pointerId + 1;
    // Half a unit, so each finger sits half the distance from the centre: 100 apart means 50 to
    // either side. The second finger takes pointerId + 1, which must not be in use.
    const glm::vec2 axis(0.5f, 0.0f);
    Input::Press(a, center - axis * fromDistance);
    Input::Press(b, center + axis * fromDistance);
    Step(1);
    const int frames = Frames(seconds);
    for (int i = 1; i <= frames; ++i) {
        const float d =
            fromDistance + (toDistance - fromDistance) * static_cast<float>(i) / static_cast<float>(frames);
        Input::Move(a, center - axis * d);
        Input::Move(b, center + axis * d);
        Step(1);
    }
    Input::Release(a, center - axis * toDistance);
    Input::Release(b, center + axis * toDistance);
    Step(1);
}

void UiDriver::Back() {
    PressKey(KeyCode::Escape);
}

void UiDriver::PressKey(KeyCode key) {
    Input::PressKey(key);
    Step(1);
}

bool UiDriver::IsTappable(std::string_view name) const {
    return UiQuery::CheckTap(name).ok;
}

glm::vec2 UiDriver::CenterOf(std::string_view name) const {
    GameObject* go = UiQuery::Find(name);
    const auto c = UiQuery::ScreenCenter(go);
    // (-1, -1) means that no centre was found.
    return c ? *c : glm::vec2(-1.0f);
}

std::string UiDriver::TextOf(std::string_view name) const {
    GameObject* go = UiQuery::Find(name);
    if (!go) return "";
    // A Text on the element itself wins over the label lookup.
    if (auto* t = go->GetComponent<Text>()) return t->displayedText();
    return UiQuery::LabelOf(go);
}

}  // namespace engine::testing
