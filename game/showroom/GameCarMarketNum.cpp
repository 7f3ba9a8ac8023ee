/*
 * Counts a timer down by frame time and rewrites the label on its own object whenever the timer
 * falls below zero.
 */
#include "game/showroom/GameCarMarketNum.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/market/GameSelectCarManager.h"
#include "game/state/GameData.h"

void GameCarMarketNum::Awake() {
    SelfTxt.Reset(GetComponent<engine::Text>());
}

void GameCarMarketNum::Update() {
    Timer -= engine::Time::deltaTime();
    if (Timer >= 0) return;
    // Restarted before the label check, so an object without a Text also waits the full period.
    Timer = RefreshTime;
    if (!SelfTxt) return;
    SelfTxt->SetText(engine::Format("{0}/{1}", GameSelectCarManager::CarNum(),
                                    GameData::Instance().AllCarSpaceGldList.size()));
}
