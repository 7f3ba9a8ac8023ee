#include "game/messages/DialogOrderServices.h"

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/MessageItem.h"

namespace {
DialogOrderServices::Delayed g_Delayed;
constexpr const char* kDelayTimeKey = "DelayMessageTime";
constexpr const char* kPriceOffTimeKey = "RefreshPriceOffTime";
}  // namespace

void DialogOrderServices::SetInputEnabled(bool pEnabled) {
    if (GameManager::Instance && GameManager::Instance->CurEventSystem) GameManager::Instance->CurEventSystem->SetEnabled(pEnabled);
}

bool DialogOrderServices::InputEnabled() {
    return !GameManager::Instance || !GameManager::Instance->CurEventSystem || GameManager::Instance->CurEventSystem->enabled();
}

void DialogOrderServices::AddDelayMessage(const std::string& pId, double pSeconds) {
    g_Delayed = {pId, pSeconds};
    engine::Prefs::SetString(GameManager::DelayMessageKey, pId);
    engine::Prefs::SetString(kDelayTimeKey, engine::Clock::Now().AddSeconds(pSeconds).ToString());
    if (GameManager::Instance) GameManager::Instance->CurDelayMessage = pId;
}

DialogOrderServices::Delayed DialogOrderServices::LastDelayMessage() {
    return g_Delayed;
}

void DialogOrderServices::ResetPriceOffCountdown() {
    engine::Prefs::SetInt(kPriceOffTimeKey, -1);
}

// The stored record of the car sale; its counting, red dot and button come with the task screen.
void DialogOrderServices::SetSaletTask(const MessageItem& pMessage) {
    engine::Prefs::SetInt("CarSaleStateKey", 1);
    engine::Prefs::SetString("SaleCarTypeKey", pMessage.CarType);
    engine::Prefs::SetInt("CarSaleNowBuyCount", 0);
    engine::Prefs::SetString("CarSaleTimer", engine::Clock::Now().ToString());
    engine::Prefs::SetString("SaleCarCustomerId", pMessage.CustomerId);
    engine::Prefs::SetInt("SaleCarRewardPrice", pMessage.RewardDic.get(JubKeys::GoldKey, 0));
    engine::Prefs::SetInt("SaleCarRewardExp", pMessage.RewardDic.get(JubKeys::PopKey, 0));
}

void DialogOrderServices::CreateSaleBtn(const MessageItem& pMessage, engine::Transform*, const glm::vec3&) {
    engine::Log("DialogOrderServices -> sale button for " + pMessage.DialogGroup);
}

void DialogOrderServices::DestroySaleBtn() {
    if (!GameManager::Instance || !GameManager::Instance->SaleBtnItem) return;
    engine::Destroy(GameManager::Instance->SaleBtnItem.Get());
    GameManager::Instance->SaleBtnItem.Reset();
}
