// Stands in for the stored message queue until the reward-effects work brings it; removed then.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GameManager.h"

// Gives the ids in stored order; text that can't be parsed, or an object with members, gives an
// empty list and a warning.
std::vector<std::string> GameManager::NeedAddMessages() {
    const std::string text = engine::Prefs::GetString(NeedAddMessagesKey, "{}");
    std::vector<std::string> ids;
    auto json = engine::json::ParseJson(text);
    if (!json || !(json->is_array() || (json->is_object() && json->empty()))) {
        engine::LogWarning("GameManager -> NeedAddMessages: 存储的消息队列无法读取，按空队列处理 " + text);
        return ids;
    }
    // Items that aren't strings are passed over without a log entry; an empty object has none to
    // visit.
    for (const auto& item : *json)
        if (item.is_string()) ids.push_back(item.get<std::string>());
    return ids;
}

void GameManager::SetNeedAddMessages(const std::vector<std::string>& pIds) {
    engine::json::Json list = engine::json::Json::array();
    for (const auto& id : pIds) list.push_back(id);
    engine::Prefs::SetString(NeedAddMessagesKey, engine::json::WriteJson(list));
}

// Rewrites the whole list to add one id. A duplicate returns before the write and before the flag
// is raised.
void GameManager::AddMessageInQue(const std::string& pId) {
    std::vector<std::string> ids = NeedAddMessages();
    if (std::find(ids.begin(), ids.end(), pId) != ids.end()) return;
    ids.push_back(pId);
    SetNeedAddMessages(ids);
    if (Instance) Instance->m_AddNewMessage = true;
}
