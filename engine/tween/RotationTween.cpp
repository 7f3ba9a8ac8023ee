#include "engine/tween/RotationTween.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

float ShortestDelta(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

glm::vec3 ShortestDeltas(const glm::vec3& from, const glm::vec3& to) {
    return {ShortestDelta(from.x, to.x), ShortestDelta(from.y, to.y), ShortestDelta(from.z, to.z)};
}

float Cost(const glm::vec3& d) {
    return std::abs(d.x) + std::abs(d.y) + std::abs(d.z);
}

}  // namespace

void RotationTween::Begin() {
    start_ = local ? transform->localEulerAngles() : transform->eulerAngles();
    if (by) {
        delta_ = angles;
        return;
    }
    // The read-back angles are one of two equivalent triples; a pitch past 90 reads as (180 - x, y + 180,
    // z + 180). Turning from the twin closer to the target avoids a needless swing on all three axes.
    glm::vec3 twin(180.0f - start_.x, start_.y + 180.0f, start_.z + 180.0f);
    glm::vec3 d = ShortestDeltas(start_, angles);
    glm::vec3 dt = ShortestDeltas(twin, angles);
    if (Cost(dt) + 1e-3f < Cost(d)) {
        start_ = twin;
        d = dt;
    }
    delta_ = d;
}

void RotationTween::Apply(float eased) {
    glm::vec3 e = start_ + delta_ * eased;
    if (local)
        transform->SetLocalEulerAngles(e);
    else
        transform->SetEulerAngles(e);
}

}  // namespace engine
