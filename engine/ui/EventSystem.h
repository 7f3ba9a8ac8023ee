#pragma once
// The switch and settings of UI input. While every event system in the runtime is disabled nothing
// reaches the UI; a runtime without any event system delivers pointer events with the defaults.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

class EventSystem : public Component {
public:
    static constexpr int kDefaultDragThreshold = 10;

    // The first enabled event system on an active object; null when there is none.
    static EventSystem* current();

    // Pixels a pointer moves from its press before a drag begins.
    int pixelDragThreshold = kDefaultDragThreshold;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go) { selected_.Reset(go); }

    // Whether the pointer (a finger id; -1 for the primary pointer) is over a UI element now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every UI hit at a screen point, topmost first (the shared hit test).
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    void Awake() override;
    void OnDestroy() override;

    // Whether UI input flows now, and the threshold in force (for the pointer processing).
    static bool InputAllowed();
    static int DragThreshold();
    // A hit test at a screen point now, for gestures that ignore touches over the UI.
    static bool IsScreenPointOverUI(glm::vec2 screen);

private:
    Ref<GameObject> selected_;
};

}  // namespace engine
