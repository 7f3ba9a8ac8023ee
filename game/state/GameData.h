#pragma once
// The single game-state object: every configuration table, the car save record and the message list
// with their two save files, the stored values the game keeps under its own keys, and the rules that
// many features share. Created on first use of Instance(); InitGame runs once per run at start.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/JsonWriter.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/MessageItem.h"
#include "game/progression/GameAchievementType.h"
#include "game/progression/GameTaskType.h"
#include "game/state/CarConfiguration.h"
#include "game/state/CarData.h"
#include "game/state/CarSaveData.h"
#include "game/state/ColorKey.h"
#include "game/state/CurGLD.h"
#include "game/state/DailyRewardGld.h"
#include "game/state/EconomyRows.h"
#include "game/state/OrderedDict.h"
#include "game/state/ProgressionRows.h"
#include "game/state/SheetEnums.h"
#include "game/state/StoredValue.h"

class RentSlotData;
class RentEventData;

template <class K, class V>
using RowDic = OrderedDict<K, std::shared_ptr<V>>;
template <class V>
using RowList = std::vector<std::shared_ptr<V>>;
using MessageList = std::vector<std::shared_ptr<MessageItem>>;

class GameData {
    // Limits of stored levels; declared first because the stored-value declarations below refer to them.
    static int MinLevel() { return 1; }
    static int BarnLevelCount();

public:
    static GameData& Instance();
    // `MaxLevel` of the tuning asset.
    static int MaxLevel();

    // ---- Constants ---------------------------------------------------------------------------------
    static constexpr float ContinueUiAnimTime = 1.5f;
    static constexpr int StarsPerChapter = 5;
    static constexpr float FtueWaitTime = 30.0f;
    static constexpr int AllSellRVCount = 50;
    static constexpr int AllGetMoneyCount = 15;
    static constexpr int SellRVTime = 10;
    static constexpr int SellRVTimeAdd = 5;
    static constexpr const char* InstallTimeTimeKey = "InstallTimeKey";
    static constexpr const char* OfflineTimeSaveKey = "OfflineTimeSaveKey";
    static constexpr const char* DailyLoginSaveKey = "DailyLoginSaveKey";

    // ---- Class-wide values (one per process) -------------------------------------------------------
    // The car handed to the next scene or popup.
    static std::shared_ptr<CarData> CurCar;
    // Car type id to (colour index text to colour).
    static OrderedDict<std::string, OrderedDict<std::string, engine::Color>> CarColorDic;
    // Part star to grade letters.
    static const OrderedDict<int, std::string> PartStarStrDic;
    // Operation group to the operations a generated car receives together.
    static const OrderedDict<int, std::vector<OpeType>> OpeGroupDic;
    static bool gameIsStart;
    static int PlayedTime;
    static std::string CurRvId;
    static std::string CurRvPlace;
    static std::string CurRvType;
    static bool CanFix;
    static int FtueIndex;
    static bool OpenAbtest;

    // ---- Stored values (key, type, default) ---------------------------------------------------------
    static constexpr StoredInt SessionNum{"GameSessionNum", 0};
    static constexpr StoredInt TotalTime{"GameTotalTime", 0};
    static constexpr StoredText VersionCode{"GameVersionCode", "0.0.1"};
    static constexpr StoredText GameVersion{"GameVersionKey", ""};
    static constexpr StoredBool EnableShake{"EnableShake", true};
    static constexpr StoredBool EnableBgMusic{"EnableBgAudio", true};
    static constexpr StoredBool EnableEffectMusic{"EnableEffectAudio", true};
    static constexpr StoredInt CurLevel{"curLevel", 1, &MinLevel, &MaxLevel};
    static constexpr StoredInt CurFtueStep{"CurFtueStep", 0};
    static constexpr StoredInt WatchedRvCount{"ComWatchedRvCount", 0};
    static constexpr StoredText FtueCar_86000{"FtueCar_86000", ""};
    static constexpr StoredText PlayerName{"GamePlayerNameKey", "路边老板"};
    static constexpr StoredText PlayerAvatar{"PlayerAvatarKey", "playeravatar_003"};
    static constexpr StoredText GetAbTestRes{"GetAbTestIDFAKey", ""};
    static constexpr StoredText AbtestValue{"GameABTestValueKey", "a"};
    static constexpr StoredInt CarSellCount{"CarSellCountKey", 0};
    static constexpr StoredIntById RepairCarNum{"RepairedCarAmount_{0}", 0};
    static constexpr StoredIntById SellCarNum{"SellCarAmount_{0}", 0};
    static constexpr StoredIntById PartAmount{"CarPartAmount_{0}", 0};
    static constexpr StoredInt CurDay{"GameCurDayNum", -1};
    static constexpr StoredInt CurRandomDialogIndex{"CurRandomDialogIndex", 0};
    static constexpr StoredInt CarBarnLevel{"GameCarBarnLevelKey", 1, &MinLevel, &BarnLevelCount};
    static constexpr StoredInt NowSellRVCount{"NowSellRVCountKey", AllSellRVCount};
    static constexpr StoredInt NowGetMoneyCount{"NowGetMoneyCountKey", AllGetMoneyCount};
    static constexpr StoredFloat MultipleSpeedUpTimer{"MultipleSpeedUpTimerKey", 0};
    static constexpr StoredInt MultipleSpeedUpValue{"MultipleSpeedUpValueKey", 1};

