#pragma once
// Turns this frame's touches into UI pointer events: down, up, click, enter, exit, potential drag, begin
// drag, drag, end drag and drop, each delivered to the nearest handler at or above the hit graphic.
// On release pointer-up comes before end-drag; a press that became a drag gives no click; when a drag
// starts on another object than the pressed one, the pressed one gets its pointer-up at once.

#include <map>
#include <memory>

#include "engine/ui/EventData.h"

namespace engine {

class PointerInput {
public:
    void Process();
    // Whether the pointer (-1: any) is over a UI element.
    bool IsOver(int pointerId) const;
    // Forgets every pointer without sending anything (input was switched off).
    void Clear() { pointers_.clear(); }
    const PointerEventData* Find(int pointerId) const;

private:
    void Press(PointerEventData& d, GameObject* over);
    void Release(PointerEventData& d, GameObject* over);
    void Drag(PointerEventData& d);
    void EnterExit(PointerEventData& d, GameObject* over);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
};

}  // namespace engine
