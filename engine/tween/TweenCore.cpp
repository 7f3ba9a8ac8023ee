#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Frame times are summed as floats; a pass that is a hair short of its end still ends this frame.
constexpr double kEpsilon = 1e-6;

bool Dead(const Object* identity, Object* live) {
    return identity && (!live || live->PendingDestroy());
}

}  // namespace

void TweenCore::TieTo(Object* targetOrOwner) {
    target.Reset(targetOrOwner);
    if (auto* go = dynamic_cast<GameObject*>(targetOrOwner))
        owner.Reset(go);
    else if (auto* c = dynamic_cast<Component*>(targetOrOwner))
        owner.Reset(c->gameObject());
}

bool TweenCore::Gone() const {
    return Dead(target.Identity(), target.Get()) || Dead(owner.Identity(), owner.Get());
}

bool TweenCore::TiedTo(const GameObject* go) const {
    return go && owner.Identity() == go;
}

double TweenCore::Span() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

bool TweenCore::Advance(double dt) {
    elapsed_ += dt;
    if (elapsed_ + kEpsilon < delay) return false;
    if (!started) {
        started = true;
        Begin();
    }
    return Seek(elapsed_ - delay);
}

bool TweenCore::Seek(double local) {
    if (duration <= 0.0f || loops == 0) {
        ApplyRaw(1.0);
        return true;
    }
    const bool done = local + kEpsilon >= Span();
    int64_t cycle;
    double u;
    if (done) {
        cycle = loops - 1;
        u = 1.0;
    } else {
        cycle = static_cast<int64_t>(std::floor(std::max(0.0, local) / duration));
        u = (std::max(0.0, local) - static_cast<double>(cycle) * duration) / duration;
    }
    auto forward = [this](int64_t c) { return loopType == LoopType::Restart || c % 2 == 0; };
    if (cycle > cycle_) {
        // Finish the pass that ended (a timeline fires what was left of it), then start the new one.
        ApplyRaw(forward(cycle_) ? 1.0 : 0.0);
        if (loopType == LoopType::Restart) ApplyRaw(0.0);
    }
    cycle_ = cycle;
    ApplyRaw(forward(cycle) ? u : 1.0 - u);
    return done;
}

void TweenCore::ApplyRaw(double raw) {
    if (killed) return;
    Apply(Evaluate(ease, static_cast<float>(raw)));
}

}  // namespace engine
