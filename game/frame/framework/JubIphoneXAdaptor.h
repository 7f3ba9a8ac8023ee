#pragma once
// Keeps a panel out of a screen's notch and rounded corners by pulling its anchors in to the safe area.
// On Android the safe area is simulated from the screen's ratio; elsewhere the platform reports it.
// Acts once, at start.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Device.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class JubIphoneXAdaptor : public engine::Component {
public:
    enum FitMode : int { Left = 1, Right = 2, Top = 4, Bottom = 8, All = 15 };

    // The notch's share of a tall screen, in screen fractions: [0] portrait, [1] landscape.
    static constexpr engine::Rect NSA_iPhoneX[2] = {
        {0.0f, 0.048029557f, 1.0f, 0.9039409f},
        {0.048029557f, 0.061333332f, 0.9039409f, 0.93866664f},
    };
    static constexpr float SAFE_AREA_ASPECT = 1.7977529f;

    engine::Rect LastSafeArea{};
    int _fitMode = All;
    bool _alreadyRefreshed = false;
    glm::vec2 _originalAnchorMin{0.0f};
    glm::vec2 _originalAnchorMax{0.0f};
    engine::Rect lastRect{};

    void Start() override { Refresh(); }

    void Refresh();
    // The safe area in pixels.
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(const engine::Rect& r);
    bool MatchFitMode(int fitMode) const { return (_fitMode & fitMode) == fitMode; }

private:
    engine::RectTransform* Panel();
    engine::Ref<engine::RectTransform> selfPanel;
};
