#pragma once
// Washer fluid: the tank's flap opens by itself, the player pours until the level rests in the green band,
// and the flap closes by itself. A second touch during the after-flow keeps the reserve going.

#include <string>

#include "game/operations/ComOpeBasePour.h"

class ComOpeBaseGlassWater : public ComOpeBasePour {
public:
    static constexpr float FlapOpenX = -85;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessFinished() override;
    void OnDestroy() override;

    static void RegisterTemplate();

protected:
    int PourStep() const override { return 0; }
    bool ResetPowerOnPress() const override { return false; }
    void ProcessOilFinish() override;

private:
    engine::Ref<engine::Transform> m_Flap;
    std::string m_Missing;
};
