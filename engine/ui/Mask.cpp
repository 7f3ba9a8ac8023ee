/*
 * Registers a mask with the UI module while it is enabled.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/UiModule.h"

namespace engine {

void Mask::OnEnable() {
    UiModule::Get().AddMask(this);
}
void Mask::OnDisable() {
    UiModule::Get().RemoveMask(this);
}

}  // namespace engine
