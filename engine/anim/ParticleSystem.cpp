/*
 * Keeps each particle as nothing but its remaining lifetime in lives_, which Tick ages and
 * refills. Play, Stop, Pause and Clear go through Each to reach one system or the whole effect.
 * After a plain Stop, Tick still ages the particles left until they die.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class Fn>
void ParticleSystem::Each(bool withChildren, bool includeInactive, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>(includeInactive)) fn(*p);
}

void ParticleSystem::Awake() {
    AnimationSystem::Get().Add(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    playing_ = emitting_ = paused_ = false;
    lives_.clear();
    time_ = 0.0f;
}

void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;  // a hidden effect does not start
    // Resuming keeps the cycle time and fires no second burst.
    if (paused_) {
        paused_ = false;
        return;
    }
    // A system that has ended its cycle but still has living particles passes this test and starts
    // a new cycle beside them.
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0.0f;
    carry_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, false, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    Each(withChildren, true, [behavior](ParticleSystem& p) {
        p.playing_ = p.emitting_ = p.paused_ = false;
        p.time_ = 0.0f;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.lives_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, true, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, true, [](ParticleSystem& p) { p.lives_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(lives_.size()) < maxParticles; ++i)
        lives_.push_back(startLifetime);
}

void ParticleSystem::Tick(float dt) {
    if (paused_ || dt <= 0.0f) return;
    // Ageing comes before emitting, so particles born in this tick keep their full lifetime.
    for (auto& life : lives_) life -= dt;
    std::erase_if(lives_, [](float life) { return life <= 0.0f; });
    if (!playing_) return;
    if (emitting_) {
        float t = dt;
        // Splits the frame at cycle ends: with duration 1, time_ 0.9 and dt 0.3, the steps are 0.1
        // and 0.2, with a burst between them.
        while (t > 0.0f && emitting_) {
            const float step = std::min(t, std::max(0.0f, duration - time_));
            // At rate 10 and steps of 0.016, carry_ grows by 0.16; the seventh step reaches 1.12,
            // emits one and keeps 0.12.
            carry_ += rateOverTime * step;
            const int n = static_cast<int>(std::floor(carry_));
            carry_ -= static_cast<float>(n);
            Emit(n);
            time_ += step;
            t -= step;
            if (time_ + 1e-6f >= duration) {
                // A zero duration must not loop: each step would be 0 and t would never shrink.
                if (loop && duration > 0.0f) {
                    time_ = 0.0f;
                    Emit(burstCount);
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
    }
    if (!emitting_ && lives_.empty()) playing_ = false;
}

}  // namespace engine
