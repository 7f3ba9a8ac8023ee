#pragma once
// Replays a particle system, with its children, every PlayDuration seconds of game time.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class ComParticleAutoPlay : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> TargetParticle;
    float PlayDuration = 0.5f;
    // The game time of the next replay.
    float Timer = 0;

    void Start() override;
    void OnEnable() override { Timer = 0; }
    void Update() override;
};
