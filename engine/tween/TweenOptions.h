#pragma once
// The settings every tween handle shares, chained: .SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(fn).
// A handle stays valid after its tween ended; changing it then does nothing.

#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {

template <class Self>
class TweenOptions {
public:
    Self& SetEase(Ease e) {
        if (core_) core_->ease = e;
        return self();
    }
    Self& SetDelay(float seconds) {
        if (core_ && !core_->started) core_->delay = seconds;
        return self();
    }
    // count passes in all (2 plays there and back once with Yoyo); -1 repeats for ever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (core_) {
            core_->loops = count;
            core_->loopType = type;
        }
        return self();
    }
    Self& SetIgnoreTimeScale(bool ignore = true) {
        if (core_) core_->ignoreTimeScale = ignore;
        return self();
    }
    // After the last pass; never for an endless tween, nor for one that was killed or lost its object.
    Self& OnComplete(std::function<void()> fn) {
        if (core_) core_->onComplete = std::move(fn);
        return self();
    }
    // After every step that wrote a value.
    Self& OnUpdate(std::function<void()> fn) {
        if (core_) core_->onUpdate = std::move(fn);
        return self();
    }

    int id() const { return core_ ? core_->id : 0; }
    bool IsActive() const { return core_ && !core_->killed; }
    void Kill() {
        if (core_) core_->killed = true;
    }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
