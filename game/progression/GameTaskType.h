#pragma once
// What a daily task counts; features raise the task controller's progress event with one of these.

enum class GameTaskType {
    BuyCarCount = 0,
    SellCarCount = 1,
    RepairCarCount = 2,
    RentRandomEventCount = 3,
    CompetitionCount = 4,
    OpenBoxCount = 5,
    RefitCarCount = 6,
    OderMsgCount = 7,
    ClickEarningCount = 8,
};
