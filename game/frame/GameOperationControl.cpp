/*
 * Turns the UI's pointer callbacks into two events, presses carrying true or false and drags
 * carrying their phase, and keeps no pointer state, so a subscriber that needs to know whether a
 * drag is under way must track it from DragBegin to DragEnd.
 */
#include "game/frame/GameOperationControl.h"

GameOperationControl::GameOperationControl() {
    // An empty handler, so a raise never finds the event unheard.
    OnPressEvent.Set([](bool, const engine::PointerEventData&) {});
    OnDragEvent.Set([](int, const engine::PointerEventData&) {});
}

void GameOperationControl::OnPointerDown(engine::PointerEventData& data) {
    OnPressEvent.Raise(true, data);
}

void GameOperationControl::OnPointerUp(engine::PointerEventData& data) {
    OnPressEvent.Raise(false, data);
}

void GameOperationControl::OnBeginDrag(engine::PointerEventData& data) {
    OnDragEvent.Raise(DragBegin, data);
}

void GameOperationControl::OnDrag(engine::PointerEventData& data) {
    OnDragEvent.Raise(DragMove, data);
}

void GameOperationControl::OnEndDrag(engine::PointerEventData& data) {
    OnDragEvent.Raise(DragEnd, data);
}
