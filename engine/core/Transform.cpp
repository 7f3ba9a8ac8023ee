/*
 * Computes world poses from local ones and maintains the parent and child links. World values are
 * not cached: each read walks up the parent chain, and each world setter converts its argument
 * into the parent's space and stores only local values. SetParent is the central link change,
 * updating both sides of the link, the runtime's root list and the object's active state. The
 * Euler helpers at the top serve the angle accessors and Rotate.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// fmod keeps the sign of its input, so -30 stays -30 and then becomes 330, while 725 becomes 5.
float Normalize360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Values a hair below 360 after rounding read as 0, as they would on the original runtime.
    if (a >= 359.9999f) a = 0.0f;
    return a;
}

}  // namespace

glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first on a vector; reordering the product would break the matching
    // extraction in QuatToEuler.
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Normalized first, since a quaternion of another length would not give a pure rotation matrix
    // and would skew the angles.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]. M = Ry * Rx * Rz.
    const float m12 = m[2][1];
    float x, y, z;
    if (std::abs(m12) < 0.99999f) {
        // asin yields only -90 to 90 degrees, so a pitch beyond that returns as an equivalent
        // triple: (100, 0, 0) reads back as (80, 180, 180).
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near straight up or down, yaw and roll turn about the same axis and only their
        // combination can be recovered. Roll is set to 0 and yaw takes it all: (90, 30, 10) reads
        // back as (90, 20, 0).
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Normalize360(glm::degrees(x)), Normalize360(glm::degrees(y)), Normalize360(glm::degrees(z))};
}

Transform::~Transform() = default;

glm::mat4 Transform::localToWorldMatrix() const {
    // Scale acts first, then rotation, then translation, so the local position is not affected by
    // this object's own scale.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Needs a non-zero scale on every axis up the chain, because a flattened matrix has no inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// A per-axis product that ignores rotation, so it is approximate under uneven scale. With a parent
// scale of (2, 1, 1) and a child turned 90 degrees about Z, the child's X axis is really stretched
// by 1, yet x reads 2.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // A w of 0 drops the translation but keeps rotation and scale, unlike TransformDirection,
    // which only rotates.
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 f = target - position();
    if (glm::length(f) < 1e-6f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    // Looking straight along worldUp makes the cross product vanish, so world Z stands in as the
    // reference for the right axis.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

// Self multiplies on the right, turning about the object's own axes; World multiplies on the left
// of the world rotation, turning about fixed axes.
void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = EulerToQuat(eulerDegrees);
    if (space == Space::Self)
        localRotation_ = glm::normalize(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        localRotation_ = glm::normalize(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Moves and turns by the same rotation: 90 degrees about Y around the origin takes (0, 0, 1)
    // to (1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // The offset is rotated but not scaled, so a delta of 1 moves one world unit even under a
    // scaled parent.
    if (space == Space::Self)
        SetPosition(position() + TransformDirection(delta));
    else
        SetPosition(position() + delta);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Matrix, rotation and root walks end only at a null parent, so a cycle would keep them from
    // ending.
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // no cycles
    // The world pose and active state must be read before the links change, as they derive from
    // the old parent.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    const bool wasActive = gameObject()->activeInHierarchy();

    GameObject* go = gameObject();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        Runtime::Current().DetachRoot(go);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        go->SetSceneInternal(nullptr);
    } else {
        Runtime::Current().AttachRoot(go, nullptr);
    }

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Inverts lossyScale per axis: a world scale of 6 under a parent scale of 2 gives 3. Where
        // the parent's scale is 0, the world value is kept to avoid dividing by zero.
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    OnParentChanged();
    go->RefreshActiveInHierarchy();
    go->PropagateActive(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return Runtime::Current().RootSiblingIndex(gameObject());
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Removed before inserting, so the index counts the remaining siblings: moving A to 1 in A, B,
    // C gives B, A, C. Any index past the end means last, which SetAsLastSibling relies on.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Descends one name per slash and takes the first matching child without backtracking, so a later
// sibling of the same name is not tried. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : cur->children_) {
            if (!c->gameObject()->PendingDestroy() && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// Starts at this transform, so an object counts as a child of itself.
bool Transform::IsChildOf(const Transform* t) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == t) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::DetachChildren() {
    // Copied because each SetParent call erases from children_.
    auto kids = children_;
    for (auto* c : kids) c->SetParent(nullptr, true);
}

// Copies the links along with the pose, but leaves the parent's child list and the children's
// parent pointers unchanged.
void Transform::CopyPoseFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localRotation_ = o.localRotation_;
    localScale_ = o.localScale_;
    parent_ = o.parent_;
    children_ = o.children_;
}

}  // namespace engine
