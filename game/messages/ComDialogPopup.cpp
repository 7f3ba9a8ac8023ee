#include "game/messages/ComDialogPopup.h"

#include "engine/core/Runtime.h"
#include "game/messages/MessageItem.h"

std::shared_ptr<MessageItem> ComDialogPopup::CurMessage;
PartType ComDialogPopup::RefitType = PartType::None;
std::string ComDialogPopup::RefitId;
int ComDialogPopup::TotalScore = 0;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        ComDialogPopup::CurMessage.reset();
        ComDialogPopup::RefitType = PartType::None;
        ComDialogPopup::RefitId.clear();
        ComDialogPopup::TotalScore = 0;
    });
    return true;
}();
}  // namespace

engine::Routine ComDialogPopup::ProcessFinishTask() {
    CurMessage.reset();
    co_return;
}

engine::Routine ComDialogPopup::CheckDialogFinished(std::function<void(bool)> /*pAc*/) {
    co_await engine::NextFrame();
}
