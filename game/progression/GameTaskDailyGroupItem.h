#pragma once
// The all-tasks bonus on the daily page: level x 5000 gold once every task of the day is done, again
// after a video.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class JubAdsBtnRv;

class GameTaskDailyGroupItem : public engine::Component {
public:
    static constexpr int RewardNum = 5000;
    static constexpr const char* GetBtn = "GroupGetBtn";

    engine::Ref<engine::Text> RewardNumTxt;
    engine::Ref<engine::Text> ProgrossTxt;
    std::vector<engine::Ref<engine::GameObject>> BtnState;
    engine::Ref<JubAdsBtnRv> BtnRv;

    void InitUIState();
    // Acts on "GetBtn"; the template's claim button passes it.
    void ClickBtn(const std::string& pName);

    void Start() override;

    static engine::ui::Node Build();

private:
    void ShowState();
    void Pay();
    void OnRvReward(bool watched);
};
