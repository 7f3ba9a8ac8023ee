#pragma once
// What an achievement counts.

enum class GameAchievementType {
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
