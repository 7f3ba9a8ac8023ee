#pragma once
// Engine oil: unscrew the filler cap with three counter-clockwise circles, pour until the level rests in
// the green band, screw the cap back with three clockwise circles.

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/operations/ComOpeBasePour.h"
#include "game/operations/OpeRingTurn.h"

class GameOpeUiHandler;

class ComOpeBaseAddOil : public ComOpeBasePour {
public:
    static constexpr const char* TwistSound = "_Sounds/twist";
    static constexpr const char* AnchorName = "OilAnchor";
    static constexpr const char* CapNamePart = "_Cover_";

    float CoverMaxAngle = 1080;
    engine::Ref<engine::Transform> OilCoverTrans;
    glm::vec3 OilCoverPos{0.0f};
    float CoverY = 0.03f;
    engine::Ref<GameOpeUiHandler> OpeUiHandler;
    float DragRotateAngle = 0;

    void InitAssets() override;
    void ShowTool() override;
    void HideTool() override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void OnDestroy() override;

    // Turns done in the current turning step (0 to 3) and whether they go counter-clockwise.
    float TurnsDone() const { return DragRotateAngle / 360.0f; }
    bool TurningCcw() const { return CurStep == 0; }
    bool Turning() const { return CurStep == 0 || CurStep == 4; }

    static void RegisterTemplate();

protected:
    int PourStep() const override { return 2; }
    void ProcessOilFinish() override;

    // What the antifreeze does differently.
    virtual bool FindCapAndAnchor();
    virtual float CapRise() const { return CoverY; }
    virtual float CapAsideX() const { return 1.0f; }
    virtual float RearPourExtraX() const { return 0.01f; }
    virtual float LeaveX() const { return 0.5f; }
    // The cap is screwed back on.
    virtual void ProcessMiniGameSuccess();
    // Sets up the cap, ring and camera; false (with m_Missing) when the car lacks them.
    bool SetUpCap();

    std::string m_Missing;
    engine::Ref<engine::GameObject> m_Anchor;

private:
    void UnscrewDone();
    OpeRingTurn m_Turn;
};
