#pragma once
// Routines: C++20 coroutines resumed by the runtime's frame loop.
//
//   Routine Popup::ShowLater() { co_await Seconds(0.2f); co_await NextFrame(); Show(); }
//   StartRoutine(this, ShowLater());
//
// A routine lives with its owner: it ends when the owner is destroyed or its object deactivated.
//
// Name a capturing lambda before awaiting with it. GCC 12 destroys a lambda made inside a co_await
// expression twice, and its captures with it: a captured Ref or shared_ptr then gives up its share
// twice and frees the object's life block while the object still uses it.
//   auto ready = [handler] { return handler->Inited(); };
//   co_await Until(ready);

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Component;
class RoutineScheduler;

// Something that completes on a later frame (scene loads, requests).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;

    void Complete() {
        progress = 1.0f;
        if (isDone) return;
        isDone = true;
        if (completed) completed();
    }
};
using AsyncOp = std::shared_ptr<AsyncOperation>;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, UnscaledSeconds, Until, Async, Child };

struct RoutineState {
    bool running = true;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        int64_t beganFrame = 0;
        int beganPhase = 0;
        double until = 0.0;
        std::function<bool()> predicate;
        AsyncOp op;
        promise_type* child = nullptr;
        promise_type* parent = nullptr;
        std::shared_ptr<ObjectLife> owner;
        std::shared_ptr<RoutineState> state;
        uint64_t id = 0;
        bool done = false;
        bool topLevel = false;

        promise_type();
        ~promise_type();
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a nested routine; the caller goes on when it ends.
    bool await_ready();
    bool await_suspend(Handle caller);
    void await_resume() {}

    Handle Release() {
        auto h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Returned by StartRoutine; tests false once the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s, uint64_t id) : state_(std::move(s)), id_(id) {}
    bool IsRunning() const { return state_ && state_->running; }
    explicit operator bool() const { return IsRunning(); }
    uint64_t Id() const { return id_; }

private:
    std::shared_ptr<RoutineState> state_;
    uint64_t id_ = 0;
};

// Awaitables.
struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
    AsyncOp op;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const {}
};

inline WaitAwaiter MakeWait(WaitKind kind, double seconds = 0.0, std::function<bool()> pred = {}, AsyncOp op = {}) {
    WaitAwaiter w;
    w.kind = kind;
    w.seconds = seconds;
    w.predicate = std::move(pred);
    w.op = std::move(op);
    return w;
}
inline WaitAwaiter NextFrame() { return MakeWait(WaitKind::NextFrame); }
inline WaitAwaiter EndOfFrame() { return MakeWait(WaitKind::EndOfFrame); }
inline WaitAwaiter Seconds(double s) { return MakeWait(WaitKind::Seconds, s); }
inline WaitAwaiter UnscaledSeconds(double s) { return MakeWait(WaitKind::UnscaledSeconds, s); }
inline WaitAwaiter Until(std::function<bool()> pred) { return MakeWait(WaitKind::Until, 0.0, std::move(pred)); }
// A temporary predicate that owns something (a lambda capturing a Ref by value) would be destroyed
// twice when written in the co_await expression (see the top of this file): name it first.
template <class F>
    requires(!std::is_lvalue_reference_v<F> && !std::is_trivially_destructible_v<F> &&
             !std::is_same_v<std::remove_cv_t<F>, std::function<bool()>>)
WaitAwaiter Until(F&& pred) = delete;
inline WaitAwaiter Wait(AsyncOp op) { return MakeWait(WaitKind::Async, 0.0, {}, std::move(op)); }
inline WaitAwaiter operator co_await(AsyncOp op) { return Wait(std::move(op)); }

RoutineHandle StartRoutine(Component* owner, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(Component* owner);

// Kept by the runtime: every live routine frame, in start order.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopOwner(const Object* owner);
    void StopAll();
    // Phase 6 resumes everything but end-of-frame waits; phase 11 resumes those.
    void ResumeFrameWaits(int64_t frame, double time, double unscaledTime);
    void ResumeEndOfFrame(int64_t frame);
    size_t Count() const;

    // Internals used by the promise.
    void Register(Routine::promise_type* p);
    void Unregister(Routine::promise_type* p);
    void Resume(Routine::promise_type* p);

private:
    bool Ready(Routine::promise_type* p, int64_t frame, int phase, double time, double unscaled) const;
    void Sweep();
    std::vector<Routine::promise_type*> live_;
    std::vector<uint64_t> stopRequests_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
