/*
 * Holds an on/off state, mirrors it on a graphic and lets a group switch the rest off when one of
 * its toggles goes on. Clicks and both setters end in Set, which calls the group's NotifyToggleOn;
 * that calls SetIsOn(false) on the others and so re-enters Set for them. isOn_ starts true, so a
 * toggle not yet switched off turns the others off when it joins a group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (auto* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (auto* old = group_.Get()) old->UnregisterToggle(this);
    group_.Reset(g);
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.Get();
    // The last toggle of a group that allows no switch-off stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff && notify) {
        bool another = false;
        for (Toggle* t : g->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    if (on == isOn_) return;
    // Must come before NotifyToggleOn: the toggle being turned off looks for another active one
    // and may go off because it finds this one.
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.Get()) gr->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [t](const Ref<Toggle>& r) { return !r || r.Get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Goes through SetIsOn, so the others raise onValueChanged even if `on` was set without
    // notify.
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t != on && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    // Lifted during the loop, or Set would keep the last active toggle on.
    const bool old = allowSwitchOff;
    allowSwitchOff = true;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get()) t->SetIsOn(false);
    allowSwitchOff = old;
}

}  // namespace engine
