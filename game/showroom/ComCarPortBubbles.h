#pragma once
// The bubbles over the lot's ports: the show-earnings bubble (the earnings of every show port, collected
// when tapped), the state bubble of a sell port (its lock, or the look of its state, in which the lot
// writes countdowns and prices) and the tip over an empty sell port. A tap on a sell-port bubble or tip
// is a tap on its port: it goes to the lot's port selection through ProcessSelectAc.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class CarSpaceGld;

class ComCarRefitPortStateUI : public engine::Component {
public:
    static constexpr const char* PrefabPath = "ComCarRefitPortStateUI";
    // The lot's collect-all; it pays, clears the ports and hides the bubble.
    static engine::Event<> GetRefitRewardAc;

    engine::Ref<engine::Text> PriceTxt;

    static ComCarRefitPortStateUI* Create(engine::Transform* tParent);
    void InitUI(float value);
    void Hide();
};

class ComCarSellPortStateUI : public engine::Component {
public:
    static constexpr const char* PrefabPath = "ComCarSellPortStateUI";
    static constexpr const char* LockLevelFormat = "txt_port_level_unlock";
    static constexpr float PopTime = 0.2f;
    // A tap on the bubble or the tip of sell port n: the lot's selection of port n.
    static engine::Event<int> ProcessSelectAc;

    int SelfState = 0;
    engine::Ref<engine::GameObject> UIParent;
    // By sell-port state: 0 empty, 1 on sale, 2 sold.
    std::array<engine::Ref<engine::GameObject>, 3> UIState;
    engine::Ref<engine::Text> TimerTxt;
    engine::Ref<engine::Text> PriceTxt;
    engine::Ref<engine::Text> ExpTxt;
    engine::Ref<engine::Text> LockPriceTxt;
    engine::Ref<engine::Text> LockLevelTxt;
    engine::Ref<engine::Text> SellPriceTxt;
    // [0] the level is not reached, [1] the port can be bought.
    std::array<engine::Ref<engine::GameObject>, 2> LockState;
    int Index = 0;

    static ComCarSellPortStateUI* Create(engine::Transform* tParent);
    // The sell-port row of port `index` (the sell rows in Index order).
    static std::shared_ptr<CarSpaceGld> SellRow(int index);
    void InitUI(int state);
    void Hide();
};

class ComCarSellPortTipUI : public engine::Component {
public:
    static constexpr const char* PrefabPath = "ComCarSellPortTipUI";

    int Index = 0;
    engine::Ref<engine::GameObject> SellBtn;

    static ComCarSellPortTipUI* Create(engine::Transform* tParent);
    void Hide();
};

namespace ComCarPortBubbles {
void RegisterTemplates();
}
