#pragma once
// Overrides the layout sizes of its object (priority 1, above the graphics' own), or takes it out of
// its parent's layout altogether. A size below 0 is "not set".

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutIgnorer* AsLayoutIgnorer() override { return this; }

    bool ignoreLayout() const override { return ignore_; }
    void SetIgnoreLayout(bool on) { ignore_ = on; }
    float minWidth() const override { return min_[0]; }
    float minHeight() const override { return min_[1]; }
    float preferredWidth() const override { return preferred_[0]; }
    float preferredHeight() const override { return preferred_[1]; }
    float flexibleWidth() const override { return flexible_[0]; }
    float flexibleHeight() const override { return flexible_[1]; }
    int layoutPriority() const override { return priority_; }
    void SetMinWidth(float v) { min_[0] = v; }
    void SetMinHeight(float v) { min_[1] = v; }
    void SetPreferredWidth(float v) { preferred_[0] = v; }
    void SetPreferredHeight(float v) { preferred_[1] = v; }
    void SetFlexibleWidth(float v) { flexible_[0] = v; }
    void SetFlexibleHeight(float v) { flexible_[1] = v; }
    void SetLayoutPriority(int p) { priority_ = p; }

private:
    bool ignore_ = false;
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
    int priority_ = 1;
};

}  // namespace engine
