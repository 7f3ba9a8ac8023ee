/*
 * Declares a hierarchy node that stores only its pose relative to its parent and derives the world
 * pose when asked. Local setters write the fields directly, while world setters first convert
 * through the parent chain, so moving a parent carries its children along without touching them.
 * Derived classes can react to a new parent through a protected hook.
 */
#pragma once
// Position, rotation and scale in a parent chain. Y up, +Z forward, +X right (left-handed);
// Euler angles are degrees applied Z, then X, then Y, and read back in 0..360.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

// Inverse of QuatToEuler as a rotation, though the angles read back may be a different triple for
// the same orientation.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);  // each angle in [0, 360)

class Transform : public Component {
public:
    ~Transform() override;

    // Local pose.
    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    const glm::quat& localRotation() const { return localRotation_; }
    // Normalized on entry because the rotation products and inverses expect unit length.
    void SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
    glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& e) { localRotation_ = EulerToQuat(e); }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }

    // World pose.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const glm::vec3& e) { SetRotation(EulerToQuat(e)); }
    glm::vec3 lossyScale() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    // The three axes come from rotation alone, so they keep unit length whatever the scale.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    // Undoes rotation only; use InverseTransformVector when the scale must be removed too.
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
    glm::vec3 TransformVector(const glm::vec3& v) const;
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void Translate(const glm::vec3& delta, Space space = Space::Self);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // With worldPositionStays false the local values are kept, so the object usually jumps to the
    // same offset under its new parent. A parent that is this object or one of its descendants is
    // ignored.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range on a bad index; a negative one turns into a huge size_t and is
    // caught as well.
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    // A live reference: reparenting a child while iterating changes this vector, so copy it first.
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    // Has no effect on an object without a parent.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* t) const;
    Transform* root();
    void DetachChildren();

protected:
    // Called after the parent changed so a rect transform can refresh its layout.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Runtime;
    void CopyPoseFrom(const Transform& other);

    glm::vec3 localPosition_{0.0f};
    // The w component comes first, so this is the identity rotation.
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // Links are plain pointers; destroying a Transform deletes neither its parent nor its
    // children.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
