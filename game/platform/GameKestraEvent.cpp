/*
 * Turns an event into JSON, records it and passes it to the publisher SDK when a runtime exists.
 * In debug mode the label and body are also logged. RvBody prepares the shared values of the
 * rewarded-video events for callers to hand to SendEvent.
 */
#include "game/platform/GameKestraEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/frame/GlobalSettingData.h"
#include "game/state/GameData.h"

namespace {

// A function-local static is built on first use, so the list is ready however early it is asked
// for. The reset below empties it, and Sent() hands out a reference to this same list, not a
// snapshot.
std::vector<GameKestraEvent::SentEvent>& SentList() {
    static std::vector<GameKestraEvent::SentEvent> sent;
    return sent;
}

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { SentList().clear(); });
    return true;
}();

}  // namespace

std::string GameKestraEvent::ToJson(const KestraDic& pEvDic) {
    engine::json::Json body = engine::json::Json::object();
    for (const auto& [key, value] : pEvDic) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            body[key] = *text;
        } else {
            // A KestraValue holds either a text or a whole number, so what is not a text must be
            // an int64_t here.
            body[key] = std::get<int64_t>(value);
        }
    }
    return engine::json::WriteJson(body);
}

void GameKestraEvent::SendEvent(const std::string& pLabel, const KestraDic& pEvDic) {
    std::string json = ToJson(pEvDic);
    auto* settings = JubFramework::GlobalSettingData::Instance();
    if (settings && settings->isDebugMode)
        engine::LogError("GameKestraEvent SendEvent " + pLabel + " -> " + json);
    SentList().push_back({pLabel, json});
    if (engine::Runtime::HasCurrent()) engine::PublisherSdk::Get().OnEvent(pLabel, json);
}

KestraDic GameKestraEvent::RvBody() {
    return RvBody(GameData::CurRvPlace, GameData::CurRvType);
}

// Place and type come from the caller, but the unit id is still read from GameData at the time of
// the call. RvBody("Shop", "Coin") thus gives "Shop" as ad_position, "Coin" as ad_position_type
// and the current CurRvId as rit_id.
KestraDic GameKestraEvent::RvBody(const std::string& pPlace, const std::string& pType) {
    return {{"ad_type", std::string("激励视频")},
            {"ad_position", pPlace},
            {"ad_position_type", pType},
            {"rit_id", GameData::CurRvId}};
}

const std::vector<GameKestraEvent::SentEvent>& GameKestraEvent::Sent() {
    return SentList();
}
