#pragma once
// What every running tween shares: timing, loops, ease, callbacks and the objects it is tied to.
// The tween system drives cores in creation order; a timeline drives its children itself.

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings (the handles write them).
    int id = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    int loops = 1;  // passes in all; -1 repeats for ever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // What it writes to, and the object that Kill(object) matches; either going away drops the tween.
    Ref<Object> target;
    Ref<GameObject> owner;
    void TieTo(Object* targetOrOwner);

    // State.
    bool killed = false;
    bool started = false;
    bool inSequence = false;
    int64_t bornFrame = -1;  // created during this frame before the tweens ran: first advance next frame

    // True once the target or owner was destroyed (or is about to be at the end of this frame).
    virtual bool Gone() const;
    virtual bool TiedTo(const GameObject* go) const;

    // Adds time; starts the tween when its delay is over. Returns true once the last pass ended.
    bool Advance(double dt);
    // Puts the tween at a time since its start (after the delay); true at or past its end.
    bool Seek(double local);
    // Passes times duration; infinite for endless loops.
    double Span() const;

    // Takes the start value; runs when the delay is over, not when the tween is made.
    virtual void Begin() {}
    virtual void Apply(float /*eased*/) {}

protected:
    void ApplyRaw(double raw);

private:
    double elapsed_ = 0.0;
    int64_t cycle_ = 0;
};

}  // namespace engine
