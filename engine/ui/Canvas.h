#pragma once
// A canvas: the root of a UI tree (or a nested one with its own sorting). Root canvases follow the
// reference resolution 768 x 1366 matched on width: always 768 units wide and 768 x h / w units tall,
// laid on the depth-0 plane of their UI camera, so UI objects have real world positions.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 768.0f;
    static constexpr float kReferenceHeight = 1366.0f;
    // Half the height the UI camera sees: 1366 reference units span 10 world units.
    static constexpr float kUiOrthographicSize = 5.0f;

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order this canvas draws in: its own when it is a root or overrides sorting, else its parent's.
    int renderOrder() const;
    RectTransform* rectTransform() const;

    // Screen pixels per canvas unit.
    static float scaleFactor();
    // Size of a root canvas for the current screen.
    static glm::vec2 ReferenceSize();
    // Screen pixels (origin bottom left) to and from this root canvas's local plane (origin at its centre).
    static glm::vec2 ScreenToCanvas(glm::vec2 screen);
    static glm::vec2 CanvasToScreen(glm::vec2 canvasPoint);

    // Sizes a root canvas and puts it in front of its camera. The UI module does it every frame.
    void Place();

    // The outermost enabled canvas above (or on) an object; null outside any canvas.
    static Canvas* RootCanvasOf(const GameObject* go);
    // The nearest enabled canvas at or above an object.
    static Canvas* CanvasOf(const GameObject* go);
};

}  // namespace engine
