/*
 * Turns the text of one page message into a list of typed events with points in game pixels.
 * ParseWebMessage limits the size, parses the JSON and hands each item to ReadEvent, which checks
 * the fields its type needs and converts the point with PageToGame. The first bad item ends the
 * whole message with a reason in `why`. Nothing here keeps state or touches the game, so the
 * functions can run on any thread.
 */
#include "app/WebInput.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace brevalto::app {
namespace {

using Json = nlohmann::json;

constexpr float kMaxPictureSide = 16384.0f;
// A page point may sit a hair outside its picture (a finger sliding off the edge): kept, clamped.
constexpr float kEdgeSlack = 2.0f;
constexpr float kMaxPinchPixels = 2000.0f;

// Leaves `out` alone and returns false when the key is absent, is not a number or is not finite.
// The range checks in ReadEvent rely on this, since a comparison with NaN is false and would let
// it pass.
bool Number(const Json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadEvent(const Json& j, int screenW, int screenH, WebEvent& e, std::string& why) {
    if (!j.is_object()) {
        why = "an event is not an object";
        return false;
    }
    auto t = j.find("t");
    if (t == j.end() || !t->is_string()) {
        why = "an event has no type";
        return false;
    }
    const std::string type = t->get<std::string>();
    // Back and video carry no point, so they return before x, y, w and h are asked for.
    if (type == "back") {
        e.kind = WebEvent::Kind::Back;
        return true;
    }
    if (type == "video") {
        auto w = j.find("watch");
        if (w == j.end() || !w->is_boolean()) {
            why = "a video answer needs watch true or false";
            return false;
        }
        e.kind = WebEvent::Kind::Video;
        e.watch = w->get<bool>();
        return true;
    }
    float x = 0, y = 0, w = 0, h = 0;
    if (!Number(j, "x", x) || !Number(j, "y", y) || !Number(j, "w", w) || !Number(j, "h", h)) {
        why = "a " + type + " event needs numbers x, y, w and h";
        return false;
    }
    // The lower limit of 1 also keeps PageToGame from dividing by zero.
    if (w < 1.0f || h < 1.0f || w > kMaxPictureSide || h > kMaxPictureSide) {
        why = "picture size out of range";
        return false;
    }
    // In a picture 400 wide, x from -2 to 402 is accepted; PageToGame then clamps it to 0..400.
    if (x < -kEdgeSlack || y < -kEdgeSlack || x > w + kEdgeSlack || y > h + kEdgeSlack) {
        why = "point outside the picture";
        return false;
    }
    e.point = PageToGame({x, y}, {w, h}, screenW, screenH);
    if (type == "pinch") {
        float by = 0;
        if (!Number(j, "by", by) || std::abs(by) > kMaxPinchPixels) {
            why = "a pinch needs by within ±2000 pixels";
            return false;
        }
        e.kind = WebEvent::Kind::Pinch;
        e.pinch = by;
        return true;
    }
    if (type == "down")
        e.kind = WebEvent::Kind::Down;
    else if (type == "move")
        e.kind = WebEvent::Kind::Move;
    else if (type == "up")
        e.kind = WebEvent::Kind::Up;
    else {
        why = "unknown event type";
        return false;
    }
    // The id may be left out, and the event then keeps finger 0. With kMaxFingers at 10, ids 0 to
    // 9 pass.
    auto id = j.find("id");
    if (id != j.end()) {
        if (!id->is_number_integer() || id->get<int64_t>() < 0 || id->get<int64_t>() >= kMaxFingers) {
            why = "finger id out of range";
            return false;
        }
        e.finger = static_cast<int>(id->get<int64_t>());
    }
    return true;
}

}  // namespace

// Scales by the share of the picture and flips y, because the page counts down from the top and
// the game up from the bottom. Point (100, 200) in a 400 x 800 picture on an 800 x 1600 screen
// gives x = 0.25 * 800 = 200 and y = (1 - 0.25) * 1600 = 1200.
glm::vec2 PageToGame(glm::vec2 page, glm::vec2 pictureSize, int screenW, int screenH) {
    const float x = std::clamp(page.x / pictureSize.x, 0.0f, 1.0f) * static_cast<float>(screenW);
    const float y = (1.0f - std::clamp(page.y / pictureSize.y, 0.0f, 1.0f)) * static_cast<float>(screenH);
    return {x, y};
}

std::optional<std::vector<WebEvent>> ParseWebMessage(std::string_view body, int screenW, int screenH,
                                                     std::string& why) {
    if (body.size() > kMaxWebMessageBytes) {
        why = "message too large";
        return std::nullopt;
    }
    // With exceptions turned off, bad text comes back as a discarded value, so it must be tested
    // before use.
    const Json j = Json::parse(body, nullptr, false);
    if (j.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    // A lone event is wrapped in an array so that one loop serves both forms. An empty array is
    // valid and gives an empty list, not nullopt.
    const Json list = j.is_array() ? j : Json::array({j});
    if (list.size() > kMaxWebEventsPerMessage) {
        why = "too many events in one message";
        return std::nullopt;
    }
    std::vector<WebEvent> events;
    for (const Json& item : list) {
        WebEvent e;
        if (!ReadEvent(item, screenW, screenH, e, why)) return std::nullopt;
        events.push_back(e);
    }
    return events;
}

}  // namespace brevalto::app
