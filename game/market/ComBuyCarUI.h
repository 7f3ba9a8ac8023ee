#pragma once
// The price label of a car in the buy scene's overview.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class ComBuyCarUI : public engine::Component {
public:
    static constexpr const char* PrefabPath = "ComBuyCarUI";

    engine::Ref<engine::Text> PriceText;

    static ComBuyCarUI* Create(engine::Transform* parent);
    static void RegisterTemplate();
};
