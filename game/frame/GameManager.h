#pragma once
// The persistent main controller in the main scene: prepares the run, enters the first gameplay scene,
// switches gameplay scenes one at a time behind the loading popup, counts play time, serves its own popup
// queue, takes the back key last and records the time of leaving.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/IBackEventLister.h"
#include "game/frame/framework/JubPopQue.h"

namespace engine {
class Camera;
class EventSystem;
class Transform;
}  // namespace engine

class AdsItemData;
class MessageItem;
class GameCarHandler;
class GameLoadingPopup;
class GameOperationControl;

class GameManager : public engine::Component, public IBackEventLister {
public:
    static constexpr const char* BgMusicPath = "_Sounds/bgm_00{0}";
    static constexpr const char* ServerTimePath = "/api/v1/init/time";
    static constexpr const char* DelayMessageKey = "DelayMessageId";
    static constexpr const char* NeedAddMessagesKey = "NeedAddMessages";
    static constexpr const char* DelayMessageTimeKey = "DelayMessageTime";
    static constexpr const char* RefreshOrderTimeKey = "RefreshOrderTime";
    static constexpr const char* RefreshPriceOffTimeKey = "RefreshPriceOffTime";
    static constexpr const char* OrderMessageId = "R_Car_order2";
    static constexpr const char* DiscountMessageId = "R_Car_Discount";
    static constexpr const char* MoneyParticlePath = "moneyParticle";
    static constexpr const char* CostMoneyFormat = "-{0}";
    // A load keeps the loading popup up at least this long.
    static constexpr float MinLoadingSeconds = 3.0f;

    static engine::Ref<GameManager> Instance;
    static bool InLoading;
    static bool WaitSceneInit;
    static bool WaitPrivacyTip;
    static int CurSceneIndex;
    static int LastSceneIndex;
    static bool AddNewMessage;
    static engine::Event<> ForceOpeFinishAc;
    // The host of the publisher's time service.
    static std::string ServerTimeHost;

    float m_TimeSecond = 0;
    float m_TimeCount = 0;
    float BgMusicVolume = 0.2f;
    bool EnableAutoPop = false;
    std::vector<std::shared_ptr<JubPopQue>> m_PopQue;
    float MessageTimer = 0;
    bool m_AddNewMessage = true;
    std::string CurDelayMessage;

    engine::Ref<engine::GameObject> SettingPopup;
    engine::Ref<engine::GameObject> GlodPopup;
    engine::Ref<engine::GameObject> LevelTipPopup;
    engine::Ref<GameOperationControl> OperationControl;
    engine::Ref<engine::Camera> MainCam;
    engine::Ref<engine::EventSystem> CurEventSystem;
    engine::Ref<GameCarHandler> CurCarHandler;

    // Main UI.
    engine::Ref<engine::GameObject> Btn_MessageBtn;
    engine::Ref<engine::GameObject> RedPoint_Message;
    engine::Ref<engine::GameObject> Btn_CarMarket;
    engine::Ref<engine::GameObject> Btn_Task;
    engine::Ref<engine::GameObject> Btn_Daily;
    engine::Ref<engine::GameObject> Btn_CarRefit;
    engine::Ref<engine::GameObject> Btn_RefitRace;
    engine::Ref<engine::GameObject> RedPoint_CarBarn;
    engine::Ref<engine::GameObject> SaleBtnItem;

    // Ignored while a load runs; callers set the scene's parameters first.
    static void EnterScene(int pIndex);
    static void EnterScene(SceneId pScene) { EnterScene(static_cast<int>(pScene)); }
    // The first gameplay scene for a tutorial step (may set the repair room's mode and the current car).
    static SceneId FirstSceneForStep(int pStep);

    // The message button's red point and idle animation follow the message list and the new-message flag.
    static void CheckMessageCount();
    // The next ordinary message group of the cyclic list; empty when no group may be used now.
    static std::string GetRefreshDialog();
    // The stored list of dialog-group ids waiting to become customer messages; a stored value that is not
    // a JSON list of texts reads as empty.
    static std::vector<std::string> NeedAddMessages();
    static void SetNeedAddMessages(const std::vector<std::string>& pIds);
    // Queues `pId` once and marks that a message is to be added.
    static void AddMessageInQue(const std::string& pId);

    // ---- Phone-message timers ----
    static int RefreshOrderTime();
    static void SetRefreshOrderTime(int value);
    static int RefreshPriceOffTime();
    static void SetRefreshPriceOffTime(int value);
    static std::string DelayMessageId();
    static engine::DateTime DelayMessageTime();
    // Schedules one message `pSeconds` from now; a later call replaces it.
    void AddDelayMessage(const std::string& pId, double pSeconds);
    // The money-spent effect: a particle and a floating "-amount" under `pParent`, at a world position
    // when one is given.
    static void ComCostMoneyParticle(engine::Transform* pParent, float pAmount);
    static void ComCostMoneyParticle(engine::Transform* pParent, float pAmount, const glm::vec3& pWorldPos);

    void SetOperateEnable(bool pEnable);
    // Appends an entry; without pCanRepeat an entry of the same template is not queued twice.
    void AddPop(std::shared_ptr<JubPopQue> pEntry, bool pCanRepeat);
    bool ProcessBackKeyEvent() override;
    void OnBtnClickEvent(const std::string& pName);

    // ---- Main-UI effects ----
    void SetCarMarketAnimEnable(bool pEnable);
    // The floating sale button of a discount message, grown in and moved next to the task button.
    void SaleBtnItemCreate(const MessageItem& message, engine::Transform* parent, const glm::vec3& worldPosition);
    void SaleBtnItemDestory();
    void getPushInfo(const std::string& pContent);
    void ProcessRentOffline();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pPaused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine PrepareStartGame();
    engine::Routine LoadScene();
    engine::Routine RequestServerTime();
    void OnRvShowedEvent();
    void OnRewardVideoResult(const AdsItemData& pItem, bool pSuccess);
    void ApplyStoredSoundSettings();
    void RefreshMainUi();
    void CountPlayTime();
    void UpdatePhoneMessages();
    void DeliverMessages();
    void RefillRandomMessages();
    void CountOrderMessage();
    void CountDiscountMessage();
    void ServePopQue();
    void StoreLeavingTime();
    // The buy button's warning while the barn is full.
    void PlayBarnFullWarning();
    void UpdateMainUiKeys();
    bool IsAnyMenuPopupOpen() const;
    static float ComputeScreenRatio(int pWidth, int pHeight);

    bool subscribed_ = false;
};
