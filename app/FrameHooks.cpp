// The frame's small parts on the screen: every haptic since the last screen, felt or silenced; the market
// button's red dot and pulse; the gyroscope's reading with each tilt manager's verdict; the component
// gallery. Device actions a person would do with the phone itself: `tilt` and `taps`.
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "game/frame/ComMoveBg.h"
#include "game/frame/ComponentGalleryPanel.h"
#include "game/frame/GameBtnAnimControl.h"
#include "game/frame/GameEiffectControl.h"
#include "game/frame/GyroCamera.h"
#include "game/frame/GyroManager.h"
#include "game/frame/TextWriterTool.h"
#include "game/frame/framework/JubRotateByAxis.h"

namespace brevalto::app {
namespace {

using Game::Gyro::EGyroType;
using Game::Gyro::GyroManager;

// Seconds a `tilt gravity` takes when none are given: 0.5 s at 60 frames per second is 30 steps.
constexpr float kDefaultGlide = 0.5f;
constexpr float kDefaultTapGap = 0.2f;
constexpr int kFramesPerSecond = 60;
// Only the newest calls up to this number get a line of their own; the earlier ones are summed up
// in one line.
constexpr size_t kMaxHapticLines = 8;

// ---- Haptics ---------------------------------------------------------------------------------------------

// The calls shown are those made since the screen before this one: a second look in the same frame (an
// `expect` after the screen) shows the same calls again.
struct HapticWindow {
    // Tells which runtime the indices belong to; they mean nothing for the call list of another
    // one.
    const engine::Runtime* runtime = nullptr;
    // -1 matches no real frame, so the first look always opens a new window.
    int64_t frame = -1;
    // `from` and `to` are a half-open range of indices into the haptics call list: `from` is
    // shown, `to` is not.
    size_t from = 0;
    size_t to = 0;
};
HapticWindow g_haptics;

std::string Felt(const engine::HapticCall& c) {
    return c.felt ? "felt" : "silenced";
}

std::string HapticLine(const engine::HapticCall& c) {
    // Each kind prints only the values it uses. The final return after the switch covers a value
    // outside the listed kinds.
    switch (c.kind) {
        case engine::HapticKind::Preset:
            return engine::Format("haptic {0} {1}", engine::HapticPresetName(c.preset), Felt(c));
        case engine::HapticKind::Transient:
            // With rumble the line reads "haptic transient 0.80/0.50, rumble on controller 0,
            // felt"; without it the middle part is empty.
            return engine::Format("haptic transient {0:F2}/{1:F2}{2} {3}", c.intensity, c.sharpness,
                                  c.rumble ? engine::Format(", rumble on controller {0},", c.controllerId) : std::string(),
                                  Felt(c));
        case engine::HapticKind::ContinuousStart:
            return engine::Format("haptic continuous {0:F1} s at {1:F2} {2}", c.duration, c.intensity, Felt(c));
        case engine::HapticKind::ContinuousUpdate:
            return engine::Format("haptic continuous now {0:F2} {1}", c.intensity, Felt(c));
        case engine::HapticKind::ContinuousStop:
            return "haptic continuous stopped";
        case engine::HapticKind::Pattern: {
            // Timings are joined with slashes, so 0, 40 and 60 give "0/40/60", and an empty list
            // gives "none".
            std::string steps;
            for (size_t i = 0; i < c.waveForm.timings.size(); ++i)
                steps += (i ? "/" : "") + std::to_string(c.waveForm.timings[i]);
            return engine::Format("haptic pattern, rumble {0} ms {1}", steps.empty() ? "none" : steps, Felt(c));
        }
        case engine::HapticKind::AndroidVibration:
            return engine::Format("vibrate {0} ms at {1}", c.milliseconds, c.amplitude);
    }
    return "haptic";
}

void DescribeHaptics(Screen& s) {
    engine::Runtime& rt = engine::Runtime::Current();
    const auto& calls = engine::Haptics::Get().calls();
    const int64_t frame = rt.time().frameCount;
    // A new runtime or a call list shorter than the stored end makes the old indices invalid.
    // Starting again from 0 keeps the loop below from reading past the list and shows the calls
    // made so far.
    if (g_haptics.runtime != &rt || g_haptics.to > calls.size()) g_haptics = {&rt, -1, 0, 0};
    // The window moves on only when the frame has changed. If it ended at 5 and there are now 8
    // calls, calls 5, 6 and 7 are shown; calls made later in this same frame wait for the next
    // window.
    if (frame != g_haptics.frame) {
        g_haptics.from = g_haptics.to;
        g_haptics.to = calls.size();
        g_haptics.frame = frame;
    }
    const size_t count = g_haptics.to - g_haptics.from;
    size_t first = g_haptics.from;
    // With 11 new calls this reports 3 earlier ones and then prints the last 8.
    if (count > kMaxHapticLines) {
        s.lines.push_back(engine::Format("haptics: {0} earlier ones not shown", count - kMaxHapticLines));
        first = g_haptics.to - kMaxHapticLines;
    }
    for (size_t i = first; i < g_haptics.to; ++i) s.lines.push_back(HapticLine(calls[i]));
}

// ---- Buttons with an attention pulse ---------------------------------------------------------------------

void DescribeAnimButtons(Screen& s) {
    // The two states are independent, so one button can add two lines.
    for (auto* button : engine::FindObjectsOfType<GameBtnAnimControl>()) {
        const std::string& name = button->gameObject()->name();
        if (button->RedPointShown()) s.AddShown(name + ": red point", button->gameObject());
        if (button->Animating()) s.AddShown(name + " pulsing", button->gameObject());
    }
}

// ---- Gyroscope -------------------------------------------------------------------------------------------

// What each manager last reported as a tilt (not still), for the player to read after the tilt is over.
struct LastTilt {
    // Becomes empty once the manager is destroyed, which is how WatchManagers finds the records to
    // drop.
    engine::Ref<GyroManager> manager;
    EGyroType type = EGyroType::NoRotate;
    int difference = 0;
};
// Keyed by the manager's address. Each record is held by pointer because the event callbacks keep
// its raw address, which must not change when the record moves into the map.
std::map<const void*, std::unique_ptr<LastTilt>> g_tilts;

// Labels of the managers the game's templates place, by their object's name.
std::string ManagerLabel(const GyroManager& m) {
    const std::string& name = m.gameObject()->name();
    if (name == "BuySceneGyro") return "buy scene";
    if (name == "GalleryGyro") return "gallery";
    return name;
}

// Brings the records in line with the managers that exist now. It can be called as often as
// needed: a manager already in the map is not subscribed twice.
void WatchManagers() {
    // Dead records go first. A new manager can be created at the address of a destroyed one, and a
    // leftover entry would then make the check below skip it.
    for (auto it = g_tilts.begin(); it != g_tilts.end();)
        it = it->second->manager ? std::next(it) : g_tilts.erase(it);
    for (GyroManager* m : engine::FindObjectsOfType<GyroManager>()) {
        if (g_tilts.contains(m)) continue;
        auto record = std::make_unique<LastTilt>();
        record->manager.Reset(m);
        LastTilt* r = record.get();
        // Builds one callback per direction: the direction is fixed here, and the event supplies
        // the difference when it fires.
        auto note = [r](EGyroType type) {
            return [r, type](int difference) {
                r->type = type;
                r->difference = difference;
            };
        };
        // The record is passed as the owner, the same pointer the static reset later hands to
        // Remove. In landscape, adding means right and reducing left; in portrait, adding means up
        // and reducing down.
        m->LandscapeTransToAdd.Add(r, note(EGyroType::ToRight), m);
        m->LandscapeTransToReduce.Add(r, note(EGyroType::ToLeft), m);
        m->PortraitTransToAdd.Add(r, note(EGyroType::ToUp), m);
        m->PortraitTransToReduce.Add(r, note(EGyroType::ToDown), m);
        g_tilts.emplace(m, std::move(record));
    }
}

void DescribeGyro(Screen& s) {
    // Runs before the early return, so managers are subscribed even while the gyroscope is off.
    WatchManagers();
    const engine::Gyroscope& gyro = engine::Input::gyro();
    if (!gyro.enabled && g_tilts.empty()) return;
    const glm::vec3& g = gyro.gravity();
    const glm::vec3& r = gyro.rotationRate();
    s.lines.push_back(engine::Format("gyro {0}: gravity {1:F2} {2:F2} {3:F2}, rotation rate {4:F1} {5:F1} {6:F1}",
                                     gyro.enabled ? "on" : "off", g.x, g.y, g.z, r.x, r.y, r.z));
    // Every record left has a living manager, because WatchManagers has just dropped the others;
    // that is why the reference is used without a check.
    for (const auto& [key, t] : g_tilts) {
        const GyroManager& m = *t->manager;
        std::string line = engine::Format("tilt ({0}): landscape {1} {2}, portrait {3} {4}", ManagerLabel(m),
                                          Game::Gyro::EGyroTypeName(m.LandscapeEGyroType), m.LandscapeGyroDifference,
                                          Game::Gyro::EGyroTypeName(m.PortraitEGyroType), m.PortraitGyroDifference);
        // Appears only after one of the four events has fired, and stays when the manager's
        // current verdict goes back to still.
        if (t->type != EGyroType::NoRotate)
            line += engine::Format(", last {0} {1}", Game::Gyro::EGyroTypeName(t->type), t->difference);
        s.lines.push_back(line);
    }
}

// A fresh start of the game forgets the last one's haptics and managers.
[[maybe_unused]] const bool g_reset = [] {
    // Registered while the program's statics are initialised, so no install call is needed for it.
    engine::RegisterStaticReset([] {
        g_haptics = {};
        for (const auto& [key, t] : g_tilts) {
            GyroManager* m = t->manager.Get();
            // A destroyed manager has no events left to unsubscribe from.
            if (!m) continue;
            for (auto* e : {&m->LandscapeTransToAdd, &m->LandscapeTransToReduce, &m->PortraitTransToAdd,
                            &m->PortraitTransToReduce})
                e->Remove(t.get());
        }
        // Clearing frees the records, so it has to come after the callbacks holding their raw
        // addresses are removed; otherwise a living manager could write into freed memory.
        g_tilts.clear();
    });
    return true;
}();

// ---- The component gallery -------------------------------------------------------------------------------

float SignedAngle(float degrees) {
    // fmod keeps the sign and leaves a value strictly between -360 and 360; one shift then brings
    // it to -180 to 180. So 350 becomes -10, -190 becomes 170, and 540 becomes 180.
    const float a = std::fmod(degrees, 360.0f);
    return a > 180.0f ? a - 360.0f : a < -180.0f ? a + 360.0f : a;
}

void DescribeGallery(Screen& s) {
    ComponentGalleryPanel* g = ComponentGalleryPanel::Instance.Get();
    if (!g) return;
    // A negative index means the list has not been set up; otherwise it is zero-based, so index 0
    // is printed as item 1.
    if (g->ListIndex >= 0)
        s.lines.push_back(engine::Format("list item {0}/{1}", g->ListIndex + 1, ComponentGalleryPanel::ItemCount));
    else
        s.lines.push_back("list: set up once the panel has shown");
    // A missing writer counts as not finished.
    const bool finished = g->Writer && g->Writer->Finished;
    s.AddShown(engine::Format("typewriter {0}/{1}{2}", g->TypewriterShown(), g->TypewriterLength(),
                              finished ? ", all shown" : ""),
               GameObjectOf(g->WriterText));
    if (g->Camera)
        s.lines.push_back(engine::Format("camera yaw {0:F0}", SignedAngle(g->Camera->transform()->localEulerAngles().y)));
    s.lines.push_back(engine::Format("gyro bar {0:F2}", g->BarValue.mCurrentValue));
    if (g->Effect) s.lines.push_back(g->Effect->InUse ? "effect playing" : "effect kept for reuse");
    engine::GameObject* root = g->gameObject();
    const auto* spinner = root->GetComponentInChildren<JubRotateByAxis>();
    const auto* drift = root->GetComponentInChildren<ComMoveBg>();
    const auto* replay = root->GetComponentInChildren<engine::ParticleSystem>();
    // The three demos share one line, so if any of them is missing the whole line is left out.
    if (spinner && drift && replay)
        s.lines.push_back(engine::Format("spinner at {0:F0}°, background drift at {1:F0}, {2} particles",
                                         spinner->transform()->localEulerAngles().z, drift->transform()->localPosition().x,
                                         replay->particleCount()));
}

// ---- Device actions --------------------------------------------------------------------------------------

bool Vec3(const std::vector<std::string>& a, size_t from, glm::vec3& v) {
    // The size test comes first because the parses index up to from + 2. A failed parse can leave
    // `v` partly written, so callers must not use it after false.
    return a.size() >= from + 3 && engine::TryParseFloat(a[from], v.x) && engine::TryParseFloat(a[from + 1], v.y) &&
           engine::TryParseFloat(a[from + 2], v.z);
}

// Tilts the phone: the gravity reading glides to the new one over the time, a rotation rate is set at once.
bool Tilt(Session& s, const std::vector<std::string>& a, std::string& error) {
    const char* usage = "usage: tilt gravity X Y Z [SECONDS] | tilt rate X Y Z";
    glm::vec3 v{0.0f};
    // Both forms carry their vector in arguments 1 to 3, so it is read before the first word is
    // looked at.
    if (a.empty() || !Vec3(a, 1, v)) {
        error = usage;
        return false;
    }
    // Subscribes to new managers before the phone moves, so that tilts they report during this
    // command are recorded.
    WatchManagers();
    // Starts from a copy of the current reading, so changing gravity keeps the rotation rate and
    // the other way round.
    engine::GyroSample sample = engine::Input::gyro().sample;
    if (a[0] == "rate" && a.size() == 4) {
        sample.rotationRate = v;
        engine::Input::SetGyro(sample);
        s.Frames(1);
        return true;
    }
    float seconds = kDefaultGlide;
    // An unknown first word ends here, and so does `rate` with too many arguments, since the
    // branch above takes exactly four.
    if (a[0] != "gravity" || a.size() > 5 || (a.size() == 5 && (!engine::TryParseFloat(a[4], seconds) || seconds < 0))) {
        error = usage;
        return false;
    }
    const glm::vec3 start = sample.gravity;
    // At least one frame, so that a time of 0 still applies the new gravity.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    // Counting from 1 makes the last step's factor exactly 1, so the glide ends on the requested
    // vector: over 30 frames the first step covers 1/30 of the way. It stops early if the session
    // ends.
    for (int i = 1; i <= frames && !s.Ended(); ++i) {
        sample.gravity = glm::mix(start, v, static_cast<float>(i) / static_cast<float>(frames));
        engine::Input::SetGyro(sample);
        s.Frames(1);
    }
    return true;
}

// Quick taps on one element, each after the last (past the button's cool-down).
bool Taps(Session& s, const std::vector<std::string>& a, std::string& error) {
    const char* usage = "usage: taps NAME N [SECONDS]";
    int count = 0;
    float gap = kDefaultTapGap;
    // N must be at least 1. The gap may be 0, but not negative.
    if (a.size() < 2 || a.size() > 3 || !engine::TryParseInt(a[1], count) || count < 1 ||
        (a.size() == 3 && (!engine::TryParseFloat(a[2], gap) || gap < 0))) {
        error = usage;
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const auto r = s.ui().Tap(a[0]);
        // Stops at the first tap that fails and says which one it was; the taps before it have
        // already taken effect.
        if (!r) {
            error = engine::Format("tap {0} of {1}: {2}", i + 1, count, r.message);
            return false;
        }
        // A tap itself spans two frames.
        if (i + 1 < count) s.RunFor(gap - 2.0 / kFramesPerSecond);
    }
    return true;
}

}  // namespace

void InstallFrameHooks() {
    Hooks::AddDescriber(DescribeHaptics);
    Hooks::AddDescriber(DescribeAnimButtons);
    Hooks::AddDescriber(DescribeGyro);
    Hooks::AddDescriber(DescribeGallery);
    Hooks::AddCommand("tilt", "tilt gravity X Y Z [SECONDS] | tilt rate X Y Z  -- tilt or turn the phone", Tilt);
    Hooks::AddCommand("taps", "taps NAME N [SECONDS]  -- N quick taps, 0.2 s apart unless told", Taps);
}

}  // namespace brevalto::app