    // The A/B group; reads 0 while the A/B switch is off.
    static int ABTestGroup();
    static void SetABTestGroup(int value);
    static engine::DateTime InstallTime();
    static bool FtueFinished();
    static int GetRepairCarNum(const std::string& pType) { return RepairCarNum.Get(pType); }
    static void AddRepairCarNume(const std::string& pType) {
        RepairCarNum.Set(pType, RepairCarNum.Get(pType) + 1);
    }
    static int GetSellCarNum(const std::string& pType) { return SellCarNum.Get(pType); }
    static void AddSellCarNum(const std::string& pType);
    static int GetPartAmount(const std::string& pId) { return PartAmount.Get(pId); }
    static void SetPartAmount(const std::string& pId, int pValue) { PartAmount.Set(pId, pValue); }
    // Read: the stored date, or (stored at once) yesterday at midnight when there is none.
    static engine::DateTime SellCarRVTimer();
    static void SetSellCarRVTimer(engine::DateTime value);
    // Keyed by the stored level: no suffix at level 1, "_<level>" above.
    static float MultipleBenifitTimer();
    static void SetMultipleBenifitTimer(float value);
    static int MultipleBefinitValue();
    static void SetMultipleBefinitValue(int value);

    // The leaving time and the last daily claim; a read also refreshes the cached value.
    engine::DateTime OfflineTime();
    void SetOfflineTime(engine::DateTime value);
    engine::DateTime DailyLoginTime();
    void SetDailyLoginTime(engine::DateTime value);
    int CarBarnCount() const;
    bool IsBenifitOn() const { return MultipleBenifitTimer() > 0; }
    bool IsSpeedUpOn() const { return MultipleSpeedUpTimer.Get() > 0 && MultipleSpeedUpValue.Get() == 2; }

    static void SetAbtestRes(bool pEnable, const std::string& pGroup, const engine::json::Json& pDic);
    void ShowStorePopup();

    // ---- Start-up ----------------------------------------------------------------------------------
    void InitGame();
    void InitCarConfigurationGLD();
    void InitDialogGld();
    void InitColorGld();
    void InitRefitGld();
    void InitRentData();
    void InitRentSlots();
    void InitRentEvents();
    void InitGameLotteryGLD();
    void InitGameTaskGLD();
    void InitCurGLD();
    void InitDailyRewardGld();
    void RefreshDailyReward();

    // ---- Save files ---------------------------------------------------------------------------------
    void SaveCarRecord();
    void BuyCar(const std::shared_ptr<CarData>& pCar);
    void SaveMessages();
    // The owned car a quit or kill left mid-repair (the lowest purchase number first), or null.
    std::shared_ptr<CarData> InterruptedRepair() const;
    // A save file or the store was damaged and its previous generation read instead: the player is
    // told once that their last changes could not be read.
    bool RestoredPrevious() const { return restoredPrevious_; }
    void NoteRestoredPrevious() { restoredPrevious_ = true; }
    void ClearRestoredPrevious() { restoredPrevious_ = false; }

    // ---- Rules ---------------------------------------------------------------------------------------
    // The base price of a car type, fraction dropped.
    int CarReallyPrice(std::string_view pType) const;
    // The sale price of a car: its fixed price, or its type's price by its grade in its stage's chapter.
    int CarReallyPrice(const CarData& carData) const;
    // The current popularity-level row: the last whose threshold the popularity reached, or null.
    static std::shared_ptr<CarPopularityLevelGLD> LevelGld();
    float GetPriceDownByOpeType(OpeType pType) const;
    static int CarType(std::string_view type);
    static CarSpaceType SpaceType(std::string_view key);
    static CommonParamType ParamType(std::string_view key);
    static GameTaskType GetTaskType(std::string_view str);
    static GameAchievementType GetAchievementType(std::string_view str);
    static std::string SetTxtSize(const std::string& str, int fontSize = 0, int addSizt = 0) {
        (void)fontSize;
        (void)addSizt;
        return str;
    }
    // Fresh operations of combination `pGroup` for a car of kind `pCarType` (1 electric).
    std::vector<std::shared_ptr<OpeData>> GetOpeListById(const std::string& pGroup, int pCarType) const;

