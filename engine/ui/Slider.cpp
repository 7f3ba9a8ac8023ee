/*
 * Keeps a value inside its range and mirrors it in the anchors of two rectangles. Pointer input
 * becomes a 0 to 1 fraction along the slider's axis and then a value. Input and public setters
 * alike end in Set, which clamps, stores, moves the rectangles and only then raises the event, so
 * listeners see the finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    // std::clamp needs its low bound first, so the bounds are sorted and a range may run
    // downwards.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value: widening 0..10 to 0..20 keeps 5 but moves the handle from
    // 0.5 to 0.25.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as 0.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}
void Slider::SetNormalizedValue(float n) {
    SetValue(min_ + (max_ - min_) * n);
}

void Slider::UpdateVisuals() {
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float n = normalizedValue();
    if (RectTransform* f = fillRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        if (reverse)
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        f->SetAnchors(lo, hi);
    }
    if (RectTransform* h = handleRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        lo[axis] = hi[axis] = reverse ? 1.0f - n : n;
        h->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so measuring there keeps the handle under
    // the pointer.
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    glm::vec2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, local))
        return;
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const Rect r = area->rect();
    const float lo = axis == 0 ? r.x : r.y, len = axis == 0 ? r.width : r.height;
    if (len <= 0) return;
    // With lo -100 and len 200, a local 50 gives 0.75, or 0.25 when reversed; presses beyond the
    // ends stick to them.
    float n = std::clamp((local[axis] - lo) / len, 0.0f, 1.0f);
    if (reverse) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

}  // namespace engine
