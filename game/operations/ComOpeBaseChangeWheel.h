#pragma once
// Wheel change: a held finger runs the drill, which screws each nut out in turn (the nut drops away); the
// old wheel slides off, the car's installed wheel slides on and the drill drives its nuts in.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/operations/ComOpeBase.h"

class GameProgressBar;

class ComOpeBaseChangeWheel : public ComOpeBase {
public:
    static constexpr const char* DrillSound = "_Sounds/drill";
    static constexpr const char* NailGroupPart = "Car_Nail_";
    static constexpr const char* FtueFinishEvent = "F_Message_01_Repair_changewheel_finish";
    static constexpr int FtueStep = 30002;

    engine::Ref<engine::Transform> WheelRoot;
    std::vector<engine::Ref<engine::Transform>> NailModels;
    engine::Ref<engine::Transform> CameraExTrans;
    engine::Ref<GameProgressBar> CurProgressBar;
    float CurPercent = 0;
    float NailDis = 0.1f;
    float WorkSpeed = 2;
    float InDis = 0.08f;
    int CurNailIndex = 0;
    glm::vec3 RecordNailPos{0.0f};
    glm::vec3 RecordMovePos{0.0f};
    bool m_Played = false;
    bool EnablePress = false;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void ProcessFinished() override;
    void StartHandTipMotion() override;
    void Update() override;
    void OnDestroy() override;

    // Nuts come out in step 0 and go in in step 2.
    bool Unscrewing() const { return CurStep <= 0; }

    static void RegisterTemplate();

private:
    void FindNails();
    void InitNailPos(int pIndex);
    void DropNail(engine::Transform* pNail);
    void Drill(float pDt, bool pOut);
    void NutOut();
    void NutIn();
    void SwapWheel();
    void MoveDrill(const glm::vec3& pTo, float pTime, std::function<void()> pThen);
    std::string NewWheelPath() const;

    std::string m_Missing;
};
