#pragma once
// The engine-start dashboard: while its button is held the rev needle climbs from rest towards full revs,
// the dashboard shakes with the engine's strength, a continuous haptic and the engine sound follow it and
// the check list of the car's engine-bay operations lights up one item per half second. A release inside
// the success band starts the engine and closes the popup; holding past the band fails.
//
// Variants chosen in the template: a check display (no button, one sweep of the needle, warnings, closes by
// itself) and an automatic success (holding until every item is lit starts the engine).

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/OpeType.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Image;
class Transform;
}  // namespace engine

class MiniGameEngineStartPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/MiniGameEngineStartPopup";
    static constexpr const char* ItemPrefabPath = "_Popup/MiniGameEngineCheckItem";
    static constexpr const char* IconPath = "_ope_check/ico_{0}_{1}";
    static constexpr const char* StartBtnName = "BtnEngineStart";
    static constexpr const char* LoseToast = "txt_ope_failed_retry";

    bool IsCheck = false;
    engine::Ref<engine::Transform> DashboardTrans;
    engine::Ref<engine::GameObject> EngineBtn;
    engine::Ref<engine::Transform> PointerTrans;
    glm::vec2 PointEulrZ{30.0f, -40.0f};
    float CurEulrZ = 0;
    float EulrAddSpeed = 10;
    float EulrSubSpeed = 10;
    glm::vec2 PointSuccessZ{0.0f, -20.0f};
    bool Success = false;
    float StartShakeEulr = 0;
    float StrengthAddSpeed = 1;
    float StrengthSubSpeed = 1;
    float CurStrength = 0;
    glm::vec2 ShakeVecX{-6.0f, 6.0f}, ShakeVecY{-4.0f, 4.0f};
    float ShakeDuration = 0.1f;
    engine::Ref<engine::Camera> MainCam;
    engine::Ref<engine::Transform> CheckItemRoot;
    std::vector<OpeType> CheckOpeTypes;
    std::map<OpeType, engine::Ref<engine::Image>> CheckImageDic;
    int CurCheckIndex = 0;
    float CheckTimer = 0;
    float CheckDuration = 0.5f;
    float DelaySuccessTime = 0.5f;
    engine::Ref<engine::GameObject> HandTip;
    bool EnablePress = false;
    float MinimumKnobValue = 0.1f;
    float MaximumPowerDuration = 10;
    float ChargingSpeed = 2;
    float CarSpeed = 0;
    float Power = 0;
    float LerpSpeed = 3;
    engine::Ref<engine::AudioSource> CarEngineAudioSource;
    bool _carStarted = false;
    float _carStartedAt = 0;

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;
    virtual void HandlePower();
    void Update() override;

    bool AutoFinish() const { return m_AutoFinish; }
    void SetAutoFinish(bool pOn) { m_AutoFinish = pOn; }
    // The icon state of a check item: -1 warning, 0 normal, 1 good.
    int IconState(OpeType pType) const;
    // The six engine-bay types in their list order.
    static const std::vector<OpeType>& AllCheckTypes();

    static void RegisterTemplates();

private:
    void OnUiBtnPress(const std::string& pName, bool pPress);
    void SetIconByType(OpeType pType, int pIndex);
    void SetHandTipEnable(bool pEnable);
    void ProcessLose();
    void StartEngine(float pDelay);
    void AdvanceCheckList();
    engine::Routine ShowCheckEffect();
    void Listen(bool pOn);

    bool m_AutoFinish = false;
    float ShakeTime = 0;
    glm::vec3 RecordCamPos{0.0f};
    bool m_IsLose = false;
    bool m_Listening = false;
    std::map<OpeType, int> m_IconStates;
};
