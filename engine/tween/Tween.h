#pragma once
// Tweens and delayed calls, made by the static functions below and tuned by chaining:
//
//   Tween::Scale(content, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this] { ... });
//   Tween::DelayedCall(this, 0.5f, [this] { DestroyPopup(); });
//   Tween::Kill(gameObject());
//
// Each tween is tied to its target's game object (a delayed call or value tween to its owner, which may be
// null): Kill(object) cancels them all, and destroying the object drops them with no completion callback.
// A tween reads its start value when its delay is over. Tweens run in phase 7, in creation order, so of two
// tweens on one property the later one writes last; one made during a frame first advances in the next.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Transform;

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core);

    // ---- Transforms ----
    static Tween Move(Transform* t, const glm::vec3& to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween MoveZ(Transform* t, float to, float duration);
    static Tween MoveLocal(Transform* t, const glm::vec3& to, float duration);
    static Tween MoveLocalX(Transform* t, float to, float duration);
    static Tween MoveLocalY(Transform* t, float to, float duration);
    static Tween MoveLocalZ(Transform* t, float to, float duration);
    // To Euler angles, each axis the short way.
    static Tween Rotate(Transform* t, const glm::vec3& euler, float duration);
    static Tween RotateLocal(Transform* t, const glm::vec3& euler, float duration);
    // By Euler angles as given: (0, 0, -360) is one whole turn.
    static Tween RotateBy(Transform* t, const glm::vec3& euler, float duration);
    static Tween RotateLocalBy(Transform* t, const glm::vec3& euler, float duration);
    static Tween Scale(Transform* t, const glm::vec3& to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    // Along a smooth curve through the points, at even speed.
    static Tween Path(Transform* t, std::vector<glm::vec3> points, float duration, bool local = true);

    // ---- Anything with alpha()/SetAlpha or color()/SetColor (CanvasGroup, Image, Text) ----
    template <class G>
    static Tween Alpha(G* group, float to, float duration) {
        return To(
            group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
            duration);
    }
    template <class G>
    static Tween ColorTo(G* graphic, const Color& to, float duration) {
        return To(
            graphic, [graphic] { return graphic->color(); },
            [graphic](const Color& c) { graphic->SetColor(c); }, to, duration);
    }

    // ---- Any property by getter and setter (FOV, fill amount, a material float); `target` ties it ----
    template <class T, class Get, class Set>
    static Tween To(Object* target, Get get, Set set, const T& to, float duration) {
        auto core = std::make_shared<PropertyTween<T>>();
        core->get = std::move(get);
        core->set = std::move(set);
        core->to = to;
        return Schedule(core, target, duration);
    }

    // ---- Values handed to a callback every step ----
    static Tween Value(Object* owner, float from, float to, float duration,
                       std::function<void(float)> onValue);
    static Tween Value(Object* owner, const glm::vec3& from, const glm::vec3& to, float duration,
                       std::function<void(const glm::vec3&)> onValue);
    static Tween Value(Object* owner, const Color& from, const Color& to, float duration,
                       std::function<void(const Color&)> onValue);

    // ---- Delayed calls and timelines ----
    // In game time (SetIgnoreTimeScale for real time); owner null: only Kill(id) or KillAll cancels it.
    static Tween DelayedCall(Object* owner, float seconds, std::function<void()> fn);
    static TweenSequence Sequence(Object* owner = nullptr);

    // ---- Cancelling and queries ----
    static void Kill(Object* target);
    // A tween placed in a timeline is cancelled with its timeline, not by its own id.
    static void Kill(int id);
    static void KillAll();
    static bool IsTweening(Object* target);
    static int Count();
    static int FiniteCount();

    // Start value instead of the current one (types must match the tween's: float, vec3, Color).
    Tween& From(float v) { return FromValue(v); }
    Tween& From(const glm::vec3& v) { return FromValue(v); }
    Tween& From(const Color& v) { return FromValue(v); }
    // The target value is an offset from the start value.
    Tween& SetRelative(bool relative = true);

    using TweenOptions<Tween>::Kill;

    // Schedules a core made elsewhere (a tween kind of another module), tied to `tie`.
    static Tween Schedule(const std::shared_ptr<TweenCore>& core, Object* tie, float duration);

private:
    template <class T>
    Tween& FromValue(const T& v) {
        if (auto* p = dynamic_cast<PropertyTween<T>*>(core_.get()))
            p->from = v;
        else
            WrongFromType();
        return *this;
    }
    static void WrongFromType();
};

}  // namespace engine
