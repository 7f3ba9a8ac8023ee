#pragma once
// The UI in draw order, and the hit test on it. Root canvases draw by sorting order (ties in hierarchy
// order), a nested canvas with override sorting draws in its own order, and within a canvas graphics
// draw parents first, then children in sibling order. The topmost hit is the last one drawn.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Device.h"
#include "engine/ui/EventData.h"

namespace engine {

class Graphic;
class Canvas;

struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* rootCanvas = nullptr;
    Canvas* canvas = nullptr;
    glm::mat4 toCanvas{1.0f};  // graphic's local space -> root canvas space
    float alpha = 1.0f;        // product of the canvas groups above
    bool blocksRaycasts = true;
    bool hasClip = false;
    Rect clip{};        // masks above, in root canvas space
    bool drawn = true;  // false for a mask graphic that is not shown
    int sortingOrder = 0;
};

class UiRaycaster {
public:
    static void BuildDrawList(std::vector<DrawItem>& out);
    // The topmost raycast target at a screen point (invalid when none).
    static RaycastResult Raycast(glm::vec2 screen);
    static void RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out);
    // Whether a canvas-space point lies on the item (rectangle, masks and the graphic's own test).
    static bool Hits(const DrawItem& item, glm::vec2 canvasPoint);
};

}  // namespace engine
