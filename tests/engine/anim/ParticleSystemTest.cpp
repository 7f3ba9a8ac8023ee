#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

ParticleSystem* Effect(const char* name, Transform* parent = nullptr) {
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    auto* p = go->AddComponent<ParticleSystem>();  // added at run time, it starts at once
    p->playOnAwake = false;
    p->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    return p;
}

}  // namespace

TEST(ParticleSystemTest, PlaysAndStopsWithItsChildren) {
    Harness h;
    ParticleSystem* trail = Effect("StarTrail");
    ParticleSystem* spark = Effect("spark_03", trail->transform());
    spark->burstCount = 5;
    spark->startLifetime = 0.5f;
    trail->Play();
    EXPECT_TRUE(spark->isPlaying());
    EXPECT_EQ(spark->particleCount(), 5);
    h.Advance(1.0);
    EXPECT_EQ(trail->particleCount(), 10);  // 10 a second, none old enough to die
    EXPECT_LE(spark->particleCount(), 6);   // its burst is gone, only the last half second remains

    trail->Stop();
    EXPECT_FALSE(trail->isPlaying());
    EXPECT_FALSE(spark->isPlaying());
    EXPECT_FALSE(trail->isStopped());  // particles fade out on their own
    h.Advance(5.0);
    EXPECT_TRUE(trail->isStopped());
    EXPECT_EQ(trail->particleCount(), 0);

    trail->Play(false);
    EXPECT_FALSE(spark->isPlaying());
}

TEST(ParticleSystemTest, AOneShotEffectEndsWhenItsLastParticleDies) {
    Harness h;
    ParticleSystem* buy = Effect("BuyParticle");
    buy->loop = false;
    buy->duration = 1.0f;
    buy->startLifetime = 0.5f;
    buy->Play();
    h.Advance(1.0);
    EXPECT_FALSE(buy->isEmitting());
    EXPECT_TRUE(buy->isPlaying());
    h.Advance(0.6);
    EXPECT_FALSE(buy->isPlaying());
    EXPECT_TRUE(buy->isStopped());

    buy->gameObject()->SetActive(false);
    buy->Play();
    EXPECT_FALSE(buy->isPlaying());  // a hidden effect does not start

    GameObject* shown = GameObject::Create("RewardEiffct");
    shown->SetActive(false);
    shown->AddComponent<ParticleSystem>();
    shown->SetActive(true);
    EXPECT_TRUE(shown->GetComponent<ParticleSystem>()->isPlaying());  // plays on awake
}
