#pragma once
// The personalised-ads switch: each click stores the other choice, and each update tells the publisher
// SDK, so the stored choice reaches it whenever a screen with the switch opens.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace engine {
class GameObject;
}

class GameAdSetToggle : public JubCommButtonView {
public:
    static constexpr const char* EnableKey = "ComEnablePersonalizedAds";

    engine::Ref<engine::GameObject> EnableUi;
    engine::Ref<engine::GameObject> DisableUi;

    static bool EnablePersonalizedAds();
    static void SetEnablePersonalizedAds(bool pEnable);

    void Start() override;

    // The switch with its two state pictures, named `pName`.
    static engine::ui::Node Build(const std::string& pName);

protected:
    void OnBtnClickEvent() override;

private:
    void UpdateState();
};
