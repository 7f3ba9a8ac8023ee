/*
 * Evaluates keyframes as cubic Hermite segments. The constructors and AddKey keep keys_ sorted by
 * time, and the binary search in Evaluate depends on that order. Wrap first folds a time outside
 * the keyed range back into it.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep the order given; AddKey agrees by inserting after its
    // equals.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time would divide by zero, so the slope is then 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    auto placed = keys_.insert(at, key);
    return static_cast<int>(placed - keys_.begin());
}

float AnimationCurve::Wrap(float time) const {
    const float first = keys_.front().time, last = keys_.back().time, span = last - first;
    const WrapMode mode = time < first ? preWrapMode : postWrapMode;
    if (span <= 0.0f || mode == WrapMode::Clamp) return std::clamp(time, first, last);
    // With keys from 0 to 2 and PingPong, time 3 gives u = 3, mirrored to 1. Time -1 gives fmod
    // -1, lifted by 4 to 3 and mirrored to 1.
    float u = std::fmod(time - first, mode == WrapMode::Loop ? span : 2.0f * span);
    if (u < 0.0f) u += mode == WrapMode::Loop ? span : 2.0f * span;
    if (mode == WrapMode::PingPong && u > span) u = 2.0f * span - u;
    return first + u;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    time = Wrap(time);
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    // Holding here also avoids infinity times zero, which would be NaN at s = 0.
    if (dt <= 0.0f || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    // Tangents are value per unit of time, hence the dt factors. At s = 0.5 the weights are 0.5,
    // 0.125, 0.5 and -0.125.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
