#pragma once
// A debug-only button that opens the cheat panel; hidden without the debug switch, decided as it wakes.

#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubCommButtonView.h"

class JubDebugBtn : public JubCommButtonView {
public:
    static engine::ui::Node Build(const std::string& pName);

protected:
    void ProcessAwake() override;
    void OnBtnClickEvent() override;
};
