#pragma once
// Marks the scene's platform model; nothing reads either field.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class GameSceneHolder : public engine::Component {
public:
    static engine::Ref<GameSceneHolder> Instance;

    engine::Ref<engine::Transform> PlatformModel;

    void Start() override;
    void OnDestroy() override;
};
