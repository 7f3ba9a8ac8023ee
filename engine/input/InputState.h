#pragma once
// The runtime's input module behind the static Input API: what was fed, and what this frame shows.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine {

class InputState : public RuntimeModule {
public:
    static InputState& Get();

    // Applies what was fed since the last frame. Runs once per frame, from whichever input consumer
    // asks first in phase 3 (so the UI event system always sees this frame's touches).
    void BeginFrame();
    void OnInput() override { BeginFrame(); }

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* Primary() const { return touches_.empty() ? nullptr : &touches_.front(); }
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    bool KeyDown(KeyCode k) const { return keys_[Index(k)].down; }
    bool KeyHeld(KeyCode k) const { return keys_[Index(k)].held; }
    bool KeyUp(KeyCode k) const { return keys_[Index(k)].up; }
    bool AnyKeyDown() const;
    float pinchDelta() const { return pinch_; }
    Gyroscope& gyro() { return gyro_; }

    void Feed(int pointerId, int kind, glm::vec2 pos);  // kind: 0 press, 1 move, 2 release
    void FeedKey(KeyCode k, bool hold, bool release);
    void FeedPinch(float pixels) { fedPinch_ += pixels; }
    void FeedGyro(const GyroSample& s) { pendingGyro_ = s; }
    bool IsDown(int pointerId) const;

private:
    struct Fed {
        int id;
        int kind;
        glm::vec2 pos;
    };
    struct KeyState {
        bool down = false, held = false, up = false;
        bool pendingDown = false, pendingUp = false, oneFrame = false;
    };
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    Touch* Find(int id);
    void ApplyKeys();

    int64_t frame_ = -1;
    std::vector<Touch> touches_;
    std::vector<Fed> fed_;
    glm::vec2 pointerPosition_{0.0f};
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
    float pinch_ = 0.0f;
    float fedPinch_ = 0.0f;
    Gyroscope gyro_;
    std::optional<GyroSample> pendingGyro_;
};

}  // namespace engine
