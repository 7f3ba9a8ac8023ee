#pragma once
// The main buy button's attention animation and red dot. The dot shows, from popularity level 2, while
// some stage of an open chapter is new and open to enter. The animation is a scale pulse (to 1.1 and back
// every 0.5 s), as the engine's animators move nothing.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class GameBtnAnimControl : public engine::Component {
public:
    static engine::Event<bool> AnimStateAc;
    static engine::Event<> RedPointAc;

    engine::Ref<engine::GameObject> RedPoint;

    // Whether the dot is due now.
    static bool RedPointDue();

    bool Animating() const { return animating_; }
    bool RedPointShown() const;

    void Start() override;
    void OnDestroy() override;

private:
    void SetAnimState(bool pOn);
    void RefreshRedPoint();
    bool subscribed_ = false;
    bool animating_ = false;
};
