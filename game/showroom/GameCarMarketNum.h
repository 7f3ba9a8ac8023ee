#pragma once
// A label of the market's car spaces: "{cars}/{rows}" with the market's count and every row of the
// car-space table, refreshed on the first frame and then every 2 s. A template may carry it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class GameCarMarketNum : public engine::Component {
public:
    static constexpr float RefreshTime = 2.0f;

    float Timer = 0;
    engine::Ref<engine::Text> SelfTxt;

    void Awake() override;
    void Update() override;
};
