#include "game/market/GameCurLevelBtn.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void GameCurLevelBtn::InitUI(int curlevel) {
    if (!CurLevelText) return;
    CurLevelText->gameObject()->SetActive(false);
    CurLevelText->SetText(engine::Format("第{0}关", curlevel));
}
