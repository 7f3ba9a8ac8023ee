#pragma once
// A debug-only button that wipes all saved data of the game (JubUtility::ClearSavedRecord) and then switches
// every common button off, so that the game must be restarted. Hidden without the debug switch, decided as
// it starts. The wipe waits for a yes in the framework's confirmation popup, and a guard keeps it wiped
// against what the still-running game stores until it ends, so the next start is a first run.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubCommButtonView.h"

class JubResetButton : public JubCommButtonView {
public:
    static constexpr const char* ConfirmKey = "txt_debug_reset_confirm";

    void Start() override;

    // The wipe and the dead buttons, without asking.
    static void ResetNow();

    static engine::ui::Node Build(const std::string& pName);

protected:
    void OnBtnClickEvent() override;
};

// Lives on a persistent object from a reset to the end of the run, and wipes again as the game pauses,
// quits or is torn down, after everything else has stored its last values.
class JubResetGuard : public engine::Component {
public:
    static constexpr const char* ObjectName = "JubResetGuard";

    static void Install();

    void OnApplicationPause(bool pPaused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};
