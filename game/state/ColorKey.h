#pragma once
// Paint colours as dictionary keys, and the sheets' way of spelling them.

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/render/Color.h"

struct ColorKeyHash {
    size_t operator()(const engine::Color& c) const {
        size_t h = std::hash<float>{}(c.r);
        for (float v : {c.g, c.b, c.a}) h = h * 31 + std::hash<float>{}(v);
        return h;
    }
};

// "#" followed by the cell, read as an HTML colour; white when it is none.
engine::Color SheetColor(std::string_view hexDigits);
