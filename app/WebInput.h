#pragma once
// What the browser page sends: pointer and touch events on its picture of the screen, the back key, a
// pinch and the answer to a rewarded video. Each message is checked here (types, ranges, sizes) before
// the game sees it; the page's points become the game's screen points (pixels, origin bottom left).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace brevalto::app {

struct WebEvent {
    enum class Kind { Down, Move, Up, Back, Pinch, Video };
    Kind kind = Kind::Move;
    int finger = 0;          // pointer id, 0..kMaxFingers-1
    glm::vec2 point{0.0f};   // game screen pixels, origin bottom left
    float pinch = 0.0f;      // pixels the fingers spread apart (negative: closer)
    bool watch = false;      // a video watched to the end, else closed early
};

inline constexpr size_t kMaxWebMessageBytes = 16 * 1024;
inline constexpr size_t kMaxWebEventsPerMessage = 64;
inline constexpr int kMaxFingers = 10;

// A point on the page's picture (CSS pixels from its top left, the picture `width` x `height` CSS
// pixels) on a game screen of `screenW` x `screenH`.
glm::vec2 PageToGame(glm::vec2 page, glm::vec2 pictureSize, int screenW, int screenH);

// One message: a JSON array of events (or one event). Nothing of a malformed message is taken: the
// reason is in `why`.
std::optional<std::vector<WebEvent>> ParseWebMessage(std::string_view body, int screenW, int screenH,
                                                     std::string& why);

}  // namespace brevalto::app
