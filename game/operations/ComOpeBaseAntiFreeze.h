#pragma once
// Antifreeze: the engine oil's four phases on the coolant tank, with its own cap and pour point.

#include "game/operations/ComOpeBaseAddOil.h"

class ComOpeBaseAntiFreeze : public ComOpeBaseAddOil {
public:
    float CoverAddY = 0.01f;
    // Kept with the cap's fields; nothing reads it.
    float CoverUpSpeed = 0.01f;

    void ProcessFinished() override;

    static void RegisterTemplate();

protected:
    bool FindCapAndAnchor() override;
    float CapRise() const override { return CoverAddY; }
    float CapAsideX() const override { return 0.6f; }
    float RearPourExtraX() const override { return 0.0f; }
    float LeaveX() const override { return 0.4f; }
    void ProcessMiniGameSuccess() override;
};
