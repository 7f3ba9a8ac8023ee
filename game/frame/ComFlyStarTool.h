#pragma once
// A single star or icon that flies to a target with a particle trail and destroys itself on arrival.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class ParticleSystem;
class Transform;
}  // namespace engine

class ComFlyStarTool : public engine::Component {
public:
    static constexpr const char* PrefabPath = "ComFlyStarTool";

    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::ParticleSystem> selfParticle;
    glm::vec3 StartPos{0.0f};
    glm::vec3 EndPos{0.0f};
    float MoveDelayTime = 0;
    float MoveTime = 0.5f;
    engine::Ease MoveType = engine::Ease::InQuad;
    bool DestoryOnEnd = true;

    // A star under the UI root from pStartPos to pEndPos (world positions); null without its template.
    static ComFlyStarTool* FlyIcon(const glm::vec3& pStartPos, const glm::vec3& pEndPos, float pDelayTime,
                                   float pMoveTime);
    static ComFlyStarTool* Create(engine::Transform* pParent);
    void SetIcon(const std::string& pPath, float pScale);
    void StartFly();
    void OnAnimComplete();

    static void RegisterTemplate();
};
