#pragma once
// "_Popup/GameCarRentMapItem": a rented car's icon on the rent-out screen's map, with its payout progress
// or, while the car waits on an event, the event badge. Tapping it acts for its row.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class CarData;
class GameProgressBar;

class GameCarRentMapItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentMapItem";
    static constexpr const char* AddCurrencyPath = "_Popup/ComAddCurrency";
    static constexpr const char* StateBtn = "BtnMapIcon";

    std::function<void()> ClickStateIconAc;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<engine::Image> ImageStateBg;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteStateBg;
    engine::Ref<engine::Image> ImageStateIcon;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteStateIcon;
    engine::Ref<GameProgressBar> ProgressBar;

    void SetStateUi();
    void SetUiEnable(bool pOn);
    void ClickChildBtn();
    // Whether the event badge is up (for the screen text).
    bool BadgeShown() const;

    static void RegisterTemplate();
};
