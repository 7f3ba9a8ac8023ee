/*
 * Numbers the achievement measures, gives each a text name and lists them in an array. A new
 * measure has to be added in all three places: the enumeration, the switch and the array.
 */
#pragma once
// What an achievement counts.

enum class GameAchievementType {
    // The values are written out, so inserting or moving a member does not renumber the others.
    LoginRewardCount = 0,
    RVAllCount = 1,
    CollectCoinCount = 2,
    CollectGemCount = 3,
    BuyCarCount = 4,
    SellCarCount = 5,
    OpenBoxCount = 6,
    RentRandomEventCount = 7,
    CompetitionWinCount = 8,
    OderMsgCount = 9,
};

// The member name, which the stored all-time counters carry in their keys.
inline const char* AchievementTypeName(GameAchievementType type) {
    switch (type) {
        case GameAchievementType::LoginRewardCount: return "LoginRewardCount";
        case GameAchievementType::RVAllCount: return "RVAllCount";
        case GameAchievementType::CollectCoinCount: return "CollectCoinCount";
        case GameAchievementType::CollectGemCount: return "CollectGemCount";
        case GameAchievementType::BuyCarCount: return "BuyCarCount";
        case GameAchievementType::SellCarCount: return "SellCarCount";
        case GameAchievementType::OpenBoxCount: return "OpenBoxCount";
        case GameAchievementType::RentRandomEventCount: return "RentRandomEventCount";
        case GameAchievementType::CompetitionWinCount: return "CompetitionWinCount";
        // The text is part of a stored key, so changing its spelling would detach counters already
        // saved under it.
        case GameAchievementType::OderMsgCount: return "OderMsgCount";
    }
    // Reached by a number outside the enumeration, such as a cast 10; it then shares the coin
    // measure's name.
    return "CollectCoinCount";
}

// Kept in the order of the values, so the entry at index 4 is BuyCarCount, whose value is 4.
constexpr GameAchievementType kAllAchievementTypes[] = {
    GameAchievementType::LoginRewardCount,     GameAchievementType::RVAllCount,
    GameAchievementType::CollectCoinCount,     GameAchievementType::CollectGemCount,
    GameAchievementType::BuyCarCount,          GameAchievementType::SellCarCount,
    GameAchievementType::OpenBoxCount,         GameAchievementType::RentRandomEventCount,
    GameAchievementType::CompetitionWinCount,  GameAchievementType::OderMsgCount,
};
