#pragma once
// A colour curve over 0..1: colour keys and alpha keys, blended linearly (or held, in Fixed mode).

#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Gradient {
public:
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };
    enum class Mode { Blend, Fixed };

    Mode mode = Mode::Blend;

    // Keys are kept sorted by time.
    void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    const std::vector<ColorKey>& colorKeys() const { return colors_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphas_; }

    // White and opaque with no keys; before the first key and after the last the end keys hold.
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace engine
