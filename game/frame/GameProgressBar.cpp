#include "game/frame/GameProgressBar.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GameProgressBar::SetProgress(float pValue) {
    value_ = std::clamp(pValue, 0.0f, 1.0f);
    if (ProgressText) ProgressText->SetText(engine::Format("{0:F0}%", value_ * 100.0f));
    if (ProgressFillImage) ProgressFillImage->SetFillAmount(value_);
}

void GameProgressBar::SetBarVisible(bool pVisible) {
    gameObject()->SetActive(pVisible);
}
