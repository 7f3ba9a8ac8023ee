#include "game/operations/OpePaintSweep.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/CounterWalk.h"
#include "engine/paint/PaintBlit.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycaster.h"
#include "game/frame/GameOperationControl.h"
#include "game/operations/ComOpeBaseBubble.h"
#include "game/operations/ComOpePaintBase.h"
#include "game/operations/ComPaintHandler.h"
#include "game/repair/GameCarHandler.h"

namespace {

// Points per press: the camera may orbit while the finger is off the screen's middle, so the plan is
// made again after each stroke.
constexpr size_t kStroke = 16;
constexpr int kSettleFrames = 13;
constexpr int kOrbitFrames = 24;
constexpr int kMaxRounds = 400;
constexpr int kMaxIdle = 16;
constexpr float kEdgeMargin = 2.0f;
constexpr float kHitSlack = 0.06f;

struct Target {
    ComPaintHandler* part;
    glm::vec3 world;
    float along;
};

bool Matches(const engine::ChangeCounter& c, const engine::Texture2D& tex, int x, int y) {
    const int index = y * tex.width() + x;
    const engine::Color32 got = engine::PaintBlit::Read(tex, index);
    const engine::Color32 want =
        c.texture ? engine::PaintBlit::Read(*c.texture, engine::PaintBlit::NearestIndex(index, tex.width(), tex.height(),
                                                                                        c.texture->width(),
                                                                                        c.texture->height()))
                  : c.color.ToColor32();
    const int limit = static_cast<int>(std::lround(std::clamp(c.threshold, 0.0f, 1.0f) * 255.0f));
    auto near = [limit](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= limit; };
    if (tex.format() == engine::TextureFormat::R8) return near(got.r, want.r);
    return near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b) && near(got.a, want.a);
}

// The counted texels that do not match yet, as stamp points, in order along the car.
std::vector<Target> Unpainted(ComOpePaintBase& tool) {
    std::vector<Target> out;
    glm::vec3 axis(1.0f, 0.0f, 0.0f);
    if (tool.CurCarHandler && tool.CurCarHandler->CarModelRoot) axis = tool.CurCarHandler->CarModelRoot->forward();
    for (ComPaintHandler* part : tool.CountedTargets()) {
        engine::ChangeCounter* c = part ? part->SelfPaintCount.Get() : nullptr;
        if (!c || !c->paintableTexture) continue;
        const auto& tex = c->paintableTexture->current();
        std::vector<engine::MaskedTexel> open;
        for (const auto& t : engine::CounterWalk::Texels(*c))
            if (!Matches(*c, *tex, t.x, t.y)) open.push_back(t);
        for (const auto& t : engine::CounterWalk::Cover(open, tool.PaintBrushSize * 0.6f))
            out.push_back({part, t.world, glm::dot(t.world, axis)});
    }
    std::sort(out.begin(), out.end(), [](const Target& a, const Target& b) { return a.along < b.along; });
    return out;
}

bool OnScreen(glm::vec2 p) {
    const auto& d = engine::Runtime::Current().device();
    return p.x >= kEdgeMargin && p.y >= kEdgeMargin && p.x <= static_cast<float>(d.screenWidth) - kEdgeMargin &&
           p.y <= static_cast<float>(d.screenHeight) - kEdgeMargin;
}

// A finger there lands on the shared touch surface, not on a button or panel over it.
bool OnSurface(glm::vec2 p) {
    const engine::RaycastResult top = engine::UiRaycaster::Raycast(p);
    return top.gameObject && top.gameObject->GetComponent<GameOperationControl>();
}

// Points already stamped at, by where they are (a stamp that left its texels unmatched is not retried
// for ever).
using Tries = std::map<std::tuple<int, int, int>, int>;
constexpr int kMaxTries = 2;

std::tuple<int, int, int> Cell(const glm::vec3& p) {
    return {static_cast<int>(std::lround(p.x * 50)), static_cast<int>(std::lround(p.y * 50)),
            static_cast<int>(std::lround(p.z * 50))};
}

