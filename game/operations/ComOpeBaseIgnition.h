#pragma once
// Engine start: the camera turns to the overview and the engine-start popup opens; whatever closes the
// popup completes the operation.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/operations/ComOpeBase.h"

class MiniGameEngineStartPopup;

class ComOpeBaseIgnition : public ComOpeBase {
public:
    engine::Ref<MiniGameEngineStartPopup> EnginePop;

    void InitAssets() override;
    void ShowTool() override;
    void HideTool() override {}
    void ProcessDestroy() override;
    void ProcessFinished() override;

    static void RegisterTemplate();

private:
    engine::Routine StartMiniGame();
};
