/*
 * Turns touches into pointer events, keeping one PointerEventData per finger in pointers_ from
 * touch-down to lift. For each touch, Process refreshes the position and raycast, then runs Press
 * (on the first frame), EnterExit, Drag and, at the end, Release. Those steps share state through
 * the event data: Press picks the pressed and dragged objects, Drag may cancel the click, and
 * Release reads what is left to choose between click and drop.
 */
#include "engine/ui/PointerInput.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

// Taps this close in time on the same element count as a double tap.
constexpr float kMultiClickSeconds = 0.3f;

// Compares squared lengths, which saves a square root. With a threshold of 10, a move of (6, 8)
// gives 36 + 64 = 100 and starts the drag.
bool ShouldStartDrag(const PointerEventData& d, int threshold) {
    if (!d.useDragThreshold) return true;
    const glm::vec2 moved = d.position - d.pressPosition;
    const float t = static_cast<float>(threshold);
    return glm::dot(moved, moved) >= t * t;
}

}  // namespace

const PointerEventData* PointerInput::Find(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

// A negative id matches every pointer; otherwise only the one with that id counts.
bool PointerInput::IsOver(int pointerId) const {
    for (const auto& [id, d] : pointers_)
        if ((pointerId < 0 || id == pointerId) && d->pointerEnter) return true;
    return false;
}

void PointerInput::Process() {
    InputState& in = InputState::Get();
    in.BeginFrame();
    if (!EventSystem::InputAllowed()) {
        Clear();
        return;
    }
    // A copy, so that the loop and the sweep at the end see the same list whatever the handlers
    // do.
    const std::vector<Touch> touches = in.touches();
    for (const Touch& t : touches) {
        auto it = pointers_.find(t.fingerId);
        if (it == pointers_.end()) {
            if (t.phase != TouchPhase::Began) continue;  // went down while input was off
            auto d = std::make_unique<PointerEventData>();
            d->pointerId = t.fingerId;
            it = pointers_.emplace(t.fingerId, std::move(d)).first;
        }
        PointerEventData& d = *it->second;
        d.position = t.position;
        // A finger that has just landed has not moved, so no drag can start from a stale delta.
        d.delta = t.phase == TouchPhase::Began ? glm::vec2(0.0f) : t.deltaPosition;
        d.Reset();
        d.pointerCurrentRaycast = UiRaycaster::Raycast(t.position);
        GameObject* over = d.pointerCurrentRaycast.gameObject;

        if (t.phase == TouchPhase::Began) Press(d, over);
        // Comes after Press, so on the first frame a handler gets pointer-down before
        // pointer-enter.
        EnterExit(d, over);
        Drag(d);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(d, over);
            // Leaving for null sends an exit to the whole hovered chain; it must happen before the
            // erase destroys d.
            EnterExit(d, nullptr);
            pointers_.erase(t.fingerId);
        }
    }
    // Pointers whose touch vanished without an end (should not happen) are forgotten.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool seen = false;
        for (const Touch& t : touches) seen = seen || t.fingerId == it->first;
        // erase returns the next iterator, so the loop goes on without touching the removed entry.
        it = seen ? std::next(it) : pointers_.erase(it);
    }
}

void PointerInput::Press(PointerEventData& d, GameObject* over) {
    d.eligibleForClick = true;
    d.delta = glm::vec2(0.0f);
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // The object that took the pointer-down counts as pressed. If none did, the nearest click
    // handler does, so an element that handles only clicks can still be clicked.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::unscaledTime();
    if (pressed && d.lastPress.Get() == pressed && now - d.clickTime < kMultiClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress.Reset(pressed);
    d.rawPointerPress.Reset(over);
    // Only a candidate so far: Drag sends begin-drag once the pointer has moved far enough. The
    // handler called below may clear useDragThreshold to start on the first movement.
    d.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void PointerInput::Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging && ShouldStartDrag(d, EventSystem::DragThreshold())) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // From here on Release gives no click, even if the finger comes back to the pressed object.
    d.eligibleForClick = false;
    // A button inside a scrolling list, for example: the list takes over the drag, so the button
    // gets its pointer-up now, and clearing pointerPress keeps Release from sending a second one.
    if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    // Read again, since the handlers called above had access to d.
    if ((drag = d.pointerDrag.Get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void PointerInput::Release(PointerEventData& d, GameObject* over) {
    if (GameObject* pressed = d.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the finger to lift over the same click handler it pressed; sliding off a
    // button before lifting gives none.
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* pressed = d.pointerPress.Get();
    if (pressed && pressed == clickTarget && d.eligibleForClick) {
        d.pointerClick.Reset(pressed);
        ExecuteEvents::Execute<IPointerClickHandler>(pressed,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.pointerDrag && d.dragging) {
        // The drop goes to what lies under the finger, not to the dragged object, and comes before
        // that object's end-drag.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.lastPress.Reset(d.pointerPress.Get());
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    // Only a drag that really began gets an end; a candidate that never passed the threshold is
    // just dropped.
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag.Reset();
}

// Moving from button A to button B in one panel sends an exit to A and an enter to B; the panel,
// being in both chains, hears nothing. With over null the whole old chain exits.
void PointerInput::EnterExit(PointerEventData& d, GameObject* over) {
    GameObject* old = d.pointerEnter.Get();
    if (old == over) return;
    // Exit from the old chain and enter the new one, up to the first object they share.
    auto chain = [](GameObject* g) {
        std::vector<GameObject*> v;
        for (; g; g = g->Parent()) v.push_back(g);
        return v;
    };
    const auto oldChain = chain(old);
    const auto newChain = chain(over);
    auto contains = [](const std::vector<GameObject*>& v, GameObject* g) {
        for (auto* x : v)
            if (x == g) return true;
        return false;
    };
    for (GameObject* g : oldChain) {
        if (contains(newChain, g)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    // Set between the two loops: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    d.pointerEnter.Reset(over);
    for (GameObject* g : newChain) {
        if (contains(oldChain, g)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(g,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

}  // namespace engine
