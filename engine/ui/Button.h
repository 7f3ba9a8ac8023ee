#pragma once
// A button: raises onClick when a press is released over it, while it is interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks from code (no pointer), subject to interactable.
    void Press();
};

}  // namespace engine
