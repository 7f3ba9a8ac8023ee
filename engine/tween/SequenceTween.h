#pragma once
// A timeline: child tweens and callbacks placed at absolute times and driven by the timeline's clock.
// Children that share a property write in start order, so the later one decides the value.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceTween : public TweenCore {
public:
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> fn);
    void Append(std::shared_ptr<TweenCore> tween) { Insert(end_, std::move(tween)); }
    void Join(std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    double End() const { return end_; }

    bool Gone() const override;
    bool TiedTo(const GameObject* go) const override;
    void Apply(float eased) override;

private:
    enum class Stage { Before, Running, After };
    struct Child {
        double start = 0.0;
        double span = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        Stage stage = Stage::Before;
        bool begun = false;
    };
    bool Locked() const;
    void Place(Child child);
    void GoTo(double time);
    void Visit(Child& c, double time, bool forward);

    std::vector<Child> children_;  // by start time, then insertion
    double end_ = 0.0;
    double lastStart_ = 0.0;
    double now_ = 0.0;
};

}  // namespace engine
