#pragma once
// Ticks animators and particle systems in phase 7, after the tweens, on game or unscaled time.

#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class Animator;
class ParticleSystem;

class AnimationSystem : public RuntimeModule {
public:
    static AnimationSystem& Get() { return Runtime::Current().Module<AnimationSystem>(); }

    void Add(Animator* a);
    void Add(ParticleSystem* p);
    void OnAnimate(float dt, float unscaledDt) override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace engine
