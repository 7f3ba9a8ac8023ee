#pragma once
// Colours its rich text from the gradient's top-left colour to its top-right one, stepping from character
// to character: character k runs from step k on its left edge to step k + 1 on its right, and a space
// uses up its step without being coloured.

#include "engine/core/Component.h"

class TextGradient : public engine::Component {
public:
    void Start() override { ApplyGradient(); }
    void ApplyGradient();
};
