#pragma once
// The earnings ticker: every frame of play each occupied show port counts toward its next minute, and a
// full minute adds the refitted car's earnings to the port. It also shows the total of all ports. It sits
// on the main UI, which outlives scene loads, so earnings accrue in every scene; only the first live
// ticker accrues, so a second one can never pay twice.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Text;
}

class GameRefitEarningsControl : public engine::Component {
public:
    static constexpr float PulseTime = 0.17f;

    static engine::Event<> UpdateRefitEaringStateAc;
    // The ticker that accrues; null while none is alive.
    static engine::Ref<GameRefitEarningsControl> Ticking;

    // Its parent is the whole total display, shown, hidden and pulsed as one.
    engine::Ref<engine::Text> EarningText;
    engine::RoutineHandle AnimCoroutine;

    static float TotalEarnings();
    void UpdateEarningState();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The total display with its ticker, for the main UI.
    static engine::ui::Node Build();

private:
    // One port's frame: true when a minute completed and paid.
    static bool Accrue(int index, float dt);
    engine::Routine Pulse();
    bool subscribed_ = false;
};
