#pragma once
// The car info widget: grade icon, name, description, age and mileage, and the stars lit up to the
// car's condition.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CarData;

class GameCarMsgItem : public engine::Component {
public:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> nametxt;
    engine::Ref<engine::Text> destxt;
    engine::Ref<engine::Text> yearstxt;
    engine::Ref<engine::Text> kmtxt;
    engine::Ref<engine::Text> popularitytxt;
    std::vector<engine::Ref<engine::Image>> StarState;
    engine::Color StarColors[2] = {engine::Color(1.0f, 0.8f, 0.2f, 1.0f), engine::Color(0.4f, 0.4f, 0.4f, 1.0f)};
    std::shared_ptr<CarData> SelfCarMsg;

    void Init(std::shared_ptr<CarData> car);
    void CarStar();
    // Stars shown lit.
    int LitStars() const;
};
