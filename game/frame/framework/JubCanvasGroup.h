#pragma once
// A named canvas group that fades or slides in and out when a scene manager names it on the bus.
// "AllCanvas" addresses every group at once (only in the single-name forms).

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class JubCanvasGroup : public engine::Component {
public:
    static constexpr const char* AllCanvasName = "AllCanvas";

    std::string SelfName;
    // Default to the group and the object this component sits on.
    engine::Ref<engine::CanvasGroup> SelfCanvas;
    engine::Ref<engine::GameObject> MoveRoot;
    glm::vec3 ShowPos{0.0f};
    glm::vec3 HidePos{0.0f};
    engine::Ease ShowEase = engine::Ease::OutQuad;
    engine::Ease HideEase = engine::Ease::OutQuad;

    void Awake() override;
    void OnDestroy() override;

private:
    void SetCanvasAlpha(const std::string& pName, bool pRaycast, float pValue, float pAnimTime);
    void SetListCanvasAlpha(const std::vector<std::string>& pNames, bool pRaycast, float pValue,
                            float pAnimTime);
    void MoveCanvas(const std::string& pName, bool pShow, float pAnimTime);
    void MoveListCanvas(const std::vector<std::string>& pNames, bool pShow, float pAnimTime);

    void FadeSelf(bool pRaycast, float pValue, float pAnimTime);
    void MoveSelf(bool pShow, float pAnimTime);
    bool IsMine(const std::string& pName) const { return pName == SelfName || pName == AllCanvasName; }
    bool InList(const std::vector<std::string>& pNames) const;
    engine::CanvasGroup* Group();
    engine::GameObject* Root();
};
