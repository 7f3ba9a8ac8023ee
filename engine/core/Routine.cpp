/*
 * Runs coroutines cooperatively: a routine executes until it awaits, its promise records the wait,
 * and a scheduler pass resumes it once the wait is over. live_ holds top-level routines and the
 * children they await. A finished child hands control straight to its parent, without the
 * scheduler. Stops are queued as ids and carried out by Sweep, so a routine can ask to stop itself
 * while it is executing. Sweep destroys top-level frames; a child frame is destroyed by the
 * Routine object holding it.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

RoutineScheduler* CurrentScheduler() {
    return Runtime::HasCurrent() ? &Runtime::Current().routines() : nullptr;
}

// An inactive owner counts as gone, so its routine is stopped, not paused. The null test comes
// first because a destroyed owner leaves only the life block to look at.
bool OwnerGone(const std::shared_ptr<ObjectLife>& owner) {
    if (!owner) return false;  // ownerless routines (tests, engine) run until they end
    if (!owner->object) return true;
    auto* c = dynamic_cast<Component*>(owner->object);
    return c && c->gameObject() && !c->gameObject()->activeInHierarchy();
}

}  // namespace

Routine::promise_type::promise_type() = default;

Routine::promise_type::~promise_type() {
    // Runs whenever the frame is destroyed, finished or not, so live_ keeps no pointer to it and
    // the handle stops reporting it as running.
    if (auto* s = CurrentScheduler()) s->Unregister(this);
    if (state) state->running = false;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    p.done = true;
    if (p.parent) {
        promise_type* parent = p.parent;
        parent->wait = WaitKind::None;
        parent->child = nullptr;
        // Returning the parent's handle resumes it directly. Its wait is cleared first, since it
        // is about to run.
        return Handle::from_promise(*parent);
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        // Empties the source, so just one Routine destroys the frame.
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// Awaiting an empty Routine continues at once, so await_suspend can rely on h_.
bool Routine::await_ready() { return !h_; }

bool Routine::await_suspend(Handle caller) {
    auto* sched = CurrentScheduler();
    auto& cp = h_.promise();
    auto& parent = caller.promise();
    cp.owner = parent.owner;
    if (sched) sched->Register(&cp);
    // The child's first stretch runs inside this call, before it is linked to the parent. Linked
    // earlier, a child that finished at once would resume the parent from FinalAwaiter, and the
    // false below would then continue it a second time.
    h_.resume();
    if (cp.done) return false;  // finished without waiting: the caller goes straight on
    cp.parent = &parent;
    parent.wait = WaitKind::Child;
    parent.child = &cp;
    return true;
}

bool WaitAwaiter::await_ready() const {
    if (kind == WaitKind::Async) return !op || op->isDone;
    return false;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.predicate = predicate;
    p.op = op;
    if (Runtime::HasCurrent()) {
        auto& rt = Runtime::Current();
        // Ready compares against this frame and phase to keep a wait from ending too early. A
        // Seconds wait of 0.5 begun at time 10 gets the deadline 10.5.
        p.beganFrame = rt.frameCount();
        p.beganPhase = rt.phase();
        if (kind == WaitKind::Seconds) p.until = rt.time().time + seconds;
        if (kind == WaitKind::UnscaledSeconds) p.until = rt.time().unscaledTime + seconds;
    }
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
    return Runtime::Current().routines().Start(owner, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) {
    if (handle.IsRunning()) Runtime::Current().routines().Stop(handle.Id());
}

void StopAllRoutines(Component* owner) {
    if (owner && Runtime::HasCurrent()) Runtime::Current().routines().StopOwner(owner);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (owner && (!owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
        LogError("Routine -> Start: owner is inactive, the routine does not start");
        return {};
    }
    // From here the scheduler is responsible for the frame, and topLevel is what lets Sweep find
    // it.
    auto h = routine.Release();
    if (!h) return {};
    auto& p = h.promise();
    if (owner) p.owner = owner->Life();
    p.state = std::make_shared<RoutineState>();
    p.topLevel = true;
    Register(&p);
    // Must be built before Resume: a routine that ends in its first stretch may be swept there,
    // leaving p dangling.
    RoutineHandle handle(p.state, p.id);
    Resume(&p);
    return handle;
}

void RoutineScheduler::Register(Routine::promise_type* p) {
    // Ids are not reused, so an id still identifies its routine even if a later promise lands at
    // the same address.
    p->id = nextId_++;
    live_.push_back(p);
}

void RoutineScheduler::Unregister(Routine::promise_type* p) {
    auto it = std::find(live_.begin(), live_.end(), p);
    // Leaves a hole instead of erasing, so the other entries keep their positions until Sweep
    // compacts the list.
    if (it != live_.end()) *it = nullptr;
}

void RoutineScheduler::Resume(Routine::promise_type* p) {
    p->wait = WaitKind::None;
    // Routines can start others, so resumes nest. Only the outermost one sweeps, because the outer
    // frames are still executing until then.
    ++depth_;
    Routine::Handle::from_promise(*p).resume();
    --depth_;
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::Stop(uint64_t id) {
    // Inside a running routine the request waits, and that routine continues to its next
    // suspension or its end.
    stopRequests_.push_back(id);
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopOwner(const Object* owner) {
    for (auto* p : live_)
        if (p && p->topLevel && p->owner && p->owner.get() == owner->Life().get()) stopRequests_.push_back(p->id);
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto* p : live_)
        if (p && p->topLevel) stopRequests_.push_back(p->id);
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Frames are destroyed only here, never while one of them is executing.
    for (;;) {
        Routine::promise_type* victim = nullptr;
        for (auto* p : live_) {
            if (!p || !p->topLevel) continue;
            if (p->done || std::find(stopRequests_.begin(), stopRequests_.end(), p->id) != stopRequests_.end()) {
                victim = p;
                break;
            }
        }
        // The scan restarts after each destroy, because a frame's destructors also unregister its
        // children and so change live_.
        if (!victim) break;
        Routine::Handle::from_promise(*victim).destroy();
    }
    stopRequests_.clear();
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
}

bool RoutineScheduler::Ready(Routine::promise_type* p, int64_t frame, int phase, double time,
                             double unscaled) const {
    if (p->done) return false;
    switch (p->wait) {
        case WaitKind::NextFrame: return frame > p->beganFrame;
        // A wait begun in frame 5, phase 3 ends in the same frame's pass, which passes phase 11;
        // one begun in phase 11 waits for frame 6.
        case WaitKind::EndOfFrame: return frame > p->beganFrame || p->beganPhase < phase;
        // Even a wait of zero seconds lasts until a later frame.
        case WaitKind::Seconds: return frame > p->beganFrame && time >= p->until;
        case WaitKind::UnscaledSeconds: return frame > p->beganFrame && unscaled >= p->until;
        case WaitKind::Until: return frame > p->beganFrame && (!p->predicate || p->predicate());
        // Has no frame test, so it can end in the frame it began.
        case WaitKind::Async: return !p->op || p->op->isDone;
        default: return false;
    }
}

void RoutineScheduler::ResumeFrameWaits(int64_t frame, double time, double unscaledTime) {
    // Resuming a routine can add to or compact live_, so the pass works from a copy of the ids and
    // looks each one up again. Routines started during the pass are not in the copy.
    std::vector<uint64_t> ids;
    for (auto* p : live_)
        if (p) ids.push_back(p->id);
    for (uint64_t id : ids) {
        auto it = std::find_if(live_.begin(), live_.end(), [&](auto* p) { return p && p->id == id; });
        if (it == live_.end()) continue;
        auto* p = *it;
        if (OwnerGone(p->owner)) {
            // Only top-level routines are stopped here; a child shares its parent's owner and goes
            // with the parent's frame.
            if (p->topLevel) Stop(id);
            continue;
        }
        // Child waits are ended by FinalAwaiter, and end-of-frame waits by ResumeEndOfFrame.
        if (p->wait == WaitKind::EndOfFrame || p->wait == WaitKind::Child || p->wait == WaitKind::None) continue;
        if (Ready(p, frame, 6, time, unscaledTime)) Resume(p);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame(int64_t frame) {
    std::vector<uint64_t> ids;
    for (auto* p : live_)
        if (p && p->wait == WaitKind::EndOfFrame) ids.push_back(p->id);
    for (uint64_t id : ids) {
        auto it = std::find_if(live_.begin(), live_.end(), [&](auto* p) { return p && p->id == id; });
        if (it == live_.end()) continue;
        auto* p = *it;
        if (OwnerGone(p->owner)) {
            if (p->topLevel) Stop(id);
            continue;
        }
        // The zero times are not read, since an end-of-frame wait depends only on frame and phase.
        if (p->wait == WaitKind::EndOfFrame && Ready(p, frame, 11, 0, 0)) Resume(p);
    }
    Sweep();
}

// An awaited child is not counted separately from its parent.
size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto* p : live_)
        if (p && p->topLevel && !p->done) ++n;
    return n;
}

}  // namespace engine
