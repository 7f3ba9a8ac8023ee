/*
 * Holds what one list row needs: the car it stands for, references that the template builder
 * binds, and colour pairs. Create is the way in, since it instantiates the template and runs Init.
 */
#pragma once
// "_Popup/GameRefitCarListItem": one owned car in the show-port car list. Its select button puts a
// five-star car on the selected show port and refuses any other.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class CarData;

class GameRefitCarListItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitCarListItem";
    static constexpr const char* OnlyFiveStarTip = "txt_tip_only_five_star";

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Image> LevelIcon;
    engine::Ref<engine::Text> PriceTxt;
    // The popup passes the record held by the save data, so a change made through this pointer
    // changes the owned car. Null until Init.
    std::shared_ptr<CarData> SelfCarType;
    // Gold first, grey second, the order in which Init passes them to PaintStars.
    std::array<engine::Color, 2> StarColors{engine::Color{1.0f, 0.8f, 0.1f, 1.0f},
                                            engine::Color{0.35f, 0.35f, 0.35f, 1.0f}};
    std::vector<engine::Ref<engine::Image>> StarImages;
    engine::Ref<engine::GameObject> RefitState;
    // Colours, despite the name: 0 for the plain row, 1 for a five-star car. TextColors uses the
    // same index.
    std::array<engine::Color, 2> BgSprites{engine::Color{0.93f, 0.93f, 0.9f, 1.0f},
                                           engine::Color{1.0f, 0.9f, 0.65f, 1.0f}};
    std::array<engine::Color, 2> TextColors{engine::Color{0.2f, 0.2f, 0.2f, 1.0f},
                                            engine::Color{0.55f, 0.3f, 0.0f, 1.0f}};

    static GameRefitCarListItem* Create(const std::shared_ptr<CarData>& car, engine::Transform* parent);
    void Init(const std::shared_ptr<CarData>& car);
    void SetIcon();
    void ClickBtn(const std::string& pName);

    static void RegisterTemplate();
};
