/*
 * Writes the numbered level name into a level button's label and hides that label, doing nothing
 * when the label is absent.
 */
#include "game/market/GameCurLevelBtn.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"

void GameCurLevelBtn::InitUI(int curlevel) {
    if (!CurLevelText) return;
    CurLevelText->gameObject()->SetActive(false);
    CurLevelText->SetText(GameLocalization::Format("txt_market_level_number", curlevel));
}
