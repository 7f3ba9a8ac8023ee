#pragma once
// A tween of one value read and written through a getter and a setter (positions, scale, alpha, colour,
// any float a component exposes). Value tweens have no getter: their setter is the per-step callback.

#include <functional>
#include <optional>

#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

template <class T>
class PropertyTween : public TweenCore {
public:
    std::function<T()> get;
    std::function<void(const T&)> set;
    T to{};
    std::optional<T> from;
    bool relative = false;  // `to` is an offset from the start value

    void Begin() override {
        start_ = from ? *from : (get ? get() : T{});
        end_ = relative ? start_ + to : to;
    }
    void Apply(float eased) override {
        if (set) set(TweenLerp(start_, end_, eased));
    }

private:
    T start_{};
    T end_{};
};

}  // namespace engine
