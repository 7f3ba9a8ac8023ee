/*
 * Steps the listed tweens once a frame, fires their callbacks and then removes those that are
 * over. Kill calls and the loop only set the killed flag; entries leave the list at the end of
 * OnAnimate, so callbacks can cancel or create tweens while the loop runs.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace engine {
namespace {

// Null, or an object that is neither a game object nor a component, gives null; Kill then does
// nothing and IsTweening returns false.
const GameObject* ObjectOf(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}

}  // namespace

void TweenSystem::Add(const std::shared_ptr<TweenCore>& tween) {
    tween->id = nextId_++;
    auto& rt = Runtime::Current();
    const int phase = rt.phase();
    // Made before the tweens ran this frame: no time has passed for it yet.
    if (phase >= static_cast<int>(Phase::Start) && phase <= static_cast<int>(Phase::Animate))
        tween->bornFrame = rt.frameCount();
    tweens_.push_back(tween);
}

void TweenSystem::OnAnimate(float dt, float unscaledDt) {
    const int64_t frame = Runtime::Current().frameCount();
    const size_t n = tweens_.size();  // tweens made by callbacks wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        // The copy keeps the core alive and reachable when a callback adds a tween and the vector
        // reallocates.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->killed || t->inSequence) continue;
        if (t->Gone()) {
            t->killed = true;
            continue;
        }
        if (t->bornFrame == frame) continue;
        const bool done = t->Advance(t->ignoreTimeScale ? unscaledDt : dt);
        // Advance runs setters that may kill this tween or destroy its object, so both are tested
        // again before its callbacks.
        if (t->killed || t->Gone()) {
            t->killed = true;
            continue;
        }
        if (t->started && t->onUpdate) t->onUpdate();
        if (done && !t->killed) {
            // Set before onComplete, so that inside the callback this tween already counts as
            // over.
            t->killed = true;
            if (t->onComplete && !t->Gone()) t->onComplete();
        }
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->inSequence; });
}

void TweenSystem::Kill(Object* target) {
    const GameObject* go = ObjectOf(target);
    if (!go) return;
    for (auto& t : tweens_)
        if (t->TiedTo(go)) t->killed = true;
}

void TweenSystem::Kill(int id) {
    for (auto& t : tweens_)
        if (t->id == id) t->killed = true;
}

void TweenSystem::KillAll() {
    for (auto& t : tweens_) t->killed = true;
}

bool TweenSystem::IsTweening(Object* target) const {
    const GameObject* go = ObjectOf(target);
    if (!go) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [go](const std::shared_ptr<TweenCore>& t) {
        return !t->killed && !t->inSequence && t->TiedTo(go) && !t->Gone();
    });
}

int TweenSystem::Count() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(),
        [](const std::shared_ptr<TweenCore>& t) { return !t->killed && !t->inSequence && !t->Gone(); }));
}

int TweenSystem::FiniteCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        // For a timeline this tests its own loops, not those of its children.
        return !t->killed && !t->inSequence && !t->Gone() && t->loops >= 0;
    }));
}

}  // namespace engine
