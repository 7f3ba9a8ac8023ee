/*
 * Scrolls a content rectangle behind a viewport. While a finger drags, OnDrag places the content
 * straight from the finger's position; LateUpdate measures the speed of that movement and, once
 * the drag ends, uses it for inertia or springs the content back. Both rely on CalculateOffset,
 * which tells how far the content must move to cover the viewport again. LateUpdate also reports
 * changes of the normalized position, whatever caused them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Eases an overshoot so that it nears the view size but never reaches it. Pulling 100 too far in a
// view of 200 gives (1 - 1 / 1.275) * 200, about 43, with the sign of the pull.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring: it closes in on the target without swinging and updates the velocity
// for the next call. dt must be above zero, since the overshoot branch divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has reached or passed the target; it is then held there.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Bounds(Rect& view, Rect& bounds) const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return false;
    view = v->rect();
    // Takes the content's corners into the viewport's local space, so scale and rotation are
    // counted; a rotated content gets the upright box around it.
    const glm::mat4 toView = v->worldToLocalMatrix() * c->localToWorldMatrix();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& p : c->GetLocalCorners()) {
        const glm::vec2 q = glm::vec2(toView * glm::vec4(p, 1.0f));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    bounds = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

// Correction needed after moving the content by delta; zero means it fits. With a view of 0 to 100
// and content from -50 to 150, a delta of 70 gives 20 to 220, which leaves a gap of 20 on the
// left, so the offset is -20.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, b;
    if (!Bounds(view, b)) return offset;
    glm::vec2 lo(b.x + delta.x, b.y + delta.y), hi(b.x + b.width + delta.x, b.y + b.height + delta.y);
    // A content smaller than the viewport is kept at the viewport's top/left.
    const bool axes[2] = {horizontal, vertical};
    const float vlo[2] = {view.x, view.y}, vhi[2] = {view.x + view.width, view.y + view.height};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float size = hi[a] - lo[a], vsize = vhi[a] - vlo[a];
        if (size < vsize) {
            // Pinned to the start edge: left for horizontal, top for vertical.
            offset[a] = a == 0 ? vlo[a] - lo[a] : vhi[a] - hi[a];
            continue;
        }
        if (lo[a] > vlo[a])
            offset[a] = vlo[a] - lo[a];
        else if (hi[a] < vhi[a])
            offset[a] = vhi[a] - hi[a];
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 cur = c->anchoredPosition();
    // An axis that is switched off keeps its current value, so callers can pass both.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

// A touch stops a gliding content at once, before it is known whether a drag will follow.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == InputButton::Left) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !c) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), data.position, local)) return;
    pointerStartLocal_ = local;
    contentStart_ = c->anchoredPosition();
    // Set only after the start points are stored, because OnDrag measures from them.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!dragging_ || data.button != InputButton::Left || !isActiveAndEnabled() || !c) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), data.position, local)) return;
    // Measured from the start of the drag rather than added up frame by frame, so rounding and
    // rubber-band easing do not pile up.
    glm::vec2 position = contentStart_ + (local - pointerStartLocal_);
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
    // Brings the content back to the edge. An elastic one is then let out again by the eased
    // amount: pulled 100 too far in a view of 200, it shows about 43.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, b;
        Bounds(view, b);
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    // A frame with no time would divide by zero in the speed measurement below.
    if (dt <= 0) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                // The spring aims at the position where the offset would be zero, starting with
                // the speed left by the drag.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: with a
                // rate of 0.25, half a second leaves half the speed. Below one unit per second it
                // becomes zero, or the glide would fade without ending.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // Inertia may have carried the content past an edge in this step, so it is corrected
        // before being applied.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        const glm::vec2 now = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the measured speed so that one uneven frame does not decide the throw: at
        // dt 0.02 it takes a fifth of the difference. The cap at 1 keeps a long frame from
        // overshooting.
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    // Stored without a drag too, so that the first frame of the next one measures from a recent
    // position.
    prevPosition_ = c->anchoredPosition();
    const glm::vec2 n = normalizedPosition();
    if (n != lastNotified_) {
        lastNotified_ = n;
        onValueChanged.Raise(n);
    }
}

glm::vec2 ScrollRect::normalizedPosition() {
    Rect view, b;
    if (!Bounds(view, b)) return glm::vec2(0.0f);
    glm::vec2 n(0.0f);
    const float span[2] = {b.width - view.width, b.height - view.height};
    const float lo[2] = {b.x, b.y}, vlo[2] = {view.x, view.y};
    // 0 means the left or bottom edges meet, 1 the right or top ones. A view of 0 to 100 over
    // content from -50 to 250 gives 50 / 200 = 0.25. Content that barely exceeds the view, or does
    // not, reads 0, which avoids dividing by almost nothing.
    for (int a = 0; a < 2; ++a) n[a] = span[a] > 0.001f ? (vlo[a] - lo[a]) / span[a] : 0.0f;
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    SetHorizontalNormalizedPosition(n.x);
    SetVerticalNormalizedPosition(n.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    Rect view, b;
    RectTransform* c = content.Get();
    if (!Bounds(view, b) || !c) return;
    const float span = b.width - view.width;
    // Where the content's left edge should lie: for 0.25 with a span of 200 and a view starting at
    // 0, that is -50. The anchored position then moves by the difference from the present edge.
    const float target = view.x - v * std::max(span, 0.0f);
    glm::vec2 p = c->anchoredPosition();
    p.x += target - b.x;
    c->SetAnchoredPosition(p);
    // Otherwise leftover inertia would carry the content away from the place just set.
    velocity_.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    Rect view, b;
    RectTransform* c = content.Get();
    if (!Bounds(view, b) || !c) return;
    const float span = b.height - view.height;
    // Counted from the bottom edge, so 1 shows the top of a content taller than the view.
    const float target = view.y - v * std::max(span, 0.0f);
    glm::vec2 p = c->anchoredPosition();
    p.y += target - b.y;
    c->SetAnchoredPosition(p);
    velocity_.y = 0;
}

}  // namespace engine
