#pragma once
// A day of the daily login calendar (sheet "每日登陆") and its rewards.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RewardData {
public:
    // "Gold", "Gem", "RefitKey", "Box" or "Car".
    std::string AssetType;
    int Order = 0;
    std::string AssetId;
    int AssetAmount = 0;
};

class DailyRewardGld {
public:
    static constexpr const char* RefitNameKey = "DailyRefit_{0}_{1}";

    int Id = 0;
    std::vector<std::shared_ptr<RewardData>> RewardList;

    // Draws the day's part and car rewards and stores them.
    void RandomReward();
    void SetRefitName(int pIndex, const std::string& pValue) const;
    std::string GetRefitName(int pIndex) const;
    // The currency name of a sheet word ("钱" Gold, "高级货币" Gem, "配件" RefitKey, "宝箱" Box, "车辆" Car).
    static std::string GetCurrency(std::string_view pType);
    std::string GetCarType() const;
    int GetCarColor() const { return 1; }
};
