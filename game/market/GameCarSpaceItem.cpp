/*
 * Places a parking marker in the 3D scene from a registered template and blinks its sign on
 * request. Create instantiates the template and lets InitState decide whether the sign shows;
 * SetUnlockAnim then starts a routine that blinks the sign by switching its local scale between 0
 * and 1.
 */
#include "game/market/GameCarSpaceItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Primitives.h"
#include "game/repair/CarModelKit.h"

namespace {
constexpr float kBlinkStep = 0.2f;
}  // namespace

// Returns null when the template can't be loaded or the new object has no GameCarSpaceItem, so
// callers must check the result.
GameCarSpaceItem* GameCarSpaceItem::Create(engine::Transform* parent, CarSpaceState spaceState) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, parent) : nullptr;
    auto* item = go ? go->GetComponent<GameCarSpaceItem>() : nullptr;
    if (item) item->InitState(spaceState);
    return item;
}

void GameCarSpaceItem::InitState(CarSpaceState spaceState) {
    if (UnLock) UnLock->SetActive(spaceState == CarSpaceState::UnLock);
}

void GameCarSpaceItem::SetUnlockAnim() { engine::StartRoutine(this, StartAnim()); }

engine::Routine GameCarSpaceItem::StartAnim() {
    if (!UnLock) co_return;
    engine::Transform* sign = UnLock->transform();
    // Activates the sign whatever InitState chose, since scaling an inactive object would show
    // nothing.
    UnLock->SetActive(true);
    sign->SetLocalScale(glm::vec3(1.0f));
    co_await engine::Seconds(kBlinkStep);
    // Counted in single precision on purpose: the countdown stays just above zero after four cycles.
    float countdown = 0.8f;
    // Gives six blinks. The check sees 0.8, 0.6, 0.4, 0.2 and a tiny positive remainder, then
    // about -0.2, where it breaks. It comes after the sign is scaled back to 1, so the routine
    // ends with the sign visible.
    while (true) {
        sign->SetLocalScale(glm::vec3(0.0f));
        co_await engine::Seconds(kBlinkStep);
        sign->SetLocalScale(glm::vec3(1.0f));
        if (!(countdown > 0.0f)) break;
        countdown -= 0.2f;
        co_await engine::Seconds(kBlinkStep);
    }
}

void GameCarSpaceItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        using Kit = CarModelKit;
        auto* root = engine::GameObject::Create("Car_Space");
        auto* item = root->AddComponent<GameCarSpaceItem>();
        Kit::MeshNode("Lines", root, engine::Primitives::Quad(2.6f, 5.2f), Kit::Solid({235, 235, 225}), {0, 0.003f, 0},
                      {90, 90, 0});
        // Sits at 0.006, above the lines at 0.003, so the two flat quads don't share a plane and
        // flicker.
        engine::GameObject* sign = Kit::MeshNode("UnLock", root, engine::Primitives::Quad(1.0f, 1.0f),
                                                 Kit::Solid({90, 200, 120}), {0, 0.006f, 0}, {90, 0, 0});
        item->UnLock.Reset(sign);
        return root;
    });
}
