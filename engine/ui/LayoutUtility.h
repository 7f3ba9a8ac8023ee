#pragma once
// Min, preferred and flexible sizes of a rectangle, from the layout elements on its object: the highest
// layout priority that has an opinion wins, and among equals the largest value.

namespace engine {

class RectTransform;
class ILayoutElement;

struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }

    template <class Fn>
    static float GetLayoutProperty(const RectTransform* rect, Fn&& property, float defaultValue);
};

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <class Fn>
float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Fn&& property, float defaultValue) {
    if (!rect) return defaultValue;
    float value = defaultValue;
    int best = -1 << 30;
    for (auto& c : rect->gameObject()->Components()) {
        auto* e = c->AsLayoutElement();
        if (!e || !c->enabled() || c->PendingDestroy()) continue;
        const int priority = e->layoutPriority();
        if (priority < best) continue;
        const float v = property(*e);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace engine
