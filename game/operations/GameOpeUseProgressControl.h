#pragma once
// A progress widget with a small and a big look and two marker lines. Only a scene template could use it.

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class GameProgressBar;

class GameOpeUseProgressControl : public engine::Component {
public:
    engine::Ref<GameProgressBar> ProgressBar;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> ProgressBarBgImage;
    engine::Ref<engine::Image> ProgressBarFillImage;
    // [0] small, [1] big.
    std::array<std::shared_ptr<engine::Sprite>, 2> ProgressBgSprites;
    std::array<std::shared_ptr<engine::Sprite>, 2> ProgressFillSprites;
    glm::vec2 PercentVec{0.5f, 0.65f};
    // Lowest and highest local height of a marker line.
    glm::vec2 PosYLimitVec{-110.0f, 46.0f};
    engine::Ref<engine::Transform> RedLineTrans;
    engine::Ref<engine::Transform> GreenLineTrans;
    std::vector<engine::Ref<engine::GameObject>> RelateUis;

    void SetBigSprite(bool pIsBig);
    void SetLinePos(engine::Transform* pLine, float pPercent);
    void SetVisible(bool pEnable);
};
