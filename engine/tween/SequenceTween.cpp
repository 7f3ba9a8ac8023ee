/*
 * Plays children by seeking them to the timeline's time. Apply turns eased progress into seconds,
 * GoTo compares them with the last time to get the direction, and Visit brings each child to its
 * stage and fires its callbacks. Children are placed before the start, as Locked refuses them
 * afterwards; end_ holds the total length and is copied to duration.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A child this close to its end, in seconds, counts as finished, so rounding doesn't hold back its
// completion.
constexpr double kEpsilon = 1e-6;

}  // namespace

bool SequenceTween::Locked() const {
    if (!started) return false;
    LogWarning("Tween -> a timeline that already runs takes no more steps");
    return true;
}

void SequenceTween::Place(Child child) {
    end_ = std::max(end_, child.start + child.span);
    // upper_bound puts a child behind those with an equal start, which keeps insertion order among
    // them.
    auto at = std::upper_bound(children_.begin(), children_.end(), child.start,
                               [](double s, const Child& c) { return s < c.start; });
    children_.insert(at, std::move(child));
    duration = static_cast<float>(end_);
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || Locked()) return;
    if (tween->inSequence) {
        LogWarning("Tween -> a tween can be placed in one timeline only");
        return;
    }
    if (tween->loops < 0) {
        LogWarning("Tween -> an endless tween inside a timeline plays once");
        tween->loops = 1;
    }
    tween->inSequence = true;
    Child c;
    // The delay becomes part of the start: a tween with delay 1 inserted at 2 starts at 3, and a
    // following Join builds on 3.
    c.start = std::max(0.0, at) + tween->delay;
    c.span = tween->Span();
    c.tween = std::move(tween);
    lastStart_ = c.start;
    Place(std::move(c));
}

void SequenceTween::Join(std::shared_ptr<TweenCore> tween) {
    Insert(lastStart_, std::move(tween));
}

void SequenceTween::InsertCallback(double at, std::function<void()> fn) {
    if (Locked()) return;
    Child c;
    c.start = std::max(0.0, at);
    c.callback = std::move(fn);
    Place(std::move(c));
}

void SequenceTween::AppendInterval(double seconds) {
    if (Locked()) return;
    end_ += std::max(0.0, seconds);
    duration = static_cast<float>(end_);
}

bool SequenceTween::Gone() const {
    if (TweenCore::Gone()) return true;
    for (const auto& c : children_)
        if (c.tween && !c.tween->killed && c.tween->Gone()) return true;
    return false;
}

bool SequenceTween::TiedTo(const GameObject* go) const {
    if (TweenCore::TiedTo(go)) return true;
    for (const auto& c : children_)
        if (c.tween && c.tween->TiedTo(go)) return true;
    return false;
}

void SequenceTween::Apply(float eased) {
    GoTo(std::clamp(static_cast<double>(eased), 0.0, 1.0) * end_);
}

void SequenceTween::GoTo(double time) {
    const bool forward = time >= now_;
    now_ = time;
    const size_t n = children_.size();
    for (size_t k = 0; k < n && !killed; ++k) {
        // Going back, the order flips, so among children sharing a property the earliest writes
        // last.
        Child& c = children_[forward ? k : n - 1 - k];
        if (c.tween && c.tween->Gone()) {
            killed = true;  // a child's object went away: the timeline ends silently
            return;
        }
        Visit(c, time, forward);
    }
}

void SequenceTween::Visit(Child& c, double time, bool forward) {
    if (c.tween && c.tween->killed) return;
    const double local = time - c.start;
    Stage want;
    // Going back, a child sitting exactly at its start counts as not begun, so it fires again next pass.
    if (forward ? local < 0.0 : local <= 0.0)
        want = Stage::Before;
    else if (local + kEpsilon >= c.span)
        want = Stage::After;
    else
        want = Stage::Running;
    // Before and After are handled once on entry; a running child is sought on every visit.
    if (want == c.stage && want != Stage::Running) return;
    const Stage was = c.stage;
    c.stage = want;
    if (!c.tween) {
        // With span 0 a callback never counts as running, and only forward travel fires it.
        if (want == Stage::After && forward && was != Stage::After && c.callback) c.callback();
        return;
    }
    TweenCore& t = *c.tween;
    if (!c.begun) {
        if (want == Stage::Before) return;
        // Begin runs once, when the child is first reached, so it can read values that earlier
        // children have written.
        c.begun = true;
        t.started = true;
        t.Begin();
    }
    // A jump over a child still lands on its exact end: start 1 and span 2, visited at time 5,
    // seeks to 2, not 4.
    t.Seek(want == Stage::Before ? 0.0 : want == Stage::After ? c.span : local);
    if (t.onUpdate) t.onUpdate();
    if (want == Stage::After && forward && t.onComplete) t.onComplete();
}

}  // namespace engine
