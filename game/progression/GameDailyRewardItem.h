#pragma once
// One day of the seven-day login calendar: its rewards, covered once claimed, highlighted on today.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class ComRewardHandler;
class DailyRewardGld;
class PartData;

class GameDailyRewardItem : public engine::Component {
public:
    static constexpr const char* HandlerPath = "_Popup/GameDailyRewardHandler";

    std::shared_ptr<DailyRewardGld> SelfGld;
    engine::Ref<engine::Text> Daytxt;
    std::vector<engine::Color> DayTxtColors;
    engine::Ref<engine::Transform> RewardParent;
    std::vector<engine::Ref<ComRewardHandler>> RewardHandlers;
    engine::Ref<engine::GameObject> RewardMask;
    engine::Ref<engine::Image> BgImage;
    std::vector<std::shared_ptr<engine::Sprite>> BgSprite;
    std::vector<engine::Color> BgColors;
    engine::Ref<engine::GameObject> StarParent;
    bool IsSelect = false;
    static const std::map<int, std::string> IconDic;

    void Init(std::shared_ptr<DailyRewardGld> pGld);
    void SetAsSelect(bool pSelect);
    // The icon scale of a part reward by its type.
    static float PartIconScale(const PartData& part);

    static engine::GameObject* Build(int index);

private:
    void FillRow(ComRewardHandler& row, int index);
};
