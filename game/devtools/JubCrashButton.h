#pragma once
// A debug-only button that makes the app crash: the eighth tap of a series, each within DurationCount of
// the one before, starts a visible five-second countdown, after which the process crashes with one of four
// kinds (not inside the editor). Hidden without the debug switch, decided as it starts.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBuilder.h"
#include "game/devtools/ForcedCrash.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace engine {
class Text;
}

class JubCrashButton : public JubCommButtonView {
public:
    static constexpr const char* CountdownFormat = "即将强制崩溃！原因：{0} 倒计时：{1}";
    static constexpr int CountdownSeconds = 5;

    float m_TimeCount = 0;
    int m_Count = 0;
    int TapCount = 6;
    float DurationCount = 0.8f;
    // The countdown text on the button.
    engine::Ref<engine::Text> CountText;

    bool CountingDown() const { return m_CountingDown; }

    void Start() override;

    static engine::ui::Node Build(const std::string& pName);

protected:
    void OnBtnClickEvent() override;

private:
    // Touches nothing of the button but its text, which may go before the crash.
    static engine::Routine Countdown(engine::Ref<engine::Text> pText);

    bool m_CountingDown = false;
};
