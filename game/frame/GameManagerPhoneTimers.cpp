// GameManager's phone-message timers: once a second the refills of random dialog messages, the order
// message every 720 s and the discount message after a random countdown; each frame on the lot with the
// phone closed, the delivery of the queued and the scheduled messages.

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/market/CarSale.h"
#include "game/messages/ComDialogPopup.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/GameData.h"

namespace {

constexpr const char* kMessageSendEvent = "Phone_message_send";
constexpr const char* kMessageSound = "_Sounds/message";
constexpr int kOrderInterval = 720;
constexpr int kDiscountMin = 900;
constexpr int kDiscountMax = 1200;
constexpr int kDiscountLevel = 3;
constexpr int kRefillTarget = 3;

bool PhoneOpen() {
    return static_cast<bool>(ComDialogPopup::Instance);
}

bool HasMessage(const std::string& id) {
    const auto& list = GameData::Instance().MessageItemList;
    return std::any_of(list.begin(), list.end(), [&](const auto& m) { return m && m->DialogGroup == id; });
}

}  // namespace

int GameManager::RefreshOrderTime() {
    return engine::Prefs::GetInt(RefreshOrderTimeKey, 0);
}
void GameManager::SetRefreshOrderTime(int value) {
    engine::Prefs::SetInt(RefreshOrderTimeKey, value);
}
// The default -1 does not mean a due message: the next counted tick takes it to -2 and only draws
// a first countdown.
int GameManager::RefreshPriceOffTime() {
    return engine::Prefs::GetInt(RefreshPriceOffTimeKey, -1);
}
void GameManager::SetRefreshPriceOffTime(int value) {
    engine::Prefs::SetInt(RefreshPriceOffTimeKey, value);
}
std::string GameManager::DelayMessageId() {
    return engine::Prefs::GetString(DelayMessageKey, "");
}
// Missing or unreadable text gives MinValue, so a pending message without a usable time is due at
// once.
engine::DateTime GameManager::DelayMessageTime() {
    const std::string text = engine::Prefs::GetString(DelayMessageTimeKey, engine::DateTime::MinValue().ToString());
    return engine::DateTime::Parse(text, engine::DateTime::MinValue());
}

// There is one slot: a second call replaces a message still waiting. Id and time go to Prefs,
// while CurDelayMessage is what DeliverMessages checks for a pending id.
void GameManager::AddDelayMessage(const std::string& pId, double pSeconds) {
    engine::Prefs::SetString(DelayMessageKey, pId);
    engine::Prefs::SetString(DelayMessageTimeKey, engine::Clock::Now().AddSeconds(pSeconds).ToString());
    CurDelayMessage = pId;
}

void GameManager::UpdatePhoneMessages() {
    if (!InLoading && GameCarsSellManager::Instance && !PhoneOpen()) DeliverMessages();
    // A different flag from m_AddNewMessage, which guards the queue. It is cleared even off the
    // lot, so a sound skipped there is not played later.
    if (AddNewMessage) {
        AddNewMessage = false;
        if (GameCarsSellManager::Instance)
            if (JubSoundManager* sound = JubSoundManager::Instance()) sound->PlaySound(kMessageSound, SoundLayer::Main);
    }
    // Ticks are more than 1 s apart: after one at 10.2 the next comes once m_TimeSecond passes
    // 11.2. The order and discount counters count these ticks, so a long frame counts once.
    if (m_TimeSecond <= MessageTimer) return;
    MessageTimer = m_TimeSecond + 1.0f;
    RefillRandomMessages();
    CountOrderMessage();
    CountDiscountMessage();
}

void GameManager::DeliverMessages() {
    // Set by AddMessageInQue; testing it spares reading and parsing the stored queue each frame.
    if (m_AddNewMessage) {
        const std::vector<std::string> queued = NeedAddMessages();
        if (!queued.empty()) {
            JubAnalysisManager::SendEvent(kMessageSendEvent);
            for (const auto& id : queued) ComDialogPopup::AddMessage(id);
        }
        SetNeedAddMessages({});
        m_AddNewMessage = false;
    }
    if (!CurDelayMessage.empty() && DelayMessageTime() < engine::Clock::Now()) {
        const std::string id = CurDelayMessage;
        // Cleared in memory and in Prefs before the hand-over, so the message is delivered once.
        CurDelayMessage.clear();
        engine::Prefs::SetString(DelayMessageKey, "");
        ComDialogPopup::AddMessage(id);
        JubAnalysisManager::SendEvent(kMessageSendEvent);
    }
}

void GameManager::RefillRandomMessages() {
    if (!GameData::FtueFinished()) return;
    const engine::DateTime since = ComDialogPopup::RefreshTime();
    const engine::DateTime now = engine::Clock::Now();
    if (!(since < now)) return;
    const int n = ComDialogPopup::NormalMessageCount();
    if (n > kRefillTarget - 1) return;
    const double interval = ComDialogPopup::MessageRefresDuration();
    const auto elapsed = static_cast<long long>((now - since).TotalSeconds());
    // RefreshTime is when the next message falls due, so one is owed at once, plus one for each
    // full interval since. With 1 message present, 130 s elapsed and a 60 s interval: 130 / 60 + 1
    // = 3, cut to 3 - 1 = 2.
    const int count = static_cast<int>(std::clamp<long long>(elapsed / static_cast<long long>(interval) + 1, 0,
                                                             kRefillTarget - n));
    for (int i = 0; i < count; ++i) {
        const std::string id = GetRefreshDialog();
        if (!id.empty()) ComDialogPopup::AddMessage(id);
    }
    // Moves on by the intervals used, not to the present time, so no part of an interval is lost:
    // 120 s in that example. An empty id from GetRefreshDialog uses up its interval too.
    ComDialogPopup::SetRefreshTime(since.AddSeconds(count * interval));
    if (ComDialogPopup::Instance) ComDialogPopup::Instance->TempTimer = 0;
}

void GameManager::CountOrderMessage() {
    // The count lives in Prefs: 719 becomes 720, which resets it to 0 and adds the message.
    const int t = RefreshOrderTime() + 1;
    if (t < kOrderInterval) {
        SetRefreshOrderTime(t);
        return;
    }
    SetRefreshOrderTime(0);
    ComDialogPopup::AddMessage(OrderMessageId);
}

void GameManager::CountDiscountMessage() {
    if (CarSale::State.Get() != 0 || GameCurPopularityLevel::CarPopularityLevel() <= kDiscountLevel) return;
    // The count stands still while the check above returns. Going from 1 to 0 adds the message
    // unless the list already holds it; a result below 0 only draws a new countdown.
    const int left = RefreshPriceOffTime() - 1;
    SetRefreshPriceOffTime(left);
    if (left > 0) return;
    if (left == 0 && !HasMessage(DiscountMessageId)) ComDialogPopup::AddMessage(DiscountMessageId);
    SetRefreshPriceOffTime(engine::Random::Range(kDiscountMin, kDiscountMax + 1));
}
