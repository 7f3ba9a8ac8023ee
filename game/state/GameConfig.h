#pragma once
// The tuning asset "GameConfig": camera, tool and generation constants the designers set. The shipped
// asset's values replace the defaults below; a value it lacks keeps its default.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Resources.h"
#include "engine/render/Gradient.h"
#include "game/state/OpeType.h"

class GameConfig : public engine::Asset {
public:
    static constexpr const char* ResourcePath = "GameConfig";

    // Set by the main controller at start; the repair room scales its fields of view by it.
    static float ScreenRatio;

    // Loads the asset on first use (and again once it is gone). Never null: without a usable asset the
    // defaults serve, with an error line.
    static GameConfig* Instance();
    void InitForRunning() {}

    int MaxLevel = 1;
    int UiDragThresholdMin = 1;
    int UiDragThresholdMax = 10;
    float RepairCamRotateSpeed = 100;
    float HoodOpenTime = 0.3f;
    float RustDis = 0.01f;
    float SprayDis = 0.15f;
    float ToolRotateCarHalfEdge = 384;
    glm::vec2 ToolRotateXLimitVec{-180, 180};
    glm::vec2 ToolRotateYLimitVec{-180, 180};
    float ToolRotateCarSpeed = 90;
    engine::AnimationCurve ToolRotateCarCurve;
    std::vector<int> CarRustTypes{1, 2, 3, 4, 5};
    std::vector<int> CarDirtyTypes{1, 2, 3, 4, 5};
    float RentEventProbability = 0.5f;
    engine::AnimationCurve DragCamCurve;
    float DragCamMax = 20;
    // The battery colour by charge.
    engine::Gradient ElectricColorCurve;
    bool EditorDialogDebugEnable = false;
    std::string EditorDialogCar;
    std::vector<OpeType> EditorDialogOpes;

    // Fills the fields named in `json` (an object); false when the text is not such an object.
    bool ReadJson(const std::string& json);

private:
    // The asset's loader and the reset of a restarted app, registered once per process.
    static const bool registered_;
    static std::shared_ptr<GameConfig> m_Instance;
};
