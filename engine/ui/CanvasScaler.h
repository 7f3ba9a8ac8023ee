#pragma once
// The reference resolution of a canvas, for code that reads it: every root canvas is laid out at 768 x 1366
// matched on width, whatever these say.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace engine {

class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    float matchWidthOrHeight = 0.0f;  // 0: matched on width
    float referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
