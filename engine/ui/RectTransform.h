#pragma once
// A transform with a rectangle: anchors in the parent's rectangle, a pivot, an anchored position and a
// size delta. The local position stays the single truth for the pose (tweens and SetPosition write it);
// the anchored position is read from it, and when a parent's rectangle changes its children are moved
// so that their anchored positions stay put, as the original engine does.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Device.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const glm::vec3& p);

    // Corners of the rectangle relative to the anchor corners (the original engine's offsets).
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // The rectangle in local space: x, y are the bottom-left corner relative to the pivot.
    Rect rect() const;
    glm::vec2 size() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors at the parent's corners and no offsets: fills the parent.
    void Stretch();

    // The parent as a rect transform (null at a root or under a plain transform).
    RectTransform* parentRect() const;
    // Where the anchors point in the parent's local space, for this pivot.
    glm::vec2 AnchorReference() const;

    // Point tests in this rectangle; `localPoint` is in local space.
    bool Contains(glm::vec2 localPoint) const;

    // Keeps this rectangle's children where their anchors say after a change made behind its back.
    void RefreshChildren();
    // Takes up the anchored position of a rect transform nobody touched yet (done on first use): one
    // at its parent's origin moves onto its anchors, one placed already stays.
    void EnsureSynced() const;

protected:
    void OnParentChanged() override;

private:
    void Relayout(glm::vec2 anchored);
    void InvalidateSizes() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    // The anchor reference the local position was last placed against.
    mutable glm::vec2 appliedRef_{0.0f};
    mutable bool synced_ = false;
    // Every change of a rectangle reaches its children (RefreshChildren), so sizes can be kept.
    mutable glm::vec2 size_{0.0f};
    mutable bool sizeValid_ = false;
};

// Screen <-> rectangle conversions for UI under camera canvases (the camera argument of the original
// engine is implied by the canvas the rectangle lives on).
struct RectTransformUtility {
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screen,
                                                   glm::vec2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screen,
                                                   glm::vec3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screen);
    static glm::vec2 WorldToScreenPoint(const RectTransform* onCanvas, const glm::vec3& world);
};

}  // namespace engine
