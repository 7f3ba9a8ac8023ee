// The message intake: adding, removing and clearing messages, the new-message flag, the refill clock of
// the ordinary orders, rewards, and the drawing of characters and car types.

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/devtools/JubOnGUIDebug.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameVibrationTool.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/MessageItem.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

// Takes customer messages in, drops them again and draws the random values they are made from.
// AddMessage finds the group's record, lets the creator for its tag build the message, fills in
// the customers, saves the list and then either updates the open popup or raises the new-message
// signal. GameData's MessageItemList is the shared state: the additions and removals here save it,
// and the refill count and the character draw read it. The refill clock, the new-message flag and
// the pool of undrawn characters are kept in stored values, so they do not depend on a popup
// existing.
engine::Ref<ComDialogPopup> ComDialogPopup::Instance;
std::shared_ptr<MessageItem> ComDialogPopup::CurMessage;
int ComDialogPopup::NewMessageShakeId = -1;
int ComDialogPopup::TotalScore = 0;
float ComDialogPopup::RewardFactor = 1.0f;
int ComDialogPopup::RefitExpFactor = 1;
PartType ComDialogPopup::RefitType = PartType::Color;
std::string ComDialogPopup::RefitId;
OrderedDict<std::string, int> ComDialogPopup::RandomTxtDic;
std::string ComDialogPopup::CurRandomLineTag;

namespace {

constexpr const char* kMissingGroupLog = "信息id为空 或者 数据中不存在，跳过增加 ";
constexpr const char* kEmptyRemoveLog = "信息id为空，跳过删除 ";
constexpr int kTutorialRefreshSeconds = 300;
constexpr int kRefreshSeconds = 600;
constexpr float kShakeSeconds = 1.0f;

// Runs during static initialization only to register the handler, hence the unused constant. The
// handler puts back the same start values as the definitions above, so a changed start value or a
// new static has to be entered in both places.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        ComDialogPopup::Instance.Reset();
        ComDialogPopup::CurMessage.reset();
        ComDialogPopup::NewMessageShakeId = -1;
        ComDialogPopup::TotalScore = 0;
        ComDialogPopup::RewardFactor = 1.0f;
        ComDialogPopup::RefitExpFactor = 1;
        ComDialogPopup::RefitType = PartType::Color;
        ComDialogPopup::RefitId.clear();
        ComDialogPopup::RandomTxtDic.clear();
        ComDialogPopup::CurRandomLineTag.clear();
    });
    return true;
}();

using Creator = std::shared_ptr<MessageItem> (*)(const DialogGroup&);
struct TagCreator {
    const char* tag;
    Creator create;
};
// Maps a group's tag to the function that builds its message. The whole tag must match, brackets
// included, and a group whose tag has no row here adds no message.
const TagCreator kCreators[] = {
    {"[整备]", &ComDialogPopup::CreateRepairMessage},  {"[改装]", &ComDialogPopup::CreateRefitMessage},
    {"[买车]", &ComDialogPopup::CreateBuyCarMessage},  {"[找车]", &ComDialogPopup::CreateFindCarMessage},
    {"[卖车]", &ComDialogPopup::CreateSellCarMessage}, {"[问答]", &ComDialogPopup::CreateQuestionMessage},
    {"[行情]", &ComDialogPopup::CreatePriceOffMessage},
};

bool IsPlaceholder(const std::string& role) {
    const auto& roles = JubKeys::Role_Customer;
    return std::find(std::begin(roles), std::end(roles), role) != std::end(roles);
}

// Replaces placeholder roles with drawn characters. CustomerDic keeps only the replaced roles,
// while a fixed id is used as it stands. The first entry decides CustomerId: with a placeholder
// first and a fixed id second, the dictionary gets one pair and CustomerId is the drawn character.
// An empty array leaves CustomerId as the creator set it.
void FillCustomers(MessageItem& message, const DialogGroup& group) {
    message.CustomerDic.clear();
    for (size_t i = 0; i < group.CustomerArray.size(); ++i) {
        const std::string& role = group.CustomerArray[i];
        std::string id = role;
        if (IsPlaceholder(role)) {
            id = ComDialogPopup::GetRandomName();
            message.CustomerDic.set(role, id);
        }
        if (i == 0) message.CustomerId = id;
    }
}

