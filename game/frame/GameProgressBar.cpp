/*
 * Clamps a progress value to 0..1 and passes it to whichever of the text and the image are set;
 * 0.256 gives the text 26% and a fill of 0.256.
 */
#include "game/frame/GameProgressBar.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GameProgressBar::SetProgress(float pValue) {
    m_Value = std::clamp(pValue, 0.0f, 1.0f);
    if (ProgressText) ProgressText->SetText(engine::Format(PercentFormat, m_Value * 100.0f));
    if (ProgressFillImage) ProgressFillImage->SetFillAmount(m_Value);
}

void GameProgressBar::SetBarVisible(bool pVisible) {
    gameObject()->SetActive(pVisible);
}
