#pragma once
// Pointer events of the UI: the record handed to handlers and the handler interfaces a component
// implements to receive them. Each event goes to the nearest object at or above the hit graphic that
// has an enabled handler of its kind, and to every such handler on that object.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Graphic;
class Canvas;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // position in draw order; higher is nearer the viewer
    glm::vec2 screenPosition{0.0f};
    glm::vec3 worldPosition{0.0f};
    bool isValid() const { return gameObject != nullptr; }
};

enum class InputButton { Left, Right, Middle };

class PointerEventData {
public:
    int pointerId = 0;
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    // Cleared by a handler of the potential drag to start dragging without the threshold (sliders).
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;  // the object that got the pointer-down (or will get the click)
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

// Finding and calling handlers (the original engine's ExecuteEvents).
struct ExecuteEvents {
    // The nearest object at or above `go` (itself first) with an enabled handler of kind H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);
    // Calls `fn` on every enabled handler of kind H on `go`; false when there was none.
    template <class H, class Fn>
    static bool Execute(GameObject* go, Fn&& fn);
    // Execute on the nearest handler at or above `go`; returns the object that handled it.
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn);
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent()) {
        if (!g->activeInHierarchy() || g->PendingDestroy()) continue;
        for (auto& c : g->Components())
            if (c->enabled() && !c->PendingDestroy() && dynamic_cast<H*>(c.get())) return g;
    }
    return nullptr;
}

template <class H, class Fn>
bool ExecuteEvents::Execute(GameObject* go, Fn&& fn) {
    if (!go || !go->Alive()) return false;
    std::vector<Ref<Component>> handlers;
    for (auto& c : go->Components())
        if (c->enabled() && !c->PendingDestroy() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        fn(*dynamic_cast<H*>(c));
    }
    return !handlers.empty();
}

template <class H, class Fn>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
}

}  // namespace engine
