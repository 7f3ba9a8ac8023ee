#pragma once
// What a barn place and a temporary place share: the car's look (grade, name, new mark, stars, picture)
// and the two ways out with the car, to the refit screen or the show mode of the repair room.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CarData;

class GameCarBarnListItemBase : public engine::Component {
public:
    static constexpr const char* NoCarText = "txt_no_car";

    std::vector<engine::Ref<engine::Image>> StarState;
    std::array<engine::Color, 2> StarColors{engine::Color{1.0f, 0.8f, 0.1f, 1.0f},
                                            engine::Color{0.35f, 0.35f, 0.35f, 1.0f}};
    engine::Ref<engine::Text> BarnIndexTxt;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Image> LevelIcon;
    engine::Ref<engine::GameObject> RefitTips;
    engine::Ref<engine::GameObject> NewTips;
    engine::Ref<engine::GameObject> ShowBtn;
    engine::Ref<engine::GameObject> RefitBtn;

    const std::shared_ptr<CarData>& Car() const { return SelfCarType; }
    void InitCarMsg();
    void SetIcon();
    void CarStar();
    // "GotoRefitBtn" and "GotoShowBtn"; true when the name was one of them.
    bool ClickCarBtn(const std::string& pName);

protected:
    // The template nodes both barn rows show a car with, made and referenced here; each row lays them out.
    struct CarRowNodes {
        engine::ui::Node index, icon, level, name, stars, newTips, refitTips, show, refit;
    };
    CarRowNodes BuildCarRow(std::function<void(const std::string&)> click);

    void RecordPositions();
    std::shared_ptr<CarData> SelfCarType;
    glm::vec3 NameVector3{0.0f};
    glm::vec3 StarVector3{0.0f};
    glm::vec3 DisVector3{-70.0f, 0.0f, 0.0f};
};
