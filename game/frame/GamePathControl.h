#pragma once
// The scene's waypoints by order: the lot's entrance (100), its ports' parking points (0 to 5) and its
// exits (20). One per scene; a second one removes itself.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class GamePathNode;

class GamePathControl : public engine::Component {
public:
    static engine::Ref<GamePathControl> Instance;

    engine::Ref<engine::Transform> PathNodeParent;

    // Built on first use from the nodes under PathNodeParent, in hierarchy order.
    const std::map<int, std::vector<engine::Ref<GamePathNode>>>& AllNodeDic();
    // The first node of an order group, or null.
    GamePathNode* FirstNode(int pOrder);

    void Awake() override;
    void OnDestroy() override;

private:
    std::map<int, std::vector<engine::Ref<GamePathNode>>> nodeDic_;
};
