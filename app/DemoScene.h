#pragma once
// A small scene that shows the front end working until the game's own scenes arrive: a button opens
// a panel that pops in with a tween; the panel's button or the back key closes it. The number of
// openings is stored, so `state` shows something.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace brevalto::app {

class DemoController : public engine::Component {
public:
    static constexpr const char* kPanelPath = "_Demo/DemoPanel";
    static constexpr const char* kOpenCountKey = "DemoOpenCount";

    void OpenPanel();
    void ClosePanel();
    bool PanelOpen() const { return static_cast<bool>(panel_); }
    void Start() override;
    void Update() override;

private:
    void ShowCount();
    engine::Ref<engine::GameObject> panel_;
};

// Registers the demo scene and its panel template and makes the demo the front end's boot.
void InstallDemo();

}  // namespace brevalto::app
