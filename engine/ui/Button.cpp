/*
 * Left clicks and calls from code share Press, which raises onClick only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left) Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
