#pragma once
// What travels with a video request and comes back with its result: the requesting button's placement
// key and the reward amount (1 in every request the game makes).

#include <string>
#include <utility>

class AdsItemData {
public:
    AdsItemData() = default;
    AdsItemData(std::string pId, int pAmount) : rvItemId(std::move(pId)), rewardAmount(pAmount) {}

    std::string rvItemId = "None";
    int rewardAmount = 1;
};
