#pragma once
// Serves "_OpeTool/Ope_Tool_{0}" for the operation types whose mini-game is not built yet. It keeps the
// tool contract exactly: its camera approach (the engine-bay approach and leave for the engine-bay
// types), OpeToolShowedAc, then one button named after the operation; a tap shows the finished tip and
// raises OpeToolFinishedAc, and after the leave SwitchNextOpeAc, before the tool destroys itself.

#include "engine/core/Object.h"
#include "game/operations/ComOpeBase.h"

namespace engine {
class GameObject;
}

class ComOpeBaseStandIn : public ComOpeBase {
public:
    static constexpr const char* FinishBtnName = "StandInFinishBtn";
    // Seconds between the tap and the end of a tool outside the engine bay.
    static constexpr float LeaveDelay = 0.3f;

    engine::Ref<engine::GameObject> FinishBtn;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessFinished() override;
    void ClickFinishBtn();
    void OnDestroy() override;

    // A stand-in template for every tool type that has no template yet.
    static void RegisterTemplates();

private:
    void Prepare();
    void Leave();
    bool m_Done = false;
};