// Fingers whose tool ray reaches the target's own part at the target, from where the camera is now.
std::vector<glm::vec2> Reachable(const ComOpePaintBase& tool, const std::vector<Target>& targets, size_t max,
                                 Tries& tries) {
    std::vector<glm::vec2> fingers;
    for (const Target& t : targets) {
        if (tries[Cell(t.world)] >= kMaxTries) continue;
        const glm::vec2 finger = tool.FingerFor(t.world);
        if (!OnScreen(finger) || !OnScreen({finger.x, finger.y + tool.OffsetScreenY})) continue;
        const engine::Ray ray = tool.RayFor(finger);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.0f, ComOpePaintBase::RayMask) ||
            !hit.collider || hit.collider->gameObject() != t.part->gameObject() ||
            glm::distance(hit.point, t.world) > kHitSlack || !OnSurface(finger))
            continue;
        fingers.push_back(finger);
        ++tries[Cell(t.world)];
        if (fingers.size() >= max) break;
    }
    return fingers;
}

}  // namespace

ComOpePaintBase* OpePaintSweep::Running() {
    for (auto* tool : engine::FindObjectsOfType<ComOpePaintBase>())
        if (tool && !tool->PendingDestroy() && tool->CurStep <= 0) return tool;
    return nullptr;
}

std::string OpePaintSweep::Run(ComOpePaintBase& tool, float share, const StepFn& step, int pointerId) {
    engine::Ref<ComOpePaintBase> ref(&tool);
    for (int i = 0; i < 600 && ref && ref->CurStep < 0; ++i) step(1);
    auto done = [&] { return !ref || !ref->Working() || ref->CountedShare() >= share; };
    const bool orbits = dynamic_cast<ComOpeBaseBubble*>(&tool) != nullptr;
    const auto& d = engine::Runtime::Current().device();
    const float w = static_cast<float>(d.screenWidth), h = static_cast<float>(d.screenHeight);
    const glm::vec2 middle(w * 0.5f, h * 0.5f - tool.OffsetScreenY);
    // Held in turn when nothing is in reach: a left edge turns the car one way, and the top and bottom
    // edges tilt the view between its limits.
    const glm::vec2 edges[] = {{kEdgeMargin, middle.y}, {w * 0.5f, h - tool.OffsetScreenY - kEdgeMargin},
                               {kEdgeMargin, middle.y}, {w * 0.5f, kEdgeMargin}};
    if (orbits && !done()) {
        // The first touch brings the view's tilt inside its limits.
        engine::Input::Press(pointerId, middle);
        step(2);
        engine::Input::Release(pointerId, middle);
        step(1);
    }
    int idle = 0;
    Tries tries;
    std::optional<glm::vec2> last;
    for (int round = 0; round < kMaxRounds && !done(); ++round) {
        const auto fingers = Reachable(*ref, Unpainted(*ref), kStroke, tries);
        if (fingers.empty()) {
            if (!orbits || ++idle > kMaxIdle) break;
            const glm::vec2 edge = edges[static_cast<size_t>(idle - 1) % 4];
            engine::Input::Press(pointerId, edge);
            step(kOrbitFrames);
            engine::Input::Release(pointerId, edge);
            step(1);
            continue;
        }
        idle = 0;
        engine::Input::Press(pointerId, fingers.front());
        step(1);
        for (const glm::vec2& f : fingers) {
            if (done()) break;
            engine::Input::Move(pointerId, f);
            step(1);
        }
        engine::Input::Release(pointerId, fingers.back());
        last = fingers.back();
        step(1);
        // The counters recount on their interval.
        if (ref && ref->Working()) step(kSettleFrames);
    }
    if (ref && ref->Working() && last) {
        // The grinder and the gun read their counters as they are moved: one last touch where the finger
        // was lets them see the latest count.
        engine::Input::Press(pointerId, *last);
        step(1);
        // Far enough to count as a drag.
        engine::Input::Move(pointerId, *last + glm::vec2(12.0f, 0.0f));
        step(1);
        engine::Input::Move(pointerId, *last);
        step(1);
        engine::Input::Release(pointerId, *last);
        step(1);
    }
    if (!ref || !ref->Working()) return "sweep: the tool has finished";
    return engine::Format("sweep: {0:F0}% of the counted surface painted", ref->CountedShare() * 100.0f);
}
