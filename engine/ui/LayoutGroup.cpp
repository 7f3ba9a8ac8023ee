/*
 * Gives layout groups their shared state and placement arithmetic. A group is registered with the
 * UI module while enabled; the horizontal calculation collects its children, derived classes store
 * totals per axis, and the helpers turn offsets into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

void LayoutGroup::OnEnable() {
    UiModule::Get().AddLayoutController(this);
}
void LayoutGroup::OnDisable() {
    UiModule::Get().RemoveLayoutController(this);
}

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        GameObject* go = t->gameObject();
        if (!rt || !go->activeInHierarchy() || go->PendingDestroy()) continue;
        bool ignore = false;
        // One enabled component that asks to be ignored is enough to leave the child out.
        for (auto& c : go->Components())
            if (auto* ig = c->AsLayoutIgnorer(); ig && c->enabled() && ig->ignoreLayout())
                ignore = true;
        if (!ignore) children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The alignment is read as a cell of a grid three wide: value 5 is column 2, row 1, giving 1.0
    // across and 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform()->size()[axis];
    // With 200 available, 140 required and a left padding of 10, centring starts at 10 + 60 * 0.5
    // = 40. A negative surplus moves the start back, so centred content spills over both ends.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Anchors go first because size and position are measured from them; both axes are re-anchored
    // even though one is placed.
    child->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    glm::vec2 sd = child->sizeDelta();
    sd[axis] = size;
    child->SetSizeDelta(sd);
    glm::vec2 ap = child->anchoredPosition();
    const float pivot = child->pivot()[axis];
    // Vertical positions grow upwards, hence the negation. With pos 10, size 40 and pivot 0.5 the
    // result is 30 across or -30 down.
    ap[axis] = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
    child->SetAnchoredPosition(ap);
}

}  // namespace engine
