/*
 * Averages the per-frame rate over an interval and shows it as a whole number from a prebuilt
 * table. Start finds the text and sets the countdown; Update does nothing without that text. The
 * sums restart after each refresh, so a shown number covers one interval.
 */
#include "game/devtools/ComFPSCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

const std::array<std::string, ComFPSCounter::MaxShown + 1>& ComFPSCounter::StringsFrom00To300() {
    // Filled once, on the first call; 7 becomes "07".
    static const auto strings = [] {
        std::array<std::string, MaxShown + 1> s;
        for (int i = 0; i <= MaxShown; ++i) s[static_cast<size_t>(i)] = (i < 10 ? "0" : "") + std::to_string(i);
        return s;
    }();
    return strings;
}

void ComFPSCounter::Start() {
    _text.Reset(GetComponent<engine::Text>());
    if (!_text) {
        engine::LogWarning("ComFPSCounter -> Start: the frame-rate counter needs a text component on its object");
        return;
    }
    _timeLeft = UpdateInterval;
}

// Frame time is the real one: at time scale 0 the rate reads 0 and the interval still runs out.
void ComFPSCounter::Update() {
    if (!_text) return;
    const float dt = engine::Time::unscaledDeltaTime();
    // A zero frame time would divide by zero below, so such a frame is not counted.
    if (dt <= 0) return;
    _framesDrawnInTheInterval += 1;
    // Sums rates, not times: at time scale 1, frames of 0.01 s and 0.04 s add 100 and 25, and
    // their average of 62.5 shows as 62.
    _framesAccumulated += engine::Time::timeScale() / dt;
    _timeLeft -= dt;
    if (_timeLeft > 0) return;
    // A steady 60 frames a second sums to 59.99998 in floats: the small margin keeps it 60.
    const float rate = _framesAccumulated / _framesDrawnInTheInterval + 1e-3f;
    // The clamp also keeps the value a valid index into the table.
    _currentFPS = static_cast<int>(std::clamp(rate, 0.0f, static_cast<float>(MaxShown)));
    _text->SetText(StringsFrom00To300()[static_cast<size_t>(_currentFPS)]);
    _framesAccumulated = 0;
    _framesDrawnInTheInterval = 0;
    _timeLeft = UpdateInterval;
}

void ComFPSCounter::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        engine::ui::Node root = engine::ui::Text("ComFPSCounter", "00", 28).Size(90, 40).Anchor({0, 1}).Pos(60, -30);
        root.With<ComFPSCounter>();
        return root.go();
    });
}
