#pragma once
// The refit part models under "_Refit/": wheel hubs (with the worn wheel "_Refit/Refit_6_000"), the brake,
// engines, exhaust flames and tyres shared by every car, and the covers, wings, decals and front lips of
// each car type, all made from tables of numbers.

#include <string>

#include "engine/core/GameObject.h"

struct CarModelRow;

class RefitTemplates {
public:
    static constexpr const char* BreakPath = "_Refit/CreateRoot_Break";
    static constexpr const char* SharedPath = "_Refit/Refit_{0}_{1:D3}";
    static constexpr const char* TypePath = "_Refit/{0}/Refit_{1}";
    static constexpr const char* NailGroupName = "Car_Nail_Group";
    static constexpr int WheelStyles = 24;
    static constexpr int EngineStyles = 18;
    static constexpr int ExhaustStyles = 8;
    static constexpr int TyreStyles = 8;
    static constexpr int CoverStyles = 8;
    static constexpr int WingStyles = 8;
    static constexpr int DecalStyles = 15;
    static constexpr int LipStyles = 8;

    static void Register();
    // Makes the next of the pictures shared by every model (tyres, rims, decals) ahead of the first
    // model; false once all are made.
    static bool MakeSharedPicture(int index);

    // Wheel style 0 is the worn wheel.
    static engine::GameObject* BuildWheel(int style);
    static engine::GameObject* BuildDecal(const CarModelRow& row, int style);
};
