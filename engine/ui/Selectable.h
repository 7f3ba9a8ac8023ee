#pragma once
// Base of the interactive widgets: an interactable switch (also governed by the canvas groups above),
// the graphic that shows it, and the pressed state between pointer down and up.

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    // Interactable itself and under interactable canvas groups, on an active object.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
