#pragma once
// A timeline handle:
//   Tween::Sequence().Append(Tween::Scale(t, 1.0f, 0.5f)).Insert(0.67f, Tween::Scale(t, 1.2f, 0.17f))
//       .AppendCallback(fn);
// Times are seconds from the timeline's start; a placed tween's own delay adds to its place.

#include <functional>
#include <memory>

#include "engine/tween/TweenOptions.h"

namespace engine {

class Tween;
class SequenceTween;

class TweenSequence : public TweenOptions<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<SequenceTween> core);

    // At the current end of the timeline.
    TweenSequence& Append(const Tween& t);
    // At the start of the tween placed last.
    TweenSequence& Join(const Tween& t);
    TweenSequence& Insert(float at, const Tween& t);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float at, std::function<void()> fn);
    float Duration() const;

private:
    SequenceTween* seq() const;
};

}  // namespace engine
