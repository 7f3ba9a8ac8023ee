#pragma once
// Runs every tween and delayed call of the runtime in phase 7, in creation order, on game time or,
// for tweens that ignore the time scale, on unscaled time.

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem : public RuntimeModule {
public:
    static TweenSystem& Get() { return Runtime::Current().Module<TweenSystem>(); }

    // Gives the tween its id and schedules it.
    void Add(const std::shared_ptr<TweenCore>& tween);
    void OnAnimate(float dt, float unscaledDt) override;

    // Everything tied to the object (a component stands for its game object): tweens, timelines
    // holding one of its tweens, and the delayed calls it owns.
    void Kill(Object* target);
    void Kill(int id);
    void KillAll();
    bool IsTweening(Object* target) const;
    // Tweens and timelines still to run (children of a timeline count with it).
    int Count() const;
    // Those of them that end by themselves (endless loops such as a pulse left out).
    int FiniteCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int nextId_ = 1;
};

}  // namespace engine
