#pragma once
// Draws the UI into a picture of the screen: every drawn graphic's mesh in draw order, textured and
// tinted, faded by its canvas groups and clipped by its masks.

namespace engine {

class Texture2D;

struct UiPainter {
    // Paints over what `target` holds; the target spans the whole screen (any resolution).
    static void Paint(Texture2D& target);
};

}  // namespace engine
