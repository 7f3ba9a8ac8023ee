#pragma once
// One drawn part in the lottery's reward popup: its grade letter and its icon.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class PartData;

class GameLotteryRewardItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameLotteryRewardItem";

    engine::Ref<engine::Text> TextStar;
    engine::Ref<engine::Image> ImageIcon;
    std::shared_ptr<PartData> SelfData;

    static GameLotteryRewardItem* Create(std::shared_ptr<PartData> pData, engine::Transform* pParent);
    void Init(std::shared_ptr<PartData> pData);

    static void RegisterTemplate();
};
