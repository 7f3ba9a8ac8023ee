/*
 * Works out a rectangle's size and place from its anchors, pivot and size delta, and moves its
 * children along when it changes. Most setters read the anchored position, change a field and call
 * Relayout, which takes a new anchor reference, writes the local position and goes down the tree
 * through RefreshChildren. appliedRef_ links the two kinds of position: local position minus
 * appliedRef_ is the anchored position. The functions at the end convert between screen, world and
 * local points by way of the root canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

glm::vec2 RectTransform::size() const {
    if (sizeValid_) return size_;
    const RectTransform* p = parentRect();
    const glm::vec2 ps = p ? p->size() : glm::vec2(0.0f);
    size_ = ps * (anchorMax_ - anchorMin_) + sizeDelta_;
    sizeValid_ = true;
    return size_;
}

// Stops at a child that is a plain transform: a rectangle below one has no rect parent, so its
// size does not depend on this one.
void RectTransform::InvalidateSizes() const {
    sizeValid_ = false;
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<const RectTransform*>(c)) rc->InvalidateSizes();
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return glm::vec2(0.0f);
    const Rect pr = p->rect();
    // The pivot picks a point between the anchors. For a parent spanning -100 to 100, anchors 0 to
    // 1 and a pivot of 0.25 give -100 + 200 * 0.25 = -50.
    const glm::vec2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return glm::vec2(pr.x + pr.width * a.x, pr.y + pr.height * a.y);
}

// A rect transform added to an object that sits at its parent's origin starts on its anchors (anchored
// position 0, like a new one in the original engine); one that was placed already keeps its place.
void RectTransform::EnsureSynced() const {
    if (synced_) return;
    // Set before the work, so a nested call returns at once.
    synced_ = true;
    // This object may just have become a rect transform under which rect children already wait.
    InvalidateSizes();
    appliedRef_ = AnchorReference();
    const glm::vec3 lp = localPosition();
    if (lp.x == 0.0f && lp.y == 0.0f)
        const_cast<RectTransform*>(this)->SetLocalPosition({appliedRef_.x, appliedRef_.y, lp.z});
}

glm::vec2 RectTransform::anchoredPosition() const {
    EnsureSynced();
    return glm::vec2(localPosition()) - appliedRef_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    EnsureSynced();
    glm::vec3 lp = localPosition();
    lp.x = appliedRef_.x + p.x;
    lp.y = appliedRef_.y + p.y;
    SetLocalPosition(lp);
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    const glm::vec2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& p) {
    SetAnchoredPosition(glm::vec2(p));
    glm::vec3 lp = localPosition();
    lp.z = p.z;
    SetLocalPosition(lp);
}

// Places the rectangle at the given anchored position under its current anchors, pivot and size.
// Callers must read that position before changing those fields, because the first read may still
// have to sync against the old ones.
void RectTransform::Relayout(glm::vec2 anchored) {
    sizeValid_ = false;
    appliedRef_ = AnchorReference();
    glm::vec3 lp = localPosition();
    lp.x = appliedRef_.x + anchored.x;
    lp.y = appliedRef_.y + anchored.y;
    SetLocalPosition(lp);
    // Last, because the children's references and sizes are computed from this rectangle's new
    // one.
    RefreshChildren();
}

void RectTransform::RefreshChildren() {
    for (Transform* c : children()) {
        auto* rc = dynamic_cast<RectTransform*>(c);
        if (!rc) continue;
        rc->sizeValid_ = false;
        if (!rc->synced_) {
            rc->EnsureSynced();
            rc->RefreshChildren();
            continue;
        }
        // appliedRef_ still dates from before the parent changed, so this is the anchored position
        // to keep. If a parent with a centred pivot grows from 200 to 300 wide, a child anchored
        // to its right edge at local x 90 has 90 - 100 = -10 and moves to 150 - 10 = 140.
        const glm::vec2 a = glm::vec2(rc->localPosition()) - rc->appliedRef_;
        rc->Relayout(a);
    }
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Taken under the old anchors; Relayout then puts the same offset on the new ones, so the
    // rectangle can move within its parent.
    const glm::vec2 a = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout(a);
}

void RectTransform::SetPivot(glm::vec2 v) {
    if (v == pivot_) return;
    const glm::vec2 a = anchoredPosition();
    pivot_ = v;
    Relayout(a);
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    const glm::vec2 a = anchoredPosition();
    sizeDelta_ = v;
    Relayout(a);
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one alone. With pivot 0.5, delta 100 and
// position 0, going from -50 to -30 is an offset of 20: the position becomes 10 and the delta 80,
// so offsetMax stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMin();
    const glm::vec2 a = anchoredPosition() + offset * (glm::vec2(1.0f) - pivot_);
    sizeDelta_ -= offset;
    Relayout(a);
}

// The mirror of SetOffsetMin: the size grows by the offset and the position moves by the pivot's
// share, which holds the lower-left corner still.
void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMax();
    const glm::vec2 a = anchoredPosition() + offset * pivot_;
    sizeDelta_ += offset;
    Relayout(a);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.x, r.y, 0), glm::vec3(r.x, r.y + r.height, 0),
            glm::vec3(r.x + r.width, r.y + r.height, 0), glm::vec3(r.x + r.width, r.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    // The first sync may move the transform, so it has to come before the matrix is read.
    EnsureSynced();
    const glm::mat4 m = localToWorldMatrix();
    for (auto& p : c) p = glm::vec3(m * glm::vec4(p, 1.0f));
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    const int i = static_cast<int>(axis);
    const RectTransform* p = parentRect();
    const float parentSize = p ? p->size()[i] : 0.0f;
    glm::vec2 d = sizeDelta_;
    // Solves the formula in size() for the delta. To be 150 wide when stretched over a parent of
    // 200, the delta is 150 - 200 = -50.
    d[i] = s - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float s) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    glm::vec2 amin = anchorMin_, amax = anchorMax_;
    amin[axis] = anchor;
    amax[axis] = anchor;
    const glm::vec2 a0 = anchoredPosition();
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_[axis] = s;
    glm::vec2 a = a0;
    // Distance from the edge to the pivot, negative when measured from the top or right. For the
    // right edge with inset 10, size 100 and pivot 0.5 it is -10 - 50 = -60, which leaves the
    // right side 10 inside the parent.
    a[axis] = end ? -inset - s * (1.0f - pivot_[axis]) : inset + s * pivot_[axis];
    Relayout(a);
}

void RectTransform::Stretch() {
    // Syncs first, or a later first use could run the origin check on the position written here.
    EnsureSynced();
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    sizeDelta_ = glm::vec2(0.0f);
    Relayout(glm::vec2(0.0f));
}

bool RectTransform::Contains(glm::vec2 p) const {
    const Rect r = rect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// A template's root keeps its anchored position when Instantiate puts it under a parent; any other
// re-parenting keeps the pose the transform decided (world or local) and reads the anchors from it.
void RectTransform::OnParentChanged() {
    InvalidateSizes();
    // There is no anchored position to carry over yet, so this sync takes the new parent as its
    // starting point.
    if (!synced_) {
        EnsureSynced();
        RefreshChildren();
        return;
    }
    const bool building = Runtime::HasCurrent() && Runtime::Current().Building();
    // appliedRef_ still belongs to the old parent here, so this is the anchored position held
    // under it.
    const glm::vec2 a = glm::vec2(localPosition()) - appliedRef_;
    if (building) {
        Relayout(a);
    } else {
        // The local position stays as it is; only the reference changes, so anchoredPosition()
        // reads differently from now on.
        appliedRef_ = AnchorReference();
        RefreshChildren();
    }
}

// ---- Screen conversions ----

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screen,
                                                              glm::vec3& world) {
    if (!rect) return false;
    Canvas* canvas = Canvas::RootCanvasOf(rect->gameObject());
    if (!canvas) return false;
    // The point is taken on the canvas plane (z 0 in canvas space), not on the rectangle's own
    // plane.
    const glm::vec2 c = canvas->ScreenToCanvas(screen);
    world = canvas->transform()->TransformPoint(glm::vec3(c, 0.0f));
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screen,
                                                              glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    local = glm::vec2(rect->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screen) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect->Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const RectTransform* onCanvas, const glm::vec3& world) {
    Canvas* canvas = onCanvas ? Canvas::RootCanvasOf(onCanvas->gameObject()) : nullptr;
    // Without a canvas there is nothing to project through, so the world x and y are returned as
    // they are.
    if (!canvas) return glm::vec2(world);
    const glm::vec3 c = canvas->transform()->InverseTransformPoint(world);
    return canvas->CanvasToScreen(glm::vec2(c));
}

}  // namespace engine
