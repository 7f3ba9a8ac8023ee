#pragma once
// The parts one box opening drew, in draw order; closing asks the lottery to show the new amounts.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Transform;
}

class PartData;

class GameLotteryRewardPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameLotteryRewardPopup";
    static constexpr const char* CloseBtn = "CloseBtn";

    static engine::Ref<GameLotteryRewardPopup> Instance;

    // Set by the opener before the popup starts.
    std::vector<std::shared_ptr<PartData>> RewardDatas;
    engine::Ref<engine::Transform> tParent;

    void ProcessStart() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();
};
