#pragma once
// The pouring scheme of the oil, antifreeze and washer-fluid tools: a hold tilts the bottle and, once the
// stream flows, fills an after-flow reserve; while the reserve lasts the level climbs the gauge, so the
// player lets go early. A level at rest inside the green band ends the fill, one at or past its top (or
// the full gauge) fails it: the toast, the bottle withdrawn, the gauge emptied and a new pour.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/operations/ComOpeBase.h"

namespace engine {
class CanvasGroup;
class Material;
class Transform;
}  // namespace engine

class ComOpeBasePour : public ComOpeBase {
public:
    static constexpr const char* PourSound = "_Sounds/daoyou";
    static constexpr const char* LoseToast = "txt_ope_failed_retry";
    static constexpr const char* DissolveAmount = "_DissolveAmount";
    static constexpr const char* DissolveGuide = "_DissolveGuide";
    static constexpr const char* BumpMap = "_BumpMap";

    engine::Ref<engine::Transform> BottolTrans;
    engine::Ref<engine::Transform> OilTrans;
    float CurPercent = 0;
    engine::Ref<engine::Transform> OilExTrans;
    engine::Ref<engine::Transform> CameraExTrans;
    int CurBottolState = 0;
    int CurOilState = 0;
    std::shared_ptr<engine::Material> OilMat;
    engine::Ref<engine::CanvasGroup> MiniGameCanvas;
    engine::Ref<engine::Transform> MoveLine;
    glm::vec2 GreenVec{375.0f, 525.0f};
    float LineLength = 600;
    float CollectPower = 0;
    float OilDelaySpeed = 1.66f;
    bool EnablePress = false;

    void InitAssets() override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void StartHandTipMotion() override;
    void Update() override;
    void OnDestroy() override;

    // The marker's place on the gauge, in gauge units.
    float LevelUnits() const;

    // Parts every pouring template has: the bottle under the moving part with its stream, and the gauge.
    static void BuildPourParts(engine::GameObject* pRoot, ComOpeBasePour* pTool);

protected:
    // The step in which the bottle pours.
    virtual int PourStep() const = 0;
    // Whether a touch down starts a new reserve (the washer fluid keeps it).
    virtual bool ResetPowerOnPress() const { return true; }
    virtual void ProcessOilFinish() = 0;

    void UpdateLevel(float pDt);
    void UpdateStream(float pDt);
    void ProcessLose();
    // The bottle turns back upright in pTime; pThen runs after.
    void TurnBottleUpright(float pTime, std::function<void()> pThen);
    // The bottle slides in from local x pFromX to its pouring place at the anchor; pThen runs after.
    void SlideBottleIn(float pFromX, float pExtraX, std::function<void()> pThen);
    void SetGaugeAlpha(float pAlpha);

    float OldMoveX = 0;
};
