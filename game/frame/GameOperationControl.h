#pragma once
// An invisible panel over a 3D view that reports presses and drags to whoever subscribes while it is
// shown. The main controller holds the one shared by the lot, the repair room and its tools.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"

class GameOperationControl : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    enum DragPhase { DragBegin = 0, DragMove = 1, DragEnd = 2 };

    GameOperationControl();

    // True on pointer down, false on pointer up.
    engine::Event<bool, const engine::PointerEventData&> OnPressEvent;
    // DragBegin, DragMove for each move, DragEnd.
    engine::Event<int, const engine::PointerEventData&> OnDragEvent;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
};
