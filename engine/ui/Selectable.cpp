/*
 * Tracks the press: pointer down counts only while the widget is interactable, whereas pointer up
 * clears the state unconditionally.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pressed_ = false;
}

}  // namespace engine