// A customer's phone buzzes for a second; a second message restarts the second.
void SignalNewMessage() {
    ComDialogPopup::SetHaveNewMessage(true);
    GameManager::CheckMessageCount();
    // The earlier delayed call must go before a new one starts. Otherwise, with a second message
    // 0.4 s after the first, the old call would stop the shaking at 1.0 s instead of 1.4 s and
    // clear the id of the call still pending.
    if (ComDialogPopup::NewMessageShakeId != -1) engine::Tween::Kill(ComDialogPopup::NewMessageShakeId);
    GameVibrationTool::Instance()->ShakeContinuous(1.0f, 1.0f, kShakeSeconds, engine::HapticPreset::LightImpact);
    ComDialogPopup::NewMessageShakeId = engine::Tween::DelayedCall(nullptr, kShakeSeconds, [] {
                                            ComDialogPopup::NewMessageShakeId = -1;
                                            GameVibrationTool::Instance()->StopShakeCon();
                                        }).id();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Adding and removing

void ComDialogPopup::AddMessage(const std::string& pGroup) {
    GameData& data = GameData::Instance();
    auto group = pGroup.empty() ? nullptr : data.DialogGroupDic.get(pGroup);
    if (!group) {
        JubOnGUIDebug::Log(kMissingGroupLog + pGroup);
        return;
    }
    const auto creator = std::find_if(std::begin(kCreators), std::end(kCreators),
                                      [&](const TagCreator& c) { return group->Tag == c.tag; });
    if (creator == std::end(kCreators)) return;
    std::shared_ptr<MessageItem> message = creator->create(*group);
    if (!message) return;

    // The message is not in the list yet, so the character draw sees only the earlier messages as
    // occupied.
    FillCustomers(*message, *group);
    group->SetAppearedCount(group->AppearedCount() + 1);
    MessageItem::SetCurMessageIndex(MessageItem::CurMessageIndex() + 1);
    data.MessageItemList.push_back(message);
    data.SaveMessages();

    // An open popup shows the message at once, so neither the stored flag nor the vibration is
    // used; they belong to the closed case.
    if (Instance) {
        Instance->AddMessageItem(message);
        Instance->UpdateMessageLayout();
        GameManager::CheckMessageCount();
    } else {
        SignalNewMessage();
    }
    GameManager::AddNewMessage = true;
}

// Removes all messages of the group, not just the first, and skips null slots. When none matches,
// nothing is saved or laid out again.
void ComDialogPopup::RmMessage(const std::string& pGroup) {
    if (pGroup.empty()) {
        JubOnGUIDebug::Log(kEmptyRemoveLog);
        return;
    }
    auto& list = GameData::Instance().MessageItemList;
    // Keeps the erased messages alive until the popup has dropped their entries, since the list
    // may have held the last reference.
    std::vector<std::shared_ptr<MessageItem>> removed;
    std::erase_if(list, [&](const std::shared_ptr<MessageItem>& m) {
        if (!m || m->DialogGroup != pGroup) return false;
        removed.push_back(m);
        return true;
    });
    if (removed.empty()) return;
    if (Instance)
        for (const auto& m : removed) Instance->RmMessageItem(*m);
    GameData::Instance().SaveMessages();
    if (Instance) Instance->UpdateMessageLayout();
    GameManager::CheckMessageCount();
}

// Also restarts the refill clock, so the next free refill is a full waiting time away even though
// the list is now empty.
void ComDialogPopup::CleanMessages() {
    GameData& data = GameData::Instance();
    data.MessageItemList.clear();
    data.SaveMessages();
    SetRefreshTime(engine::Clock::Now().AddSeconds(MessageRefresDuration()));
    SetHaveNewMessage(false);
    GameManager::CheckMessageCount();
}

// Fills the ordinary orders up to MaxNormalMessages: with one present, 3 - 1 = 2 are requested;
// with five, the clamp turns -2 into 0. The clock restarts even when no room is left, but not when
// pSuccess is false.
void ComDialogPopup::AddRefreshMessage(bool pSuccess) {
    if (!pSuccess) return;
    // Fixed before the loop because each added order changes the count. Recomputed on every pass,
    // an empty list would get two orders instead of three.
    const int k = std::clamp(MaxNormalMessages - NormalMessageCount(), 0, MaxNormalMessages);
    SetRefreshTime(engine::Clock::Now().AddSeconds(MessageRefresDuration()));
    for (int i = 0; i < k; ++i) AddMessage(GameManager::GetRefreshDialog());
}

// ---------------------------------------------------------------------------------------------------------
// Stored state

bool ComDialogPopup::HaveNewMessage() {
    return HaveNewMessageKey.Get() == 1;
}

void ComDialogPopup::SetHaveNewMessage(bool value) {
    HaveNewMessageKey.Set(value ? 1 : 0);
}

// With nothing stored the result is a day in the past, so the refill counts as already due.
engine::DateTime ComDialogPopup::RefreshTime() {
    return RefreshTimeKey.Get(engine::Clock::Now().AddDays(-1));
}

void ComDialogPopup::SetRefreshTime(engine::DateTime value) {
    RefreshTimeKey.Set(value);
}

int ComDialogPopup::MessageRefresDuration() {
    return GameData::FtueFinished() ? kRefreshSeconds : kTutorialRefreshSeconds;
}

// The characters not drawn yet. Missing text, text that does not parse and JSON that is not an
// array all give an empty list, which makes GetRandomName build a new pool. Parsing runs with
// exceptions off, so damaged text fails the array check instead of throwing.
std::vector<std::string> ComDialogPopup::RandomRoleNames() {
    std::vector<std::string> names;
    const std::string text = engine::Prefs::GetString(RandomRoleNamesKey, "");
    if (text.empty()) return names;
    auto json = engine::json::Json::parse(text, nullptr, false);
    if (!json.is_array()) {
        engine::LogError(engine::Format("ComDialogPopup -> RandomRoleNames: {0} 不是文本列表，按空处理", text));
        return names;
    }
    for (const auto& item : json)
        if (item.is_string()) names.push_back(item.get<std::string>());
    return names;
}

void ComDialogPopup::SetRandomRoleNames(const std::vector<std::string>& value) {
    engine::Prefs::SetString(RandomRoleNamesKey, engine::json::WriteJson(engine::json::Json(value)));
}

bool ComDialogPopup::UseTestDialog() {
    const GameConfig* config = GameConfig::Instance();
    return config && config->EditorDialogDebugEnable &&
           engine::Runtime::Current().device().platform == engine::Platform::Editor &&
           !config->EditorDialogCar.empty();
}

bool ComDialogPopup::IsNormalMessage(const MessageItem& pMessage) {
    if (pMessage.DialogGroup == OrderGroup || pMessage.DialogGroup == DiscountGroup) return false;
    return !pMessage.IsStoryGroup();
}

// Decides how much room a refill has. Story messages and the two pinned groups take up none of it,
// and null slots are passed over.
int ComDialogPopup::NormalMessageCount() {
    const auto& list = GameData::Instance().MessageItemList;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& m) { return m && IsNormalMessage(*m); }));
}

