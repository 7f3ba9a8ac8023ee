#pragma once
// The task and achievement controller: every feature that does a counted thing raises its progress
// events. It keeps the day's counts and the all-time counters, the states of every task and achievement,
// the daily reset, the task button's red dot and the short task tutorial. On the main UI it also keeps
// the discount sale's button up to date.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/market/CarSale.h"
#include "game/progression/GameAchievementType.h"
#include "game/progression/GameTaskType.h"
#include "game/state/StoredValue.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class AdsItemData;
class GameAchievementGLD;
class GameTaskGLD;
class GameTaskItem;
class GameTaskSystemPopup;
class MessageItem;

class GameTaskControl : public engine::Component {
public:
    static constexpr int SaleMinutes = 10;
    static constexpr float SaleDiscount = 0.7f;
    static constexpr int SaleCarCount = 3;
    static constexpr const char* CurDialyTimeStrSaveKey = "CurDialyTimeStrSaveKey";
    static constexpr const char* FtueTaskKey = "FtueTaskKey";
    static constexpr const char* TaskEvent = "kestra_game_task";
    static constexpr const char* TaskSystemPopupPath = "_Popup/GameTaskSystemPopup";
    static constexpr int FtueTaskId = 2;

    static engine::Ref<GameTaskControl> Instance;
    static engine::Event<GameTaskType> UpdateDailyTaskAc;
    static engine::Event<GameAchievementType> UpdateAchievementAc;
    static engine::Event<> UpdateDailyTaskTimeAc;
    static engine::Event<> UpdateTaskStateAc;
    // The single discount sale order.
    static CarSale CarSaleTask;
    static constexpr StoredInt DailyTaskGroupState{"DailyTaskGroupStateKey", 0};

    // Starts the discount sale of an accepted price-off message.
    static void SetSaletTask(const MessageItem& message);

    // Counters and states, all in the key-value store.
    static int GetDailyTaskCount(GameTaskType type);
    static void SetDailyTaskNum(GameTaskType type, int count);
    static int GetAchievementNum(GameAchievementType type);
    static void SetAchievementNum(GameAchievementType type, int count);
    static int TaskState(const GameTaskGLD& row);
    static void SetTaskState(const GameTaskGLD& row, int state);
    static int AchievementState(const GameAchievementGLD& row);
    static void SetAchievementState(const GameAchievementGLD& row, int state);
    // State 1, or state 0 with the count reached.
    static bool TaskClaimable(const GameTaskGLD& row);
    static bool AchievementClaimable(const GameAchievementGLD& row);
    static bool AnyAchievementClaimable();
    static void SendEventForTask(const std::string& tasktype, int taskId, const std::string& taskname,
                                 const std::string& taskdesc, int taskresult);
    // Raises the daily event, and the achievement event of the same name where there is one.
    static void CountTask(GameTaskType type);

    // The main UI's sale button and its texts.
    engine::Ref<engine::GameObject> SaleBtn;
    engine::Ref<engine::Image> SaleIcon;
    engine::Ref<engine::Text> SaleTimerTxt;
    engine::Ref<engine::Text> SaleCountTxt;
    engine::Ref<engine::GameObject> RedPoint;

    void UpdateDailyTime();
    void UpdateAllTaskState();
    void CheckFtue();
    void AddDailyTaskNum(GameTaskType type);
    void AddAchievementNum(GameAchievementType type);
    bool InFtue() const { return m_InFtue; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::DateTime _CurDialyTime = engine::DateTime::MinValue();
    bool m_InFtue = false;

    void OnRewardVideoResult(const AdsItemData& item, bool rewarded);
    void SetSaleIcon();
    void UpdateSaleBtn();
    // The task tutorial: the hand on the task button, the screen, the narrator and the guided claim.
    engine::Routine RunFtue();
    static bool FtueReady();
    static GameTaskItem* FtueTaskItem(const GameTaskSystemPopup& screen);
};
