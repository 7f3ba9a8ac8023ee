#pragma once
// Marks which point of the screen a UI element belongs to. Data only: templates set it, nothing reads it.

#include "engine/core/Component.h"

enum class UIAnchorPos {
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    MiddleLeft = 4,
    Middle = 5,
    MiddleRight = 6,
    BottomLeft = 7,
    Bottom = 8,
    BottomRight = 9
};

class JubUIAnchor : public engine::Component {
public:
    UIAnchorPos anchorPos = UIAnchorPos::Middle;
};