// ---------------------------------------------------------------------------------------------------------
// Rewards, characters, car types

OrderedDict<std::string, int> ComDialogPopup::GetRandomReward(const std::string& pId) {
    GameData& data = GameData::Instance();
    const auto* row = data.DialogRewardDic.find(pId);
    if (!row) {
        std::vector<std::string> kinds = {JubKeys::PopKey, JubKeys::GoldKey};
        // Range leaves out its upper bound, as the index draws rely on, so k is 0 or 1. At least
        // one kind therefore remains, with an amount from 1 to 99.
        for (int k = engine::Random::Range(0, 2); k > 0; --k)
            kinds.erase(kinds.begin() + engine::Random::Range(0, static_cast<int>(kinds.size())));
        OrderedDict<std::string, int> random;
        for (const auto& kind : kinds) random.set(kind, engine::Random::Range(1, 100));
        return random;
    }
    const auto level = GameData::LevelGld();
    const int levelNumber = level ? level->Level : 0;
    OrderedDict<std::string, int> rewards;
    for (const auto& [kind, amount] : *row) {
        // Gold and refit amounts are per level: 50 at level 4 becomes 200. Without a level record
        // they become 0.
        const bool perLevel = kind == JubKeys::GoldKey || kind == JubKeys::RefitKey;
        rewards.set(kind, perLevel ? amount * levelNumber : amount);
    }
    auto group = data.DialogGroupDic.get(pId);
    // Outside story groups the level's value replaces whatever the row gave for this key. The
    // discount group comes last because it overrides both this value and the gold scaled above.
    if (!(group && group->IsStory)) rewards[JubKeys::PopKey] = level ? level->DialogExp : 0;
    if (pId == DiscountGroup) {
        rewards[JubKeys::GoldKey] = level ? level->PriceOffCash : 0;
        rewards[JubKeys::PopKey] = level ? level->PriceOffExp : 0;
    }
    return rewards;
}

