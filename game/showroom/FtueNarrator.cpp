#include "game/showroom/FtueNarrator.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/framework/JubDialogManager.h"

namespace {
bool IsStandIn(const engine::GameObject* go) {
    return go && (go->name() == JubDialogManager::PrefabIsNull || go->name() == JubDialogManager::PathIsNull);
}
}  // namespace

void FtueNarrator::Open(const std::string& place, const std::string& line) {
    popup_.Reset(JubDialogManager::CreateNewDialog(PrefabPath));
    if (IsStandIn(popup_.Get())) engine::Log("FtueNarrator: 没有旁白弹窗 " + place + " " + line);
}

engine::Routine FtueNarrator::WaitHold() {
    co_await engine::Until([this] { return !popup_ || IsStandIn(popup_.Get()); });
}

engine::Routine FtueNarrator::HandTip(glm::vec3, glm::vec3, float) {
    co_await engine::Until([this] { return !popup_ || IsStandIn(popup_.Get()); });
}

void FtueNarrator::Release() {
    if (IsStandIn(popup_.Get())) engine::Destroy(popup_.Get());
}

engine::Routine FtueNarrator::WaitGone() {
    Release();
    co_await engine::Until([this] { return !popup_; });
}
