/*
 * Combines the enabled groups at or above an object into one alpha and two input switches. The
 * three queries share one upward walk and differ in their callback, whose false result ends the
 * walk early.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiModule.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
}
void CanvasGroup::OnEnable() {
    UiModule::Get().AddGroup(this);
}
void CanvasGroup::OnDisable() {
    UiModule::Get().RemoveGroup(this);
}

template <class Fn>
static void WalkGroups(const GameObject* go, Fn&& fn) {
    for (const GameObject* g = go; g; g = g->Parent()) {
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            // The group that ignores its parents is itself applied before the walk stops.
            if (!fn(*cg) || cg->ignoreParentGroups) return;
        }
    }
}

float CanvasGroup::AlphaAt(const GameObject* go) {
    float a = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& cg) {
        // Returning true keeps multiplying: nested alphas of 0.5 and 0.5 give 0.25.
        a *= cg.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
    bool blocks = true;
    // The assignment is also the return value, so the first false settles the answer.
    WalkGroups(go, [&](const CanvasGroup& cg) { return blocks = cg.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
    bool on = true;
    WalkGroups(go, [&](const CanvasGroup& cg) { return on = cg.interactable; });
    return on;
}

}  // namespace engine
