#pragma once
// Runs the layout: for each layout root (a controller with no layout group above it), sizes are
// gathered children first and set parents first, the horizontal axis before the vertical one (text
// heights depend on the widths just set).

#include <vector>

namespace engine {

class Component;
class GameObject;
class RectTransform;

struct LayoutRebuilder {
    static void RebuildAll(const std::vector<Component*>& controllers);
    static void Rebuild(GameObject* root);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
