/*
 * Spawns particle effects from templates and switches them off after a set time instead of
 * destroying them. GetEffect spawns and plays at once through StarUse, while Create only places
 * the object and stores the time. StarUse activates, moves and plays the object and starts
 * EndLater, which finishes in EndUse, where the object goes inactive and InUse drops.
 */
#include "game/frame/GameEiffectControl.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace {

engine::GameObject* Spawn(const std::string& path, engine::Transform* parent, const char* where) {
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) {
        engine::LogError(std::string("GameEiffectControl -> ") + where + ": 未找到特效 " + path);
        return nullptr;
    }
    return engine::Instantiate(prefab, parent);
}

// A control that the template already carries is reused, so the object does not end up with two.
GameEiffectControl* Control(engine::GameObject* go) {
    auto* c = go->GetComponent<GameEiffectControl>();
    return c ? c : go->AddComponent<GameEiffectControl>();
}

}  // namespace

GameEiffectControl* GameEiffectControl::GetEffect(const std::string& tPath, engine::Transform* tParent,
                                                  const glm::vec3& position, float timer) {
    engine::GameObject* go = Spawn(tPath, tParent, "GetEffect");
    if (!go) return nullptr;
    GameEiffectControl* effect = Control(go);
    effect->StarUse(position, timer);
    return effect;
}

GameEiffectControl* GameEiffectControl::Create(const std::string& tPath, engine::Transform* tParent, float timer,
                                               float moveY) {
    engine::GameObject* go = Spawn(tPath, tParent, "Create");
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    // With a parent the template's own position is dropped: moveY 2 gives (0, 2, 0). Without one
    // moveY is added to it: a template at (1, 3, 0) ends at (1, 5, 0).
    if (tParent)
        t->SetLocalPosition({0.0f, moveY, 0.0f});
    else
        t->SetLocalPosition(t->localPosition() + glm::vec3(0.0f, moveY, 0.0f));
    GameEiffectControl* effect = Control(go);
    effect->Init(timer);
    return effect;
}

void GameEiffectControl::StarUse(const glm::vec3& position, float timer) {
    InUse = true;
    // EndUse leaves the object inactive, so a reuse has to switch it on before playing.
    gameObject()->SetActive(true);
    transform()->SetPosition(position + glm::vec3(0.0f, Lift, 0.0f));
    if (auto* particle = GetComponentInChildren<engine::ParticleSystem>(false))
        particle->Play(true);
    else
        engine::LogError("GameEiffectControl -> StarUse: 特效中没有粒子 " + gameObject()->name());
    lifeTimer = timer;
    // A reuse must cancel the running timer. Started for 0.5 seconds and again 0.3 seconds later,
    // the old routine would otherwise end the new play after 0.2 seconds.
    engine::StopRoutine(ending_);
    ending_ = engine::StartRoutine(this, EndLater(lifeTimer));
}

engine::Routine GameEiffectControl::EndLater(float seconds) {
    co_await engine::Seconds(seconds);
    EndUse();
}

void GameEiffectControl::EndUse() {
    if (auto* particle = GetComponentInChildren<engine::ParticleSystem>(true)) particle->Stop(true);
    gameObject()->SetActive(false);
    InUse = false;
}
