#pragma once
// The rotate-gesture widget "_OpeTool/GameOpeUiRotate" of the tools that unscrew a cap or a filter: the
// ring that shows how far it is turned, the turn-this-way tip with its spinning arrow, and the press button.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

class GameProgressBar;
class JubRotateByAxis;

class GameOpeUiHandler : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_OpeTool/GameOpeUiRotate";

    engine::Ref<GameProgressBar> CoverProgressBar;
    engine::Ref<engine::GameObject> TipTextUi;
    engine::Ref<JubRotateByAxis> TipRotateAxis;
    engine::Ref<engine::Image> ImagePress;
    // [0] released, [1] pressed.
    std::array<std::shared_ptr<engine::Sprite>, 2> PressSprites;

    void SetTipUiEnable(bool pEnable);
    void SetUiPressed(bool pPress);
};
