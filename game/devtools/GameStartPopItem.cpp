/*
 * Sends the clicked object along, so listeners can tell which item was pressed.
 */
#include "game/devtools/GameStartPopItem.h"

#include "game/frame/GameEvents.h"

void GameStartPopItem::OnBtnClickEvent() {
    GameEvents::ClickLevelItem.Raise(gameObject());
}
