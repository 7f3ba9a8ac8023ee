#pragma once
// One currency icon of a reward burst: it scatters from where the reward was earned and flies into the
// currency bar. FlyIcon makes the whole burst under the UI root; the bar's AddValue, delayed by
// GameData::ComFlyTime, counts when the icons arrive.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class Template;
class Transform;
}  // namespace engine

class ComFlyIconTool : public engine::Component {
public:
    static constexpr const char* PrefabPath = "ComFlyIconTool";
    static constexpr const char* TypedPrefabPath = "ComFlyIconTool_{0}";
    static constexpr const char* BurstSound = "_Sounds/Collectrewards";
    static constexpr const char* NativeSound = "_Sounds/money";
    static constexpr float BurstVolume = 0.3f;
    static constexpr int NativeAmount = 5;

    engine::Ref<engine::Image> IconImage;
    bool IsWorldStartPos = true;
    glm::vec3 StartPos{0.0f};
    glm::vec3 EndPos{0.0f};
    bool IsWorldEndPos = true;
    float AppearDelayTime = 0;
    glm::vec2 AppearAmountVec{10.0f, 14.0f};
    float AppearDuration = 0.075f;
    glm::vec2 IconScalePercent{0.0f, 0.0f};
    glm::vec2 IconScaleVec{1.0f, 1.0f};
    // x between the first and second value, y between the fourth and third.
    glm::vec4 RandomVec{-100.0f, 100.0f, 100.0f, -100.0f};
    float AppearTime = 0.3f;
    bool AppearAnimByCustom = false;
    engine::Ease AppearType = engine::Ease::InQuad;
    float MoveDelayTime = 0;
    float MoveTime = 0.5f;
    bool MoveAnimByCustom = false;
    engine::Ease MoveType = engine::Ease::InQuad;
    bool DestoryOnEnd = true;

    // The burst of `pIcon`'s icon from pStartPos to pEndPos (world positions unless pIsLocal); returns the
    // number of icons made.
    static int FlyIcon(const std::string& pIcon, const glm::vec3& pStartPos, const glm::vec3& pEndPos,
                       bool pIsLocal);
    // Five icons straight from start to end, without the scatter.
    static int FlyIconNative(const std::string& pIcon, const glm::vec3& pStartPos, const glm::vec3& pEndPos,
                             bool pIsLocal);
    static ComFlyIconTool* Create(const std::string& pType, engine::Transform* pParent);

    void StartFly();
    void OnAppearFinished();
    void OnAnimComplete();

    static void RegisterTemplates();

private:
    static ComFlyIconTool* Spawn(const std::shared_ptr<engine::Template>& pPrefab, const std::string& pIcon,
                                 const glm::vec3& pStartPos, bool pIsLocal);
};
