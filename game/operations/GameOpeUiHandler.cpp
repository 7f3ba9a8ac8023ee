/*
 * Switches the rotate widget's tip and press picture, leaving alone whichever of the two is not
 * set.
 */
#include "game/operations/GameOpeUiHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void GameOpeUiHandler::SetTipUiEnable(bool pEnable) {
    if (TipTextUi) TipTextUi->SetActive(pEnable);
}

void GameOpeUiHandler::SetUiPressed(bool pPress) {
    if (ImagePress) ImagePress->SetSprite(PressSprites[pPress ? 1 : 0]);
}
