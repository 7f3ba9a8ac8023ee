/*
 * Turns a run of quick taps into a deliberate crash. A tap either extends the current run or
 * starts a new one, depending on the deadline the previous tap left in m_TimeCount. Once the run
 * is long enough, a routine switches UI input off, counts down beside the button and crashes the
 * process.
 */
#include "game/devtools/JubCrashButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"

void JubCrashButton::Start() {
    gameObject()->SetActive(DebugSwitch::On());
    if (CountText) CountText->SetText("");
}

void JubCrashButton::OnBtnClickEvent() {
    engine::LogError("JubCrashView " + std::to_string(m_Count));
    const float now = engine::Time::time();
    // The first tap of a run sets the count to 0 and taps two to eight raise it to 7, the first
    // value above TapCount. The deadline moves with every tap, so only the gap between
    // neighbouring taps matters.
    if (m_TimeCount > now) {
        ++m_Count;
        if (m_Count > TapCount && !m_CountingDown) {
            // Not set back afterwards, so one button starts at most one countdown however long the
            // tapping goes on.
            m_CountingDown = true;
            // On the main controller, so that closing the panel does not call the crash off.
            engine::Component* owner =
                GameManager::Instance ? static_cast<engine::Component*>(GameManager::Instance.Get()) : this;
            engine::StartRoutine(owner, Countdown(CountText));
        }
    } else {
        m_Count = 0;
    }
    m_TimeCount = now + DurationCount;
}

// The text is taken by value because the routine lives on across its waits, where a reference to
// the caller's Ref could dangle.
engine::Routine JubCrashButton::Countdown(engine::Ref<engine::Text> pText) {
    if (auto* events = engine::EventSystem::current()) events->SetEnabled(false);
    // Drawn once before the loop, so the kind announced is the kind that happens. The index stays
    // valid because Range leaves out its upper bound.
    const ForcedCrashKind kind = ForcedCrash::Kinds[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(ForcedCrash::Kinds.size())))];
    for (int i = CountdownSeconds; i >= 1; --i) {
        if (pText) pText->SetText(engine::Format(CountdownFormat, ForcedCrash::Name(kind), i));
        co_await engine::Seconds(1);
    }
    if (!ForcedCrash::InEditor()) ForcedCrash::Crash(kind);
}

engine::ui::Node JubCrashButton::Build(const std::string& pName) {
    namespace ui = engine::ui;
    ui::Node button = ui::Image(pName).Size(230, 52).Color("#7B241C");
    button.Add(FrameUi::Caption(GameLocalization::Get("txt_btn_debug_crash")));
    // The countdown shows beside the button, where the tester keeps looking.
    ui::Node count = ui::Text("CountText", "", 18).Size(236, 52).Pos(244, 0).Color("#C0392B").Wrap();
    count.Get<engine::Text>()->raycastTarget = false;
    button.Add(count);
    button.With<JubCrashButton>([&](JubCrashButton& b) {
        b.buttonName = pName;
        b.CountText.Reset(count.Get<engine::Text>());
    });
    return button;
}
