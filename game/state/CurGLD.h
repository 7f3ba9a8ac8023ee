#pragma once
// A stage of the campaign (sheet "关卡配置表"): a car type offered for a deposit, in a chapter that the
// popularity level opens.

#include <string>

class CurGLD {
public:
    int CurID = 0;
    // The chapter; also the price column "Lv{n}" of the condition grades.
    int CurGroupID = 0;
    int CurPrice = 0;
    std::string CurGroupName;
    std::string CurName;
    std::string CarTypeID;
    // 1: unlocked by watching a video once.
    int LockType = 0;
    // Running number of the loaded stages, from 1.
    int index = 0;

    bool IsUnlock() const;
};
