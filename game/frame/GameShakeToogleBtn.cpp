/*
 * A click flips the stored EnableShake setting, hands the new value to GameVibrationTool, redraws
 * the on and off objects, and reports the outcome.
 */
#include "game/frame/GameShakeToogleBtn.h"

#include "engine/core/GameObject.h"
#include "game/frame/GameVibrationTool.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

void GameShakeToogleBtn::RefreshUi() {
    const bool on = GameData::EnableShake.Get();
    if (enableUi) enableUi->SetActive(on);
    if (disableUi) disableUi->SetActive(!on);
}

void GameShakeToogleBtn::OnBtnClickEvent() {
    const bool on = !GameData::EnableShake.Get();
    GameData::EnableShake.Set(on);
    GameVibrationTool::Instance()->SetShakeToggle(on, true);
    RefreshUi();
    const bool shown = enableUi && enableUi->activeSelf();
    // RefreshUi must run first, because the event takes its word from what enableUi now shows.
    JubAnalysisManager::SendEventByDic(VibrationEventName, {{"Action", shown ? "on" : "off"}});
}
