#pragma once
// The 3D marker of a parking space under a car of the buy scene and the market map.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/market/GameSelectCarManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GameCarSpaceItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Car/Car_Space";

    CarSpaceState SelfSpaceState = CarSpaceState::Empty;
    // The "unlocked" sign.
    engine::Ref<engine::GameObject> UnLock;

    static GameCarSpaceItem* Create(engine::Transform* parent, CarSpaceState spaceState);
    void InitState(CarSpaceState spaceState);
    void SetUnlockAnim();

    static void RegisterTemplate();

private:
    engine::Routine StartAnim();
};
