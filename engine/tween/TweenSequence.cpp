/*
 * Passes each timeline call on to the SequenceTween core, which holds the placed tweens and their
 * times. A default-made handle has no core: its calls do nothing and its Duration is 0.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenSequence::TweenSequence(std::shared_ptr<SequenceTween> core) {
    core_ = std::move(core);
}

SequenceTween* TweenSequence::seq() const {
    // The static cast relies on the constructor, which accepts nothing but a SequenceTween.
    return static_cast<SequenceTween*>(core_.get());
}

TweenSequence& TweenSequence::Append(const Tween& t) {
    if (seq()) seq()->Append(t.core());
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& t) {
    if (seq()) seq()->Join(t.core());
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, const Tween& t) {
    if (seq()) seq()->Insert(at, t.core());
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (seq()) seq()->AppendInterval(seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    // The end is read now: if it is 0.5, the callback goes in at 0.5, whatever is appended later.
    if (seq()) seq()->InsertCallback(seq()->End(), std::move(fn));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
    if (seq()) seq()->InsertCallback(at, std::move(fn));
    return *this;
}

float TweenSequence::Duration() const {
    return seq() ? static_cast<float>(seq()->End()) : 0.0f;
}

}  // namespace engine
