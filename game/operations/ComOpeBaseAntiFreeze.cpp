/*
 * Adapts the oil operation to antifreeze by replacing how the cap and pouring point are found and
 * how the operation ends. Turning, pouring and the animations between them are inherited, so
 * CurStep keeps its meaning.
 */
#include "game/operations/ComOpeBaseAntiFreeze.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/operations/GameOpeUiHandler.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/OpeData.h"

bool ComOpeBaseAntiFreeze::FindCapAndAnchor() {
    GameOpeEngineHandler* bay = CurCarHandler ? CurCarHandler->EngineHandler.Get() : nullptr;
    if (!bay || !bay->AntiFreezeCover || !bay->AntiFreezePos) return false;
    OilCoverTrans = bay->AntiFreezeCover;
    // The bay owns this node. m_Anchor stays empty, so the inherited OnDestroy does not remove it.
    OilExTrans = bay->AntiFreezePos;
    return true;
}

void ComOpeBaseAntiFreeze::ProcessMiniGameSuccess() {
    EnablePress = false;
    CurStep = 5;
    if (OpeUiHandler) OpeUiHandler->gameObject()->SetActive(false);
    ShowFinishedEffect();
    ProcessFinished();
}

void ComOpeBaseAntiFreeze::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    // Waits only when the next operation is another unfinished one in the engine bay; otherwise
    // leaving starts at once.
    LeaveEngineBay(NextIsUnfinishedEngineBay() ? EngineBayLeaveDelay : 0.0f);
}

void ComOpeBaseAntiFreeze::RegisterTemplate() {
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::AntiFreeze));
    engine::Resources::RegisterTemplate(path, [] {
        auto* root = engine::GameObject::Create("Ope_Tool_AntiFreeze");
        auto* tool = root->AddComponent<ComOpeBaseAntiFreeze>();
        BuildPourParts(root, tool);
        return root;
    });
}
