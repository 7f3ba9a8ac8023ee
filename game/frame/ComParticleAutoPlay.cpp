/*
 * Looks for a particle system among its children if none is assigned and plays it whenever the
 * timer runs out.
 */
#include "game/frame/ComParticleAutoPlay.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void ComParticleAutoPlay::Start() {
    if (TargetParticle) return;
    TargetParticle.Reset(GetComponentInChildren<engine::ParticleSystem>(false));
    if (!TargetParticle) engine::LogError("ComParticleAutoPlay -> Start: 未找到粒子 " + gameObject()->name());
}

void ComParticleAutoPlay::Update() {
    const float now = engine::Time::time();
    if (now < Timer) return;
    // Counting from now means a long frame delays later replays instead of bunching them up.
    Timer = now + PlayDuration;
    if (TargetParticle) TargetParticle->Play(true);
}
