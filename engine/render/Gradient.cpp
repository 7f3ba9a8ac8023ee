/*
 * Evaluates colour and alpha as two independent key tracks through one shared sampler. SetKeys
 * sorts both tracks, which the sampler's forward scan relies on.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Value of a sorted key list at t: linear between keys, or the next key's value in Fixed mode.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Get get) -> decltype(get(keys[0])) {
    // The list must not be empty; Evaluate checks that before calling.
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        // Fixed mode takes the key ahead: with keys at 0.2 and 0.6, time 0.3 gives the 0.6 key's
        // value, where Blend goes a quarter of the way.
        if (mode == Gradient::Mode::Fixed) return get(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
        return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
    }
    return get(keys.back());
}

}  // namespace

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
    // Stable, so keys sharing a time keep the caller's order and form a hard edge.
    std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color c = Color::white();
    if (!colors_.empty()) c = Sample(colors_, time, mode, [](const ColorKey& k) { return k.color; });
    // Replaces any alpha carried by the colour keys.
    c.a = alphas_.empty() ? 1.0f : Sample(alphas_, time, mode, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine
