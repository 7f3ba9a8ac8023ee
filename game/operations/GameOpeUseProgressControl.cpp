/*
 * Switches a progress widget between its small and big sprites, places marker lines and shows or
 * hides the whole widget.
 */
#include "game/operations/GameOpeUseProgressControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void GameOpeUseProgressControl::SetBigSprite(bool pIsBig) {
    const size_t index = pIsBig ? 1 : 0;
    if (ProgressBarBgImage) {
        ProgressBarBgImage->SetSprite(ProgressBgSprites[index]);
        ProgressBarBgImage->SetNativeSize();
    }
    if (ProgressBarFillImage) {
        ProgressBarFillImage->SetSprite(ProgressFillSprites[index]);
        ProgressBarFillImage->SetNativeSize();
    }
}

void GameOpeUseProgressControl::SetLinePos(engine::Transform* pLine, float pPercent) {
    if (!pLine) return;
    glm::vec3 p = pLine->localPosition();
    // Linear between the two limits: 0.5 gives -110 + 156 * 0.5 = -32. The percent is not clamped,
    // so values outside 0..1 leave the range.
    p.y = PosYLimitVec.x + (PosYLimitVec.y - PosYLimitVec.x) * pPercent;
    pLine->SetLocalPosition(p);
}

void GameOpeUseProgressControl::SetVisible(bool pEnable) {
    gameObject()->SetActive(pEnable);
}
