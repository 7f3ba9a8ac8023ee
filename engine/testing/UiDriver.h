#pragma once
// Plays the UI as a finger would: taps by element name or point, drags along a path, holds, pinches and
// the back key, stepping the runtime frame by frame. A tap by name goes through the same hit test as a
// finger at the element's centre, so a covered or hidden element fails with the reason.
//
//   engine::testing::UiDriver ui(h);
//   ASSERT_TRUE(ui.Tap("OpenBtn")) << ui.last();

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

class Harness;

struct TapResult {
    bool ok = false;
    std::string message;
    explicit operator bool() const { return ok; }
};

class UiDriver {
public:
    using StepFn = std::function<void(int frames)>;

    explicit UiDriver(Harness& h);
    explicit UiDriver(StepFn step);

    // Press in one frame, release in the next; failures feed nothing.
    TapResult Tap(std::string_view name);
    TapResult Tap(const GameObject* element);
    void TapAt(glm::vec2 screen);
    // Press, move along the path spread over `seconds`, release at its end.
    void Drag(const std::vector<glm::vec2>& path, float seconds = 0.3f);
    void Drag(glm::vec2 from, glm::vec2 to, float seconds = 0.3f) {
        Drag(std::vector<glm::vec2>{from, to}, seconds);
    }
    TapResult DragFrom(std::string_view name, glm::vec2 by, float seconds = 0.3f);
    void Hold(glm::vec2 screen, float seconds);
    TapResult HoldOn(std::string_view name, float seconds);
    // Two fingers around `center`, from one distance apart to another.
    void Pinch(glm::vec2 center, float fromDistance, float toDistance, float seconds = 0.3f);
    // The Android back key (Escape) for one frame.
    void Back();
    void PressKey(KeyCode key);

    // Queries (no frames pass).
    bool IsTappable(std::string_view name) const;
    glm::vec2 CenterOf(std::string_view name) const;
    std::string TextOf(std::string_view name) const;
    const std::string& last() const { return last_; }

    int pointerId = 0;

private:
    void Step(int frames) { step_(frames); }
    static int Frames(float seconds);

    StepFn step_;
    std::string last_;
};

}  // namespace engine::testing
