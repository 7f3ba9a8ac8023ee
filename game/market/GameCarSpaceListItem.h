#pragma once
// A list row of the market-level scene: one car space with its number, its car's name and icon, an
// empty space's countdown, or what a locked space needs; tapping it moves the camera to the space.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/market/CarMarketItem.h"
#include "game/market/GameSelectCarManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class GameCarSpaceListItem : public engine::Component {
public:
    static constexpr const char* NameFormat = "CarSpace_{0}";

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> CarIcon;
    engine::Ref<engine::Text> Timertxt;
    engine::Ref<engine::GameObject> TimerBG;
    engine::Ref<engine::GameObject> LockBG;
    engine::Ref<engine::Text> LockNumtxt;
    engine::Ref<engine::Image> locktypeIcon;
    engine::Ref<engine::Text> Seattxt;
    std::array<engine::Color, 2> titleColors{engine::Color(1, 0.85f, 0.3f, 1), engine::Color(1, 1, 1, 1)};
    std::array<engine::Color, 3> SeatColors{engine::Color(1, 0.85f, 0.3f, 1), engine::Color(1, 1, 1, 1),
                                            engine::Color(0.6f, 0.6f, 0.6f, 1)};
    std::array<engine::Color, 3> BGColors{engine::Color(0.25f, 0.35f, 0.5f, 0.95f), engine::Color(0.1f, 0.12f, 0.16f, 0.85f),
                                          engine::Color(0.18f, 0.18f, 0.18f, 0.85f)};
    engine::Ref<engine::Image> BgImage;
    CarSpaceState SelfCarSpaceState = CarSpaceState::Empty;
    CarMarketItem SelfCarSpace;

    void Init(const CarMarketItem& record, CarSpaceState state);
    void ChlikChild(const std::string& name);
    void Update() override;

    static void RegisterTemplate();
};
