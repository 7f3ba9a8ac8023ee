#include "game/messages/ComDialogPopup.h"

#include "engine/core/Runtime.h"
#include "game/messages/MessageItem.h"

std::shared_ptr<MessageItem> ComDialogPopup::CurMessage;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { ComDialogPopup::CurMessage.reset(); });
    return true;
}();
}  // namespace

engine::Routine ComDialogPopup::ProcessFinishTask() {
    CurMessage.reset();
    co_return;
}
