/*
 * Ticks the enabled animators first and the particle systems second, each on scaled or unscaled
 * time by its own flag.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"

namespace engine {
namespace {

template <class T, class Fn>
void TickAll(std::vector<Ref<T>>& list, Fn tick) {
    // Entries whose target is gone are dropped here, as nothing unregisters.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    auto snapshot = list;  // an animation event may add more
    // Checked again for each entry, since an earlier tick may have destroyed or disabled a later
    // one.
    for (auto& r : snapshot)
        if (r && r->isActiveAndEnabled()) tick(*r);
}

}  // namespace

void AnimationSystem::Add(Animator* a) {
    animators_.emplace_back(a);
}
void AnimationSystem::Add(ParticleSystem* p) {
    particles_.emplace_back(p);
}

void AnimationSystem::OnAnimate(float dt, float unscaledDt) {
    TickAll(animators_, [&](Animator& a) { a.Tick(a.ignoreTimeScale ? unscaledDt : dt); });
    TickAll(particles_, [&](ParticleSystem& p) { p.Tick(p.useUnscaledTime ? unscaledDt : dt); });
}

}  // namespace engine
