#pragma once
// An empty text that, after a burst of quick taps (each within DurationCount of the one before), shows the
// build: version, build number, platform, channel and A/B value. The ninth quick tap shows it, and every
// further quick tap shows it again; a pause starts the count over.

#include <string>

#include "game/frame/framework/JubCommButtonView.h"

class JubVersionView : public JubCommButtonView {
public:
    static constexpr const char* BuildFormat = "v{0} build{1} {2} {3} {4}";

    int TapCount = 7;
    float DurationCount = 0.6f;

    void Start() override;
    static std::string BuildInfo();

protected:
    void OnBtnClickEvent() override;

private:
    float m_TimeCount = 0;
    int m_Count = 0;
};
