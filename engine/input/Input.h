#pragma once
// Raw input of the current frame: touches, the primary pointer, keys, pinch and the gyroscope.
//
// Tests, the UI driver and the terminal front end feed it (Press/Move/Release, PressKey, SetGyro);
// whatever was fed becomes visible in phase 3 of the next frame and stays for that whole frame.
// At most one press or release per pointer takes effect per frame, so a tap fed at once (press then
// release) spans two frames, as a finger would.
//
// Screen pixels, origin bottom left.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 rawPosition{0.0f};    // where the finger went down
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,  // the Android back key
    Return,
    Space,
    Backspace,
    Tab,
    LeftControl,
    LeftShift,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

// One reading of the device's gyroscope and motion sensors.
struct GyroSample {
    glm::quat attitude{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 gravity{0.0f, -1.0f, 0.0f};
    glm::vec3 rotationRate{0.0f};
    glm::vec3 rotationRateUnbiased{0.0f};
    glm::vec3 userAcceleration{0.0f};
};

// The gyroscope as the game sees it: switched on and off by the game, readings from the feed.
struct Gyroscope {
    bool enabled = false;
    float updateInterval = 1.0f / 30.0f;
    GyroSample sample;

    const glm::quat& attitude() const { return sample.attitude; }
    const glm::vec3& gravity() const { return sample.gravity; }
    const glm::vec3& rotationRate() const { return sample.rotationRate; }
    const glm::vec3& rotationRateUnbiased() const { return sample.rotationRateUnbiased; }
    const glm::vec3& userAcceleration() const { return sample.userAcceleration; }
};

class Input {
public:
    // ---- Queries (this frame) ----
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The primary pointer (the oldest finger down, like mouse button 0).
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static glm::vec2 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Change of the distance between the first two fingers in this frame, in screen pixels
    // (positive when they spread), plus any pinch fed directly. 0 with fewer than two fingers.
    static float pinchDelta();

    static Gyroscope& gyro();

    // ---- Feeding (tests, the UI driver, the terminal front end) ----
    static void Press(int pointerId, glm::vec2 screen);
    static void Move(int pointerId, glm::vec2 screen);
    static void Release(int pointerId, glm::vec2 screen);
    // A key goes down for one frame and up the next.
    static void PressKey(KeyCode key);
    // A key held down until ReleaseKey (shortcuts combined with a held key).
    static void HoldKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // A pinch of `pixels` reported in the next frame on top of any two-finger pinch.
    static void FeedPinch(float pixels);
    // The reading the gyroscope reports from the next frame on.
    static void SetGyro(const GyroSample& sample);
    // Pointers currently down (as of the last frame's input), fed pointers not yet applied excluded.
    static bool IsPointerDown(int pointerId);
};

// KeyCode for a letter or digit ('a'..'z', 'A'..'Z', '0'..'9'); None otherwise.
KeyCode KeyFromChar(char c);
// "Escape", "A", ...; parses the same names (any case) and "back" for Escape.
const char* KeyName(KeyCode key);
KeyCode KeyFromName(const char* name);

}  // namespace engine
