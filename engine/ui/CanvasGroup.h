#pragma once
// Alpha and input switches for a subtree: alpha multiplies down the tree, a group that does not block
// raycasts lets taps through to what lies beneath, and a non-interactable group disables its selectables.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts a fresh group: the groups above no longer count.
    bool ignoreParentGroups = false;

    void OnEnable() override;
    void OnDisable() override;

    // Everything that applies at an object: the product of the enabled groups' alphas up to the first that
    // ignores its parents, and whether all of them block raycasts or allow interaction.
    static float AlphaAt(const GameObject* go);
    static bool BlocksRaycastsAt(const GameObject* go);
    static bool InteractableAt(const GameObject* go);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
