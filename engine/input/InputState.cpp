/*
 * Turns the queued feeds into one stable picture of touches, keys, pinch and gyroscope per frame.
 * Feed methods only store pending data; BeginFrame() drops lifted fingers, replays the queue, then
 * derives deltas and pinch from the positions saved beforehand, and applies keys and gyroscope
 * last. New touches are appended and removal keeps the order, so the front of touches_ is the
 * oldest finger.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

InputState& InputState::Get() {
    return Runtime::Current().Module<InputState>();
}

// The pointer goes stale once touches_ grows or shrinks, so BeginFrame() looks it up again for
// each entry.
Touch* InputState::Find(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// A lifted finger stays listed for its Ended frame but no longer counts as down.
bool InputState::IsDown(int pointerId) const {
    for (const auto& t : touches_)
        if (t.fingerId == pointerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return true;
    return false;
}

bool InputState::AnyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.down; });
}

void InputState::Feed(int pointerId, int kind, glm::vec2 pos) {
    fed_.push_back({pointerId, kind, pos});
}

void InputState::FeedKey(KeyCode k, bool hold, bool release) {
    if (k == KeyCode::None || k == KeyCode::Count) return;
    auto& s = keys_[Index(k)];
    if (release) {
        s.pendingUp = true;
        return;
    }
    s.pendingDown = true;
    // The latest press decides: PressKey() on a key held by HoldKey() makes it go up in the next
    // frame.
    s.oneFrame = !hold;
}

void InputState::ApplyKeys() {
    for (auto& k : keys_) {
        const bool wasHeld = k.held;
        k.down = false;
        k.up = false;
        // A pending press goes before a release. HoldKey() and ReleaseKey() fed together give down
        // in one frame and up in the next, because pendingUp is kept until then.
        if (k.held && k.oneFrame && !k.pendingDown) {
            k.held = false;
        } else if (k.pendingUp && !k.pendingDown) {
            k.held = false;
            k.pendingUp = false;
        }
        if (k.pendingDown) {
            k.pendingDown = false;
            // A key that was already held reports no second down.
            if (!wasHeld) k.down = true;
            k.held = true;
        }
        if (wasHeld && !k.held) k.up = true;
    }
}

void InputState::BeginFrame() {
    auto& rt = Runtime::Current();
    if (frame_ == rt.frameCount()) return;
    frame_ = rt.frameCount();
    const float dt = rt.time().unscaledDeltaTime;

    // Fingers lifted last frame are gone; the others start the frame where they were.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // Saved by index, which stays valid below because new touches go to the back.
    std::vector<glm::vec2> before;
    for (auto& t : touches_) {
        before.push_back(t.position);
        t.deltaPosition = glm::vec2(0.0f);
        t.deltaTime = dt;
        t.phase = TouchPhase::Stationary;
    }
    const size_t oldCount = touches_.size();

    // One press or release per pointer and frame; later entries of that pointer wait for the next frame.
    std::vector<Fed> left;
    std::unordered_set<int> changed;
    for (const auto& f : fed_) {
        // After a press or release, the pointer's later entries wait in order, moves included.
        // Press, move and release fed together give Began now, then Ended at the release position
        // next frame.
        if (changed.count(f.id)) {
            left.push_back(f);
            continue;
        }
        Touch* t = Find(f.id);
        if (f.kind == 0) {
            if (t) {
                t->position = f.pos;
            } else {
                Touch nt;
                nt.fingerId = f.id;
                nt.position = nt.rawPosition = f.pos;
                nt.deltaTime = dt;
                nt.phase = TouchPhase::Began;
                touches_.push_back(nt);
            }
            changed.insert(f.id);
        } else if (f.kind == 1) {
            // Moves don't mark the pointer as changed, so several in one frame merge into the last
            // position, and a release may still follow.
            if (t) t->position = f.pos;
        } else if (t) {
            t->position = f.pos;
            t->phase = TouchPhase::Ended;
            changed.insert(f.id);
        }
        pointerPosition_ = f.pos;
    }
    fed_ = std::move(left);

    for (size_t i = 0; i < oldCount; ++i) {
        Touch& t = touches_[i];
        t.deltaPosition = t.position - before[i];
        // Only Stationary becomes Moved, so a finger that lifts while moving keeps Ended along
        // with its delta.
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != glm::vec2(0.0f))
            t.phase = TouchPhase::Moved;
    }
    // With a finger listed, the oldest one sets the pointer; otherwise the last applied entry's
    // position stands.
    if (!touches_.empty()) pointerPosition_ = touches_.front().position;

    pinch_ = fedPinch_;
    fedPinch_ = 0.0f;
    // Both fingers need a position from the previous frame. A gap growing from 100 to 130 adds 30;
    // with 5 fed directly, the result is 35.
    if (touches_.size() >= 2 && oldCount >= 2) {
        const float now = glm::distance(touches_[0].position, touches_[1].position);
        const float then = glm::distance(before[0], before[1]);
        pinch_ += now - then;
    }

    ApplyKeys();
    // Of several readings fed between frames only the last is used, and it stays until another
    // arrives.
    if (pendingGyro_) {
        gyro_.sample = *pendingGyro_;
        pendingGyro_.reset();
    }
}

}  // namespace engine