// Draws without repeats until the stored pool is used up, then starts again from the customers of
// group 1.
std::string ComDialogPopup::GetRandomName() {
    GameData& data = GameData::Instance();
    std::vector<std::string> pool = RandomRoleNames();
    if (pool.empty())
        for (const auto& [id, customer] : data.CustomerDataDic)
            if (customer && customer->Group == 1) pool.push_back(id);
    // Characters of current messages leave the pool, except those in story messages and
    // OrderGroup, which may be drawn again.
    for (const auto& message : data.MessageItemList) {
        if (!message || message->IsStoryGroup() || message->DialogGroup == OrderGroup) continue;
        for (const auto& [role, id] : message->CustomerDic) std::erase(pool, id);
    }
    if (pool.empty()) return FallbackCharacter;
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    std::string drawn = pool[pick];
    // Saves what remains, without the occupied characters too. From {a, b, c} with b occupied,
    // drawing a stores {c}. The fallback above returns before this, leaving the stored pool as it
    // was.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    SetRandomRoleNames(pool);
    return drawn;
}

std::string ComDialogPopup::GetRandomUnlockedCar(int pLimitCarType, int pOffset, bool pNotSuperCar,
                                                 const std::string& pLimitCar) {
    GameData& data = GameData::Instance();
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    // Level 5 with offset -2 gives 3, and with offset 3 stays at 5. The inner max keeps the upper
    // bound at 1 or more, since clamp needs bounds in order even at level 0.
    const int limit = std::clamp(level + pOffset, 1, std::max(level, 1));
    std::vector<std::string> candidates;
    for (const auto& [index, stage] : data.AllCurGLDOder) {
        if (!stage || stage->CurGroupID > limit) continue;
        auto config = data.AllCarConfigurationDic.get(stage->CarTypeID);
        if (!config) continue;
        // A negative pLimitCarType means no restriction on the type.
        if (pLimitCarType >= 0 && config->CarType != pLimitCarType) continue;
        if (pNotSuperCar && CarData::SuperSportCar(stage->CarTypeID)) continue;
        candidates.push_back(stage->CarTypeID);
    }
    if (!pLimitCar.empty()) {
        auto first = std::find(candidates.begin(), candidates.end(), pLimitCar);
        if (first != candidates.end()) candidates.erase(first);
    }
    if (candidates.empty()) return FallbackCarType;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Gives 1 to 9, as the upper bound is left out.
int ComDialogPopup::GetRandomBgIndex() {
    return engine::Random::Range(1, 10);
}

// Draws from all customers regardless of group, and neither reads nor shrinks the stored pool, so
// repeats are possible.
std::string ComDialogPopup::GetRandomCustomer() {
    const auto keys = GameData::Instance().CustomerDataDic.keys();
    if (keys.empty()) return FallbackCharacter;
    return keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
}
