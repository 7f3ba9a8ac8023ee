/*
 * Keeps event systems listed in the UI module from Awake to OnDestroy, and answers input queries
 * from the first active one. Hit tests go to the shared raycaster.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/UiModule.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

void EventSystem::Awake() {
    UiModule::Get().AddEventSystem(this);
}
void EventSystem::OnDestroy() {
    // Uses FindModule with a null check, so destruction also works when the module isn't found.
    if (auto* m = Runtime::Current().FindModule<UiModule>()) m->RemoveEventSystem(this);
}

EventSystem* EventSystem::current() {
    auto* m = Runtime::Current().FindModule<UiModule>();
    if (!m) return nullptr;
    for (EventSystem* es : m->eventSystems())
        if (es->isActiveAndEnabled()) return es;
    return nullptr;
}

bool EventSystem::InputAllowed() {
    auto* m = Runtime::Current().FindModule<UiModule>();
    // An empty list allows input, but a list with no active entry blocks it; current() returns
    // null in both cases.
    if (!m || m->eventSystems().empty()) return true;
    return current() != nullptr;
}

int EventSystem::DragThreshold() {
    EventSystem* es = current();
    return es ? es->pixelDragThreshold : kDefaultDragThreshold;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return UiModule::Get().PointerOverUI(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    UiRaycaster::RaycastAll(data.position, results);
}

bool EventSystem::IsScreenPointOverUI(glm::vec2 screen) {
    return UiRaycaster::Raycast(screen).isValid();
}

}  // namespace engine
