#pragma once
// A progress bar: a fill image and a whole-percent text. The repair tools, the popularity display and the
// rental map drive it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameProgressBar : public engine::Component {
public:
    static constexpr const char* PercentFormat = "{0:F0}%";

    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Image> ProgressFillImage;

    // Clamped to 0..1.
    void SetProgress(float pValue);
    void SetBarVisible(bool pVisible);
    float Progress() const { return m_Value; }

private:
    float m_Value = 0;
};
