/*
 * Forwards the static queries and feeds to the runtime's InputState module and converts between
 * key codes, characters and names. Both kinds of call go through S(), which first brings the
 * module up to the current frame once the input phase is reached. A feed made in or after that
 * phase therefore finds this frame's queue already applied and waits for the next frame.
 */
#include "engine/input/Input.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/input/InputState.h"

namespace engine {
namespace {

// A query made in or after the input phase sees this frame's input, whichever module asks first.
InputState& S() {
    InputState& s = InputState::Get();
    // Before the input phase BeginFrame() must not run: it works once per frame number, so input
    // fed between that call and the phase would be a frame late.
    if (Runtime::Current().phase() >= static_cast<int>(Phase::Input)) s.BeginFrame();
    return s;
}

// Indexed by KeyCode, so names must follow the enum's order. A name left out would be a null
// pointer, which KeyFromName() would dereference.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "None",   "Escape", "Return", "Space",  "Backspace", "Tab",    "LeftControl", "LeftShift", "A",
    "B",      "C",      "D",      "E",      "F",         "G",      "H",           "I",         "J",
    "K",      "L",      "M",      "N",      "O",         "P",      "Q",           "R",         "S",
    "T",      "U",      "V",      "W",      "X",         "Y",      "Z",           "Alpha0",    "Alpha1",
    "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6",    "Alpha7", "Alpha8",      "Alpha9"};

}  // namespace

int Input::touchCount() {
    return static_cast<int>(S().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& t = S().touches();
    // The default Touch has finger 0 in phase Began, so callers must check the index against
    // touchCount() to tell it from a real one.
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}

// This is the live list, which the next frame's input changes in place, so don't keep references
// or iterators into it across frames.
const std::vector<Touch>& Input::touches() {
    return S().touches();
}

// Only the oldest finger counts. When it lifts, the next one takes over in the following frame
// already down, so no new press is reported for it.
bool Input::GetMouseButtonDown(int button) {
    const Touch* p = S().Primary();
    return button == 0 && p && p->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) {
    const Touch* p = S().Primary();
    return button == 0 && p && p->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* p = S().Primary();
    return button == 0 && p && p->phase == TouchPhase::Ended;
}

glm::vec2 Input::mousePosition() {
    return S().pointerPosition();
}

bool Input::GetKeyDown(KeyCode key) {
    // Count is one past the end of the key array, so it must be stopped before the lookup.
    return key != KeyCode::Count && S().KeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    return key != KeyCode::Count && S().KeyHeld(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return key != KeyCode::Count && S().KeyUp(key);
}
bool Input::anyKeyDown() {
    return S().AnyKeyDown();
}
float Input::pinchDelta() {
    return S().pinchDelta();
}
Gyroscope& Input::gyro() {
    return S().gyro();
}

void Input::Press(int pointerId, glm::vec2 screen) {
    S().Feed(pointerId, 0, screen);
}
void Input::Move(int pointerId, glm::vec2 screen) {
    S().Feed(pointerId, 1, screen);
}
void Input::Release(int pointerId, glm::vec2 screen) {
    S().Feed(pointerId, 2, screen);
}
void Input::PressKey(KeyCode key) {
    S().FeedKey(key, false, false);
}
void Input::HoldKey(KeyCode key) {
    S().FeedKey(key, true, false);
}
void Input::ReleaseKey(KeyCode key) {
    S().FeedKey(key, false, true);
}
void Input::FeedPinch(float pixels) {
    S().FeedPinch(pixels);
}
void Input::SetGyro(const GyroSample& sample) {
    S().FeedGyro(sample);
}
bool Input::IsPointerDown(int pointerId) {
    return S().IsDown(pointerId);
}

KeyCode KeyFromChar(char c) {
    // Relies on letters and digits being contiguous in KeyCode: 'c' gives A + 2, which is C, and
    // '7' gives Alpha7.
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    return KeyCode::None;
}

const char* KeyName(KeyCode key) {
    // A negative value turns into a huge index, so this one comparison catches both ends.
    const auto i = static_cast<size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

KeyCode KeyFromName(const char* name) {
    if (!name) return KeyCode::None;
    std::string lower;
    for (const char* p = name; *p; ++p)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (lower == "back" || lower == "esc") return KeyCode::Escape;
    // Lets "7" stand for Alpha7, which the table lists only under its long name. Empty text passes
    // on and matches nothing.
    if (lower.size() == 1) return KeyFromChar(lower[0]);
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        std::string n;
        for (const char* p = kKeyNames[i]; *p; ++p)
            n += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (n == lower) return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

}  // namespace engine
