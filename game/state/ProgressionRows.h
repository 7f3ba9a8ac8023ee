#pragma once
// Rows of the lottery, task, achievement and offline-earnings sheets. Plain records; the progression
// features give them their meaning.

#include <string>

#include "game/progression/GameAchievementType.h"
#include "game/progression/GameTaskType.h"

// ---------------------------------------------------------------------------------------------------------
// "配件包": a lottery box.
class GameLotteryType {
public:
    int Id = 0;
    // "Gold" (opened by a rewarded video) or "Gem" (bought).
    std::string type;
    int Num = 0;
    int RewardCount = 0;
};

// ---------------------------------------------------------------------------------------------------------
// "配件包道具组": the weight of one part group in a box.
class GameLotteryWeight {
public:
    int Id = 0;
    int TypeId = 0;
    int Weight = 0;
};

// ---------------------------------------------------------------------------------------------------------
// "Daily_tasks": one daily task.
class GameTaskGLD {
public:
    int Id = 0;
    std::string Des;
    int NeedCount = 0;
    int RewardPopNum = 0;
    int RewardGemNum = 0;
    GameTaskType Type = GameTaskType::BuyCarCount;
    std::string Name;
};

// ---------------------------------------------------------------------------------------------------------
// "Achievements": one achievement step.
class GameAchievementGLD {
public:
    int Id = 0;
    int GroupID = 0;
    std::string Name;
    std::string IconPath;
    std::string Des;
    GameAchievementType Type = GameAchievementType::LoginRewardCount;
    std::string TypeName;
    int NeedCount = 0;
    int Oder = 0;
    // "Gold" or "Gem".
    std::string RewardType;
    int RewardNum = 0;
};

// ---------------------------------------------------------------------------------------------------------
// "离线收益": gold per minute away, by popularity level.
class OfflineGld {
public:
    int Level = 0;
    int EarnNum = 0;
};
