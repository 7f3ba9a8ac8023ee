#pragma once
// Finger records built from the touches of each frame (phase 3): where a finger went down, where it was
// last frame and is now, how long it has been down, and whether it went down over the UI, so gestures
// can leave alone the touches that belong to buttons and panels.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"

namespace engine {

struct Finger {
    int index = 0;  // the touch's finger id
    glm::vec2 startScreenPosition{0.0f};
    glm::vec2 lastScreenPosition{0.0f};
    glm::vec2 screenPosition{0.0f};
    float age = 0.0f;   // seconds since it went down (unscaled)
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame (the record goes next frame)
    bool startedOverGui = false;

    glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

class Fingers : public RuntimeModule {
public:
    static Fingers& Get() { return Runtime::Current().Module<Fingers>(); }

    void OnInput() override;

    // Every finger down this frame, or that went up in it, oldest first.
    const std::vector<Finger>& all() const { return fingers_; }
    // The fingers a gesture uses: optionally without those that went down over the UI, and without
    // those that went up (they no longer move anything).
    std::vector<const Finger*> Filter(bool ignoreStartedOverGui) const;

    // Mean screen position and the mean movement since the last frame of a set of fingers.
    static glm::vec2 Center(const std::vector<const Finger*>& fingers);
    static glm::vec2 LastCenter(const std::vector<const Finger*>& fingers);

private:
    std::vector<Finger> fingers_;
    int64_t frame_ = -1;
};

}  // namespace engine
