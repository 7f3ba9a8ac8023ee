/*
 * Registers as a layout controller while enabled, and sets its own rectangle, one axis per layout
 * pass, from its minimum or preferred layout size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    UiModule::Get().AddLayoutController(this);
}
void ContentSizeFitter::OnDisable() {
    UiModule::Get().RemoveLayoutController(this);
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis returns before any resize, so width can stay as set while height
    // follows the content.
    if (!rt || mode == FitMode::Unconstrained) return;
    const float s = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                             : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  s);
}

}  // namespace engine