    // ---- State of one run -----------------------------------------------------------------------------
    std::shared_ptr<CarSaveData> SaveData;
    MessageList MessageItemList;
    bool MessagesLoaded() const { return messagesLoaded_; }
    const OrderedDict<int, int> OldLevelExp;
    float ComFlyTime = 0.7f;
    bool HaveWatchedRv = false;
    float ABTestTime = 5;
    std::string GldPostFix;
    bool resetPopupPos = false;
    OrderedDict<engine::Color, std::string, ColorKeyHash> AllCarColorsDic;
    RowDic<std::string, RentSlotData> AllRentSlotDic;
    RowDic<int, RentEventData> AllRentEventDic;

    // ---- Car and economy tables ---------------------------------------------------------------------
    RowDic<std::string, CarConfiguration> AllCarConfigurationDic;
    RowList<CarAttrition> AllCarAttritionList;
    RowDic<int, CarPopularity> AllCarPopularityList;
    RowList<CarSpaceGld> AllCarSpaceGldList;
    RowDic<CommonParamType, CommonConfigGld> AllCommonParamDic;
    RowDic<int, CarDealer> AllCarDealerDic;
    RowDic<int, CarBarnGld> AllCarBarnGldDic;
    RowDic<int, CarPreparingTypeGLD> AllCarPreparingTypeGLDDic;
    RowDic<int, CarMarketGLD> AllCarMarketGLDDic;
    RowList<CarPopularityLevelGLD> AllCarPopularityLevelGLDList;
    RowDic<int, CarPopularityLevelGLD> AllPopularityLvDic;
    RowDic<int, CarOrderTERMS> AllCarOrderTERMSDic;
    RowDic<int, CarOrderTERMSStarLevel> AllCarOrderTERMStarLevelSDic;
    OrderedDict<int, std::vector<CarTERMSTyp>> AllCarTetmsSlot;

    // ---- Dialog, lottery and task tables ------------------------------------------------------------
    RowDic<std::string, DialogGroup> DialogGroupDic;
    RowDic<std::string, DialogLine> DialogLineDic;
    OrderedDict<std::string, RowList<DialogLine>> RandomLineDic;
    RowDic<std::string, CustomerData> CustomerDataDic;
    OrderedDict<std::string, OrderedDict<std::string, int>> DialogRewardDic;
    std::vector<std::string> RandomDialogList;
    RowList<GameLotteryType> AllGameLotteryTypeList;
    OrderedDict<int, RowList<GameLotteryWeight>> AllGameLotteryWeughtDic;
    RowList<GameTaskGLD> AllGameTaskList;
    RowList<GameAchievementGLD> AllGameAchievementGLDList;
    // Null until the daily login popup first asks for it.
    std::shared_ptr<RowDic<int, DailyRewardGld>> AllDailyRewardDic;

    // ---- Colour, part, operation-set, stage and condition tables --------------------------------------
    OrderedDict<int, RowList<PartData>> PartDataGroupDic;
    RowDic<std::string, PartData> PartDataAllDic;
    OrderedDict<std::string, std::vector<int>> OpeGldDic;
    OrderedDict<int, RowList<CurGLD>> AllCurGLDDic;
    RowDic<int, CurGLD> AllCurGLDOder;
    RowDic<std::string, CurGLD> CurCarTypeGldDic;
    RowDic<int, CarStar> AllCarStarGldDic;
    RowDic<int, OfflineGld> AllCarOfflineGldDic;

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

private:
    GameData();
    static std::string MultipleBenifitKey(const char* key);
    void InitCommonData();
    void MigratePopularity(const std::string& storedVersion, const std::string& runningVersion);
    void LoadMessages();
    void LoadCarRecord();
    std::string SavePath(const std::string& fileName) const;

    // A restarted app starts with a fresh state object and fresh class-wide values.
    static void ResetStatics();
    static const bool resetRegistered_;
    static std::unique_ptr<GameData> gameData;

    const std::string CarRecordFile = "carrecf.rec";
    const std::string MessageRecFile = "mesrecf.rec";
    bool messagesLoaded_ = false;
    // A save file that could not be read (or set aside) is never written over in this run.
    bool carRecordUntouched_ = false;
    bool messagesUntouched_ = false;
    bool restoredPrevious_ = false;
    engine::DateTime m_OfflineTime;
    engine::DateTime m_DailyLoginTime;
};
