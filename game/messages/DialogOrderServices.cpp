/*
 * Forwards the chat's requests to the main controller and the task controller. Calls that go
 * through the GameManager instance do nothing there when it is absent. The only state held here is
 * the last delayed message.
 */
#include "game/messages/DialogOrderServices.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameManager.h"
#include "game/messages/MessageItem.h"
#include "game/progression/GameTaskControl.h"

namespace {
DialogOrderServices::Delayed g_Delayed;
}  // namespace

void DialogOrderServices::SetInputEnabled(bool pEnabled) {
    if (GameManager::Instance && GameManager::Instance->CurEventSystem) GameManager::Instance->CurEventSystem->SetEnabled(pEnabled);
}

// Reports true when there is no controller or event system, since SetInputEnabled could not have
// switched anything off then.
bool DialogOrderServices::InputEnabled() {
    return !GameManager::Instance || !GameManager::Instance->CurEventSystem || GameManager::Instance->CurEventSystem->enabled();
}

void DialogOrderServices::AddDelayMessage(const std::string& pId, double pSeconds) {
    // Recorded before the controller check, so LastDelayMessage returns the request even when it
    // is dropped below.
    g_Delayed = {pId, pSeconds};
    if (GameManager::Instance)
        GameManager::Instance->AddDelayMessage(pId, pSeconds);
    else
        engine::LogError("DialogOrderServices -> 没有主控制器，延迟消息丢弃 " + pId);
}

DialogOrderServices::Delayed DialogOrderServices::LastDelayMessage() {
    return g_Delayed;
}

void DialogOrderServices::ResetPriceOffCountdown() {
    GameManager::SetRefreshPriceOffTime(-1);
}

void DialogOrderServices::SetSaletTask(const MessageItem& pMessage) {
    GameTaskControl::SetSaletTask(pMessage);
}

void DialogOrderServices::CreateSaleBtn(const MessageItem& pMessage, engine::Transform* pParent, const glm::vec3& pWorldPos) {
    if (GameManager::Instance) GameManager::Instance->SaleBtnItemCreate(pMessage, pParent, pWorldPos);
}

void DialogOrderServices::DestroySaleBtn() {
    if (GameManager::Instance) GameManager::Instance->SaleBtnItemDestory();
}
