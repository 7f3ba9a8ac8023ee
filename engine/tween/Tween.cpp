/*
 * Builds the tweens that the rest of the engine asks for. Each factory fills a core (a getter and
 * setter pair, a rotation, a path, a timeline or a bare timer) and passes it through Schedule,
 * which sets its length, ties it to an object and registers it with TweenSystem. The returned
 * handle shares that core, so settings chained afterwards still reach the object the system
 * advances. Cancelling and queries go straight to TweenSystem.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// Selects which pair of Transform accessors Read and Write use, so one helper serves both the
// world and the local moves.
enum class Frame { World, Local };

glm::vec3 Read(Transform* t, Frame f) {
    return f == Frame::World ? t->position() : t->localPosition();
}
void Write(Transform* t, Frame f, const glm::vec3& p) {
    if (f == Frame::World)
        t->SetPosition(p);
    else
        t->SetLocalPosition(p);
}

// Each step reads the whole position again and replaces one component. The other two keep whatever
// was written last, so an X move and a Y move can run on one transform together; a position stored
// at the start would undo the other tween's work.
Tween MoveAxis(Transform* t, Frame f, int axis, float to, float duration) {
    return Tween::To(
        t, [t, f, axis] { return Read(t, f)[axis]; },
        [t, f, axis](float v) {
            glm::vec3 p = Read(t, f);
            p[axis] = v;
            Write(t, f, p);
        },
        to, duration);
}

// The lambdas hold t as a raw pointer. To ties the tween to the same t, and TweenSystem tests Gone
// before each advance, so a destroyed transform drops the tween before the lambdas run again.
Tween MoveAll(Transform* t, Frame f, const glm::vec3& to, float duration) {
    return Tween::To(
        t, [t, f] { return Read(t, f); }, [t, f](const glm::vec3& p) { Write(t, f, p); }, to, duration);
}

Tween Rotation(Transform* t, const glm::vec3& euler, float duration, bool local, bool by) {
    auto core = std::make_shared<RotationTween>();
    core->transform = t;
    core->angles = euler;
    core->local = local;
    core->by = by;
    return Tween::Schedule(core, t, duration);
}

template <class T, class Fn>
Tween ValueOf(Object* owner, const T& from, const T& to, float duration, Fn fn) {
    // There is no property to read here, hence the null getter: the start value has to come from
    // the From call below. T is the same type in both calls, so From finds the matching
    // PropertyTween.
    Tween t = Tween::To(owner, nullptr, std::move(fn), to, duration);
    return t.From(from);
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenCore> core) {
    core_ = std::move(core);
}

// The core is tied before it is added, so Kill(object) can find it from the moment it is listed.
// The system keeps its own shared pointer, so the tween runs on even if the caller discards the
// handle.
Tween Tween::Schedule(const std::shared_ptr<TweenCore>& core, Object* tie, float duration) {
    core->duration = duration;
    core->TieTo(tie);
    TweenSystem::Get().Add(core);
    return Tween(core);
}

Tween Tween::Move(Transform* t, const glm::vec3& to, float d) {
    return MoveAll(t, Frame::World, to, d);
}
Tween Tween::MoveX(Transform* t, float to, float d) {
    return MoveAxis(t, Frame::World, 0, to, d);
}
Tween Tween::MoveY(Transform* t, float to, float d) {
    return MoveAxis(t, Frame::World, 1, to, d);
}
Tween Tween::MoveZ(Transform* t, float to, float d) {
    return MoveAxis(t, Frame::World, 2, to, d);
}
Tween Tween::MoveLocal(Transform* t, const glm::vec3& to, float d) {
    return MoveAll(t, Frame::Local, to, d);
}
Tween Tween::MoveLocalX(Transform* t, float to, float d) {
    return MoveAxis(t, Frame::Local, 0, to, d);
}
Tween Tween::MoveLocalY(Transform* t, float to, float d) {
    return MoveAxis(t, Frame::Local, 1, to, d);
}
Tween Tween::MoveLocalZ(Transform* t, float to, float d) {
    return MoveAxis(t, Frame::Local, 2, to, d);
}

Tween Tween::Rotate(Transform* t, const glm::vec3& e, float d) {
    return Rotation(t, e, d, false, false);
}
Tween Tween::RotateLocal(Transform* t, const glm::vec3& e, float d) {
    return Rotation(t, e, d, true, false);
}
Tween Tween::RotateBy(Transform* t, const glm::vec3& e, float d) {
    return Rotation(t, e, d, false, true);
}
Tween Tween::RotateLocalBy(Transform* t, const glm::vec3& e, float d) {
    return Rotation(t, e, d, true, true);
}

Tween Tween::Scale(Transform* t, const glm::vec3& to, float d) {
    return To(
        t, [t] { return t->localScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, to, d);
}

Tween Tween::Scale(Transform* t, float to, float d) {
    return Scale(t, glm::vec3(to), d);
}

Tween Tween::Path(Transform* t, std::vector<glm::vec3> points, float d, bool local) {
    auto core = std::make_shared<PathTween>();
    core->transform = t;
    core->points = std::move(points);
    core->local = local;
    return Schedule(core, t, d);
}

Tween Tween::Value(Object* owner, float from, float to, float d, std::function<void(float)> fn) {
    return ValueOf(owner, from, to, d, std::move(fn));
}

Tween Tween::Value(Object* owner, const glm::vec3& from, const glm::vec3& to, float d,
                   std::function<void(const glm::vec3&)> fn) {
    return ValueOf(owner, from, to, d, std::move(fn));
}

Tween Tween::Value(Object* owner, const Color& from, const Color& to, float d,
                   std::function<void(const Color&)> fn) {
    return ValueOf(owner, from, to, d, std::move(fn));
}

// A bare TweenCore writes nothing in Apply, so it only lets its duration run out, and the system
// then calls fn. With 0 seconds fn still waits for the tween's first advance and does not run
// inside this call.
Tween Tween::DelayedCall(Object* owner, float seconds, std::function<void()> fn) {
    Tween t = Schedule(std::make_shared<TweenCore>(), owner, seconds);
    return t.OnComplete(std::move(fn));
}

TweenSequence Tween::Sequence(Object* owner) {
    auto core = std::make_shared<SequenceTween>();
    // The timeline is registered empty and with zero length; its tweens are placed afterwards
    // through the returned handle.
    Schedule(core, owner, 0.0f);
    return TweenSequence(core);
}

void Tween::Kill(Object* target) {
    TweenSystem::Get().Kill(target);
}
void Tween::Kill(int id) {
    TweenSystem::Get().Kill(id);
}
void Tween::KillAll() {
    TweenSystem::Get().KillAll();
}
bool Tween::IsTweening(Object* target) {
    return TweenSystem::Get().IsTweening(target);
}
int Tween::Count() {
    return TweenSystem::Get().Count();
}

int Tween::FiniteCount() {
    return TweenSystem::Get().FiniteCount();
}

// The handle does not know its value type, so the three supported ones are tried in turn. An empty
// handle is ignored silently; a rotation, path, timeline or delayed call stays unchanged and logs
// a warning.
Tween& Tween::SetRelative(bool relative) {
    if (!core_) return *this;
    if (auto* p = dynamic_cast<PropertyTween<float>*>(core_.get()))
        p->relative = relative;
    else if (auto* v = dynamic_cast<PropertyTween<glm::vec3>*>(core_.get()))
        v->relative = relative;
    else if (auto* c = dynamic_cast<PropertyTween<Color>*>(core_.get()))
        c->relative = relative;
    else
        LogWarning("Tween -> SetRelative only applies to value, move and scale tweens");
    return *this;
}

// An empty handle ends up here too, because dynamic_cast of a null core gives null in FromValue.
void Tween::WrongFromType() {
    LogWarning("Tween -> From: the value type does not match the tween");
}

}  // namespace engine
