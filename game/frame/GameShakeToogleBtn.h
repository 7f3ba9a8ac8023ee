#pragma once
// The settings button that flips the vibration switch; switching off warns once with a haptic, switching
// on confirms with one.

#include "engine/core/Object.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace engine {
class GameObject;
}

class GameShakeToogleBtn : public JubCommButtonView {
public:
    static constexpr const char* VibrationEventName = "Setting_popup_vibration";

    engine::Ref<engine::GameObject> enableUi;
    engine::Ref<engine::GameObject> disableUi;

    void Start() override { RefreshUi(); }

protected:
    void OnBtnClickEvent() override;

private:
    void RefreshUi();
};
