/*
 * Keeps one path control reachable through Instance and answers queries for waypoints by order
 * number. The map is filled by the first query that finds it empty, and FirstNode goes through
 * that same query, so callers need no set-up call.
 */
#include "game/frame/GamePathControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/GamePathNode.h"

engine::Ref<GamePathControl> GamePathControl::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GamePathControl::Instance.Reset(); });
    return true;
}();
}  // namespace

void GamePathControl::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
}

void GamePathControl::OnDestroy() {
    // When a duplicate rejected by Awake is destroyed, the identity test leaves the survivor's
    // reference in place.
    if (Instance.Identity() == this) Instance.Reset();
}

const std::map<int, std::vector<engine::Ref<GamePathNode>>>& GamePathControl::AllNodeDic() {
    if (nodeDic_.empty() && PathNodeParent) {
        for (auto* node : PathNodeParent->gameObject()->GetComponentsInChildren<GamePathNode>(true))
            nodeDic_[node->Order].emplace_back(node);
    }
    return nodeDic_;
}

GamePathNode* GamePathControl::FirstNode(int pOrder) {
    const auto& dic = AllNodeDic();
    const auto it = dic.find(pOrder);
    if (it == dic.end() || it->second.empty()) return nullptr;
    return it->second.front().Get();
}
