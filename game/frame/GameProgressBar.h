#pragma once
// A progress bar: a fill image and a whole-percent text.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameProgressBar : public engine::Component {
public:
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Image> ProgressFillImage;

    // Clamped to 0..1.
    void SetProgress(float pValue);
    void SetBarVisible(bool pVisible);
    float Progress() const { return value_; }

private:
    float value_ = 0;
};
