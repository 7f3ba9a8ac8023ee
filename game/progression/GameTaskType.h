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

// The member name, which the stored daily counters carry in their keys.
inline const char* TaskTypeName(GameTaskType type) {
    switch (type) {
        case GameTaskType::BuyCarCount: return "BuyCarCount";
        case GameTaskType::SellCarCount: return "SellCarCount";
        case GameTaskType::RepairCarCount: return "RepairCarCount";
        case GameTaskType::RentRandomEventCount: return "RentRandomEventCount";
        case GameTaskType::CompetitionCount: return "CompetitionCount";
        case GameTaskType::OpenBoxCount: return "OpenBoxCount";
        case GameTaskType::RefitCarCount: return "RefitCarCount";
        case GameTaskType::OderMsgCount: return "OderMsgCount";
        case GameTaskType::ClickEarningCount: return "ClickEarningCount";
    }
    return "BuyCarCount";
}

constexpr GameTaskType kAllTaskTypes[] = {
    GameTaskType::BuyCarCount,          GameTaskType::SellCarCount,     GameTaskType::RepairCarCount,
    GameTaskType::RentRandomEventCount, GameTaskType::CompetitionCount, GameTaskType::OpenBoxCount,
    GameTaskType::RefitCarCount,        GameTaskType::OderMsgCount,     GameTaskType::ClickEarningCount,
};
