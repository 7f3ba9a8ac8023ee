#pragma once
// The publisher's own analytics events: a name and a JSON object of texts and whole numbers, handed to
// the publisher SDK's event operation. Fire and forget.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using KestraValue = std::variant<std::string, int64_t>;
using KestraDic = std::vector<std::pair<std::string, KestraValue>>;

class GameKestraEvent {
public:
    struct SentEvent {
        std::string label;
        std::string json;
    };

    static void SendEvent(const std::string& pLabel, const KestraDic& pEvDic = {});
    // The body as the publisher receives it: members in order, numbers as numbers, "{}" when empty.
    static std::string ToJson(const KestraDic& pEvDic);

    // The value set of the rewarded-video events: "ad_type", "ad_position", "ad_position_type", "rit_id",
    // from the place and type of the last clicked button and the current unit id.
    static KestraDic RvBody();
    static KestraDic RvBody(const std::string& pPlace, const std::string& pType);

    // What reached the publisher in this run, oldest first.
    static const std::vector<SentEvent>& Sent();
};
