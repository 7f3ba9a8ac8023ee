#pragma once
// The level item of the market-level map: number and name, and either the lock (popularity level and
// gold needed, the unlock button) or the icons of the cars offered there.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class CarMarketGLD;

class GameCurStateItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurStateItem";
    static constexpr const char* NameFormat = "CurLevel_{0}";
    static constexpr int IconCount = 6;
    // Open, locked but within reach, locked below its popularity level.
    static const char* const Backgrounds[3];

    engine::Ref<engine::Text> CurLevelTxt;
    engine::Ref<engine::Text> CurNameTxt;
    engine::Ref<engine::Text> CurLockPopularityTxt;
    engine::Ref<engine::Text> CurLockCoinNeedTxt;
    std::array<std::shared_ptr<engine::Sprite>, 3> CurLevelSprites;
    engine::Ref<engine::Image> CurLevelBG;
    std::vector<engine::Ref<engine::Image>> CarIcons;
    std::array<engine::Ref<engine::GameObject>, 2> CurState;
    std::array<engine::Ref<engine::GameObject>, 2> CurBtnState;
    std::shared_ptr<CarMarketGLD> SelfCarMarket;

    // Named "CurLevel_{ID}" so its buttons have a unique path.
    static GameCurStateItem* Create(engine::Transform* parent, std::shared_ptr<CarMarketGLD> row);
    void InitUI(std::shared_ptr<CarMarketGLD> row);
    void UnLockBtnOnClick();
    bool Locked() const;

    static void RegisterTemplate();
};
