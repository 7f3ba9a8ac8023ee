#pragma once
// "_Popup/GameCarBarnListSpecialItem": a temporary place of the barn list, for a car that came with an
// order or as a daily reward (such cars do not count against the barn).

#include <array>
#include <memory>
#include <string>

#include "game/showroom/GameCarBarnListItemBase.h"

namespace engine {
class Transform;
}

class GameCarBarnListSpecialItem : public GameCarBarnListItemBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarBarnListSpecialItem";
    static constexpr const char* IndexText = "txt_barn_place_temporary";

    engine::Ref<engine::Image> GetTypeIcon;
    // [0] an order car, [1] a daily reward car.
    std::array<engine::Color, 2> GetTypeSprite{engine::Color{0.3f, 0.6f, 0.9f, 1.0f},
                                               engine::Color{0.9f, 0.6f, 0.2f, 1.0f}};

    static GameCarBarnListSpecialItem* Create(const std::shared_ptr<CarData>& pCardata, engine::Transform* pParent);
    void Init(const std::shared_ptr<CarData>& pCardata);
    void ClickBtn(const std::string& pName);

    static void RegisterTemplate();
};
