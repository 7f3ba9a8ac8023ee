/*
 * Moves a transform along a curve at even speed by way of a table of running lengths. Begin
 * samples the curve into lengths_, and PointAt searches that table to turn a share of the length
 * into a curve position, so Begin must run before Apply and again if the points change.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 16;

}  // namespace

glm::vec3 PathTween::Curve(float s) const {
    const int segments = static_cast<int>(points.size()) - 1;
    // The clamp lets the end of the curve use the last segment: with 4 points, s = 3 gives i = 2
    // and t = 1. At least two points are required.
    int i = std::clamp(static_cast<int>(std::floor(s)), 0, segments - 1);
    float t = s - static_cast<float>(i);
    auto at = [this](int k) { return points[static_cast<size_t>(k)]; };
    glm::vec3 p1 = at(i), p2 = at(i + 1);
    // Mirrored end points keep the curve heading straight out of its first and last points.
    glm::vec3 p0 = i > 0 ? at(i - 1) : p1 + (p1 - p2);
    glm::vec3 p3 = i + 2 <= segments ? at(i + 2) : p2 + (p2 - p1);
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void PathTween::Begin() {
    lengths_.clear();
    if (points.size() < 2) return;
    const int samples = (static_cast<int>(points.size()) - 1) * kSamplesPerSegment;
    float total = 0.0f;
    glm::vec3 prev = points.front();
    lengths_.push_back(0.0f);
    for (int k = 1; k <= samples; ++k) {
        glm::vec3 p = Curve(static_cast<float>(k) / kSamplesPerSegment);
        total += glm::length(p - prev);
        lengths_.push_back(total);
        prev = p;
    }
}

glm::vec3 PathTween::PointAt(float share) const {
    if (points.empty()) return glm::vec3(0.0f);
    if (points.size() < 2 || lengths_.size() < 2 || lengths_.back() <= 0.0f) return points.front();
    // Overshooting eases stop at the ends of the path here.
    float want = std::clamp(share, 0.0f, 1.0f) * lengths_.back();
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
    // At least 1, so that k - 1 exists when want is 0.
    size_t k = std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
    float a = lengths_[k - 1], b = lengths_[k];
    float f = b > a ? (want - a) / (b - a) : 0.0f;
    // Halfway between samples 23 and 24 gives s = 23.5 / 16 = 1.46875.
    return Curve((static_cast<float>(k - 1) + f) / kSamplesPerSegment);
}

void PathTween::Apply(float eased) {
    if (points.empty()) return;
    glm::vec3 p = PointAt(eased);
    if (local)
        transform->SetLocalPosition(p);
    else
        transform->SetPosition(p);
}

}  // namespace engine
