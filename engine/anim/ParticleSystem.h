#pragma once
// A particle system reduced to what the game can observe: playing, emitting, stopping with its children,
// and how many particles are alive (emitted at a rate and in a burst at the start of each cycle, each
// living startLifetime seconds). Nothing is drawn.

#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float rateOverTime = 10.0f;
    int burstCount = 0;
    int maxParticles = 1000;
    bool useUnscaledTime = false;

    // withChildren: every particle system below this object too (like one effect made of several).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // Playing until stopped, or, without loop, until its cycle ended and its last particle died.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && lives_.empty(); }
    int particleCount() const { return static_cast<int>(lives_.size()); }
    float time() const { return time_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Ages particles and emits new ones (the animation system calls it in phase 7).
    void Tick(float dt);

private:
    template <class Fn>
    void Each(bool withChildren, bool includeInactive, Fn fn);
    void PlaySelf();

    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float carry_ = 0.0f;  // part of a particle owed by the rate
    std::vector<float> lives_;
};

}  // namespace engine
