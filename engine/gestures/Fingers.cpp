/*
 * Turns the current touches into finger records that carry their history from frame to frame.
 * OnInput rebuilds the list from the touches, matching by finger id, and Filter and the centre
 * helpers then read the result.
 */
#include "engine/gestures/Fingers.h"

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Fingers::OnInput() {
    auto& rt = Runtime::Current();
    // A second call in the same frame would overwrite the last positions with current ones and
    // erase the movement.
    if (frame_ == rt.frameCount()) return;
    frame_ = rt.frameCount();
    InputState& input = InputState::Get();
    input.BeginFrame();  // this frame's touches, whichever module runs first
    const float dt = rt.time().unscaledDeltaTime;

    // Records that ended last frame go first, so a reused id starts afresh.
    std::erase_if(fingers_, [](const Finger& f) { return f.up; });
    std::vector<Finger> next;
    for (const Touch& t : input.touches()) {
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.index == t.fingerId; });
        Finger f;
        if (it == fingers_.end() || t.phase == TouchPhase::Began) {
            f.index = t.fingerId;
            f.startScreenPosition = f.lastScreenPosition = t.position;
            f.down = true;
            // Tested only at touch down, so a finger that later slides onto or off the UI keeps
            // its status.
            f.startedOverGui = EventSystem::IsScreenPointOverUI(t.position);
        } else {
            f = *it;
            f.down = false;
            // screenPosition still holds the previous frame's value here; it is updated below.
            f.lastScreenPosition = f.screenPosition;
            f.age += dt;
        }
        f.screenPosition = t.position;
        f.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        next.push_back(f);
    }
    fingers_ = std::move(next);
}

// The pointers refer into fingers_ and are good only until OnInput next rebuilds it.
std::vector<const Finger*> Fingers::Filter(bool ignoreStartedOverGui) const {
    std::vector<const Finger*> out;
    for (const auto& f : fingers_)
        if (!f.up && !(ignoreStartedOverGui && f.startedOverGui)) out.push_back(&f);
    return out;
}

glm::vec2 Fingers::Center(const std::vector<const Finger*>& fingers) {
    glm::vec2 sum(0.0f);
    for (const auto* f : fingers) sum += f->screenPosition;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

glm::vec2 Fingers::LastCenter(const std::vector<const Finger*>& fingers) {
    glm::vec2 sum(0.0f);
    for (const auto* f : fingers) sum += f->lastScreenPosition;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

}  // namespace engine
