#pragma once
// The dealership lot's manager: the camera the player pans and pinches and that glides home, the taps on
// ports and buildings, the per-frame loop that counts the sell ports down, the automatic popup queue, the
// level-up check with its story messages, the offline-earnings check, the showroom-earnings bubble and the
// sell tips. The queue, the level-up and offline checks, the ports and the sell event are static and are
// used from other scenes too.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventData.h"
#include "game/frame/framework/JubPopQue.h"
#include "game/lot/CarSellPort.h"
// CamMoveType, shared with the buy scene.
#include "game/market/GameBuySceneManager.h"

namespace engine {
class Camera;
class DragCamera;
class GameObject;
class Transform;
}  // namespace engine
class CarData;
class ComCarRefitPortStateUI;
class GameBdTag;
class GameCarPortBdTag;

// What the lot's tap routing needs of a touch: where it went down and where it was last seen.
struct LotFinger {
    glm::vec2 StartScreenPosition{0.0f};
    glm::vec2 LastScreenPosition{0.0f};
};

class GameCarsSellManager : public engine::Component {
public:
    static constexpr const char* LevelUpgradePopupPath = "_Popup/GameCurLevelUpgradePopup";
    static constexpr const char* OfflinePopupPath = "_Popup/GameOfflinePopup";
    static constexpr const char* PopCurLevelKey = "GamePopCurLevelKey";
    static constexpr const char* LevelUpEvent = "Levelup_{0}";
    static constexpr const char* SellEvent = "kestra_game_sell";
    static constexpr const char* ClickSound = "_Sounds/click_001";
    static constexpr const char* HandTipPath = "ComHandTip";
    static constexpr int LevelUpOrder = 100;
    // The player must have been away this long before the offline earnings show.
    static constexpr double OfflineRewardMinutes = 5;
    static constexpr float CamHomeDelay = 5;
    static constexpr float SellTipInterval = 60;
    static constexpr float SellTipRetry = 5;
    static constexpr float TapTolerance = 3;
    static constexpr float RayLength = 500;
    static constexpr int PortCount = 6;
    // One orthographic unit of zoom per this many pixels of finger spread.
    static constexpr float PinchPixelsPerUnit = 20;
    static constexpr const char* BubbleLayerName = "LotPortBubbles";

    // ---- Statics (outlive the scene) ----
    static engine::Ref<GameCarsSellManager> Instance;
    static engine::Event<> SellCarTipsAc;
    static engine::Event<> CurHandTipAc;
    static engine::Event<int> UpdateSellCarPortAc;
    static int SelectedPortIndex;
    static float HandTipTimer;
    static std::vector<std::shared_ptr<JubPopQue>> m_PopQue;
    static bool m_DailyPopShowed;
    // Whether the market button plays its attention animation.
    static bool MarketBtnAnimOn;

    static void AddPop(std::shared_ptr<JubPopQue> pPop);
    static void CurGamePopup();
    // The last popularity level whose level-up was shown; 1 when none was stored.
    static int CurLevel();
    static void SetCurLevel(int value);
    static void OfflineReward();
    static void SendEventForSellCar(int index, int state);
    // The six ports, built from the parking-space sheet on first use.
    static std::map<int, CarSellPort>& AllCarSellPortDic();
    static void SetSellCarDate(const std::string& key, std::shared_ptr<CarData> carData);
    // The story message a level brings, or "".
    static std::string StoryMessageForLevel(int level);
    static void SetMarketButtonAnim(bool on);

    // ---- Scene references ----
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::DragCamera> m_DragCamera;
    std::vector<engine::Ref<GameCarPortBdTag>> gameCarPortBdTags;
    // The showroom-earnings bubble; no code shows it.
    engine::Ref<ComCarRefitPortStateUI> portStateUI;
    engine::Ref<engine::Transform> Parent3DUI;
    std::vector<float> CarMoveTimer;
    glm::vec4 MoveLimitBaseV4{-10, 10, -10, 10};

    // ---- Camera tuning ----
    glm::vec3 CamPinchLimit{14, 38, 18};
    float CamMoveFactor = 1.25f;
    float CamMoveLerp = 1;
    float CamOrSize = 5;
    float CamPinchLerpSpeed = 1;

    // ---- Working state ----
    glm::vec3 CarmrePos{0.0f};
    glm::vec4 MoveLimitVec{0.0f};
    glm::vec3 CamMoveToPos{0.0f};
    CamMoveType CurCamMoveType = CamMoveType::None;
    float m_IsPinched = 0;
    bool m_InFtue = false;
    bool m_Draged = false;
    glm::vec2 m_StartPoint{0.0f};
    glm::vec2 m_LastPoint{0.0f};
    float moveTimer = CamHomeDelay;
    float m_Timer = SellTipInterval;
    engine::Ref<GameBdTag> SelectBdTag;
    bool MoveTouchStop = false;
    engine::Ref<engine::GameObject> HandTip;

    void UpdateSellCarPort(int Index);
    void GetRefitReward();
    void SetRefitUI(bool state);
    void BuyBtnState();
    void ShowSellTip();
    void ProcessTap(const LotFinger& finger);
    void SelectBdTagProcessTap();
    void OnPinchEvent(float pDelta);
    void OnPressEvent(bool pDown, const engine::PointerEventData& data);
    void OnDragEvent(int pIndex, const engine::PointerEventData& data);
    void SellCarTips();
    void SellCarNewTips();
    void ShowHandTip();
    // A tap on a port's bubble or tip is a tap on the port.
    void OnBubbleSelect(int index);
    // The lot's part of the tutorial, once the load has ended: the branch of the stored step, or the
    // ordinary entry (daily reward, level-up check) at any other step.
    engine::Routine StartFtue();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SubscribeTouches();
    void BuildBubbleLayer();
    void RefreshAllPorts();
    void ServePopQue();
    void UpdatePinchHold();
    void UpdateGlideHome();
    void SetDragGating(bool popupOpen);
    void CountDownPorts();
    void UpdateSellTipTimer();
    void UpdateHandTipTimer();
    void UpdateCamera();
    void RecomputeMoveLimits();
    bool RaycastScreen(glm::vec2 screen, engine::GameObject*& hit) const;
    engine::Routine SellTipPulse();
    engine::Routine MarketButtonPulse();

    // ---- The tutorial's branches (GameCarsSellManagerFtue.cpp) ----
    struct FtueParkBranch;
    struct FtueMessageBranch;
    engine::Routine FtueOpening();
    engine::Routine FtueNewspaper();
    engine::Routine FtueFirstStage();
    engine::Routine FtueParkCar(FtueParkBranch branch);
    engine::Routine FtueSellNow();
    engine::Routine FtueMessage(FtueMessageBranch branch);
    engine::Routine FtueSecondPurchase();
    engine::Routine FtueShowroom();
    engine::Routine FtueZoomTo(float size, float seconds);
    void FtueOrdinaryEntry();
    // Queues the daily login reward when it is due and not queued yet.
    bool QueueDailyRewardIfDue();
    // A list the branch points into is empty: the lot goes on without the tutorial.
    void FtueAbort(const std::string& why);
    void FtueLeft();
    glm::vec3 FtuePortBubblePoint(int panel) const;

    bool subscribed_ = false;
    bool gatingKnown_ = false;
};
