#pragma once
// One part box of the lottery: the normal box is opened by a rewarded video, the advanced box bought for
// gems. Opening draws the box's number of parts by weight into the owned stock; performance parts never
// above the popularity level.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/state/GameData.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class GameLotteryType;
class GameLotteryWeight;
class JubAdsBtnRv;
class PartData;

class GameLotteryBoxItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameLotteryBoxItem";
    static constexpr const char* LotteryBtn = "LotteryBtn";
    static constexpr const char* RvKey = "Lottery_Box_rv";
    static constexpr const char* TypeGem = "Gem";
    static constexpr const char* TypeGold = "Gold";
    // The box whose last draw is always a performance part within the level.
    static constexpr int GuaranteedBoxId = 2;
    static constexpr float PayDelay = 1.0f;

    std::shared_ptr<GameLotteryType> SelfType;
    engine::Ref<engine::Text> TitileTxt;
    engine::Ref<engine::Text> SpendNum;
    engine::Ref<engine::Text> RewardCountTxt;
    engine::Ref<engine::Image> TypeIcon;
    engine::Ref<engine::GameObject> GemBtn;
    engine::Ref<JubAdsBtnRv> BtnRv;
    engine::Ref<engine::Image> BoxIcon;
    std::array<std::shared_ptr<engine::Sprite>, 2> BoxSprite;
    engine::Ref<engine::GameObject> HeigherTip;
    engine::Ref<engine::Image> RewardIcon;
    std::array<std::shared_ptr<engine::Sprite>, 2> RewardSprites;
    engine::Ref<engine::Image> BgImage;
    std::array<std::shared_ptr<engine::Sprite>, 2> BgSprites;

    static GameLotteryBoxItem* Create(engine::Transform* tParent, std::shared_ptr<GameLotteryType> gameLotteryType);
    void Init(std::shared_ptr<GameLotteryType> gameLotteryType);
    void ClickBtn(const std::string& pName);
    void OnClickRVBtn() {}
    void OnRvResult(bool obj);
    // Draws the box's parts into the stock and shows them; the parts drawn, in draw order.
    std::vector<std::shared_ptr<PartData>> GetReward();
    // One draw at the current level; `Prop` asks for the guaranteed performance part. Null when nothing
    // can be drawn.
    std::shared_ptr<PartData> GetIndex(bool Prop) const;

    // The draw itself, at `level`.
    static std::shared_ptr<PartData> Draw(int boxId, bool prop, int level);
    // The weight row a draw of r takes: the first whose running total reaches r (a draw of 0 takes the
    // first row even at weight 0); the first row when none does; -1 without rows.
    static int WeightRowFor(const RowList<GameLotteryWeight>& rows, int r);

    static void RegisterTemplate();

    void OnDestroy() override;
};
