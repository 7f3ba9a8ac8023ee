#pragma once
// Shows the frame rate in the text on its object, refreshed every UpdateInterval seconds. The shown
// texts are made once, so the counter allocates nothing per frame.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class ComFPSCounter : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Debug/ComFPSCounter";
    static constexpr int MaxShown = 300;

    float UpdateInterval = 0.3f;
    float _framesAccumulated = 0;
    float _framesDrawnInTheInterval = 0;
    float _timeLeft = 0;
    engine::Ref<engine::Text> _text;
    int _currentFPS = 0;

    // "00", "01", ... "99", "100", ... "300".
    static const std::array<std::string, MaxShown + 1>& StringsFrom00To300();

    void Start() override;
    void Update() override;

    static void RegisterTemplate();
};
