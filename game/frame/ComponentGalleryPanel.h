#pragma once
// A developer's panel holding the small components no screen of the game carries, so they can be seen
// and tried: a snapping list, a spinner, a touch catcher, gradients, a drifting background, a particle
// replay, a typewriter, a timed effect, the haptic presets and the gyroscope's camera and bar.
// Opened by path ("ComponentGalleryPanel") through the dialog manager.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/GyroBase.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class GameEiffectControl;
class GameProgressBar;
class JubScrollRectHelper;
class TextWriterTool;

namespace Game::Gyro {
class GyroCamera;
class GyroManager;
}  // namespace Game::Gyro

class ComponentGalleryPanel : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "ComponentGalleryPanel";
    static constexpr const char* EffectPath = "_Effect/GalleryEffect";
    static constexpr const char* PatternPath = "_Haptics/GalleryPattern";
    static constexpr int ItemCount = 11;
    // Characters the typewriter adds per "MoreBtn".
    static constexpr int TypeStep = 5;
    static constexpr float EffectSeconds = 0.5f;

    static engine::Ref<ComponentGalleryPanel> Instance;

    engine::Ref<JubScrollRectHelper> ListHelper;
    engine::Ref<TextWriterTool> Writer;
    engine::Ref<engine::Text> WriterText;
    engine::Ref<engine::Transform> EffectAnchor;
    engine::Ref<GameEiffectControl> Effect;
    engine::Ref<Game::Gyro::GyroCamera> Camera;
    engine::Ref<Game::Gyro::GyroManager> Gyro;
    engine::Ref<GameProgressBar> GyroBar;
    // What the list shows as current, once it has been set up.
    int ListIndex = -1;
    Game::Gyro::GyroBase BarValue;

    // Characters of the typewriter's text, and how many are shown.
    int TypewriterLength();
    int TypewriterShown();

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClickChildBtn(const std::string& pName) override;
    void DestroyPopup() override;

    static void RegisterTemplate();
};
