#pragma once
// Named eases: progress 0..1 in, eased progress out (back and elastic leave 0..1 on purpose).

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // A damped oscillation that leaves and comes back to the start value: 0 at both ends.
    Shake,
};
// clang-format on

float Evaluate(Ease ease, float t);
// "OutBack"; the same names, with an optional "ease" prefix, dashes and any case, read back.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
