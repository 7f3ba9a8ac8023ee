// The current dialog's score, read by the buy scene's discount.
#include "engine/core/Runtime.h"
#include "game/messages/ComDialogPopup.h"

int ComDialogPopup::TotalScore = 0;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { ComDialogPopup::TotalScore = 0; });
    return true;
}();
}  // namespace
