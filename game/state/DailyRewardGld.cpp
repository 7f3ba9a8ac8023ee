/*
 * Draws the part and car rewards of one calendar day and keeps the result in the preferences, so a
 * later read finds the same draw. RandomReward writes through SetRefitName, and GetRefitName reads
 * back by the same day and list position. Sheet words and the car of a day are mapped by fixed
 * tables.
 */
#include "game/state/DailyRewardGld.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"
#include "game/state/SheetReader.h"

void DailyRewardGld::RandomReward() {
    std::vector<std::shared_ptr<PartData>> candidates;
    for (const auto& [id, part] : GameData::Instance().PartDataAllDic)
        if (part->Star > 0) candidates.push_back(part);
    // The position i is part of the stored key, so reordering RewardList after a draw would pair
    // rewards with the wrong names.
    for (size_t i = 0; i < RewardList.size(); ++i) {
        const std::string& type = RewardList[i]->AssetType;
        if (type == JubKeys::RefitKey) {
            // One day never offers the same part twice.
            if (candidates.empty()) {
                engine::LogError(
                    engine::Format("DailyRewardGld -> RandomReward: 第{0}天没有可选的配件了", Id));
                // The empty name overwrites a part left by an earlier draw.
                SetRefitName(static_cast<int>(i), "");
                continue;
            }
            const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
            SetRefitName(static_cast<int>(i), candidates[static_cast<size_t>(pick)]->Id);
            candidates.erase(candidates.begin() + pick);
        } else if (type == JubKeys::CarKey) {
            // Unlike GetCarType, days past the seventh give no car.
            SetRefitName(static_cast<int>(i), Id >= 0 && Id <= 7 ? GetCarType() : "");
        }
    }
}

void DailyRewardGld::SetRefitName(int pIndex, const std::string& pValue) const {
    // Day 3, second reward: the key is "DailyRefit_3_1".
    engine::Prefs::SetString(engine::Format(RefitNameKey, Id, pIndex), pValue);
}

std::string DailyRewardGld::GetRefitName(int pIndex) const {
    return engine::Prefs::GetString(engine::Format(RefitNameKey, Id, pIndex), "");
}

std::string DailyRewardGld::GetCurrency(std::string_view pType) {
    return MapName<const char*>(pType,
                                {{"钱", JubKeys::GoldKey},
                                 {"高级货币", JubKeys::GemKey},
                                 {"配件", JubKeys::RefitKey},
                                 {"宝箱", JubKeys::BoxKey},
                                 {"车辆", JubKeys::CarKey}},
                                JubKeys::GoldKey);
}

// Ids outside 0 to 5, negative ones included, get the last type.
std::string DailyRewardGld::GetCarType() const {
    if (Id >= 0 && Id <= 2) return "1008000";
    if (Id >= 3 && Id <= 5) return "1002000";
    return "1021000";
}
