/*
 * Runs a state machine on a clock: Tick advances time_, fires the events it passed, then takes the
 * first transition that holds. Play only notes a request in pending_, which the next Tick enters
 * before doing anything else. Parameters of every type are stored as floats in params_; the
 * setters and getters check the type, while Holds looks them up by name alone.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

AnimatorState& AnimatorState::AddEvent(float time, std::string function, std::string argument) {
    events.push_back({time, std::move(function), std::move(argument)});
    return *this;
}

// The returned reference points into states_, so it holds only until the next AddState, which may
// move the vector.
AnimatorState& Animator::AddState(std::string name, float length, bool loop) {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    states_.push_back(std::move(s));
    // Entering the first state at once keeps current_ a valid index whenever states_ is not empty;
    // Tick and Holds index with it unchecked.
    if (current_ < 0) Enter(0, 0.0f);
    return states_.back();
}

// Declaring a name again replaces its type and resets its value.
void Animator::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    params_[std::move(name)] = Parameter{type, defaultValue, defaultValue};
}

void Animator::AddTransition(AnimatorTransition transition) {
    // With neither, it would hold on every tick, so it is refused.
    if (transition.conditions.empty() && transition.exitTime < 0.0f) {
        LogWarning("Animator -> a transition to \"" + transition.to + "\" needs a condition or an exit time");
        return;
    }
    transitions_.push_back(std::move(transition));
}

int Animator::Find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A parameter of another type counts as missing. The warning is keyed by name alone, so after a
// failed SetBool a failed GetInteger on the same name stays silent.
const Animator::Parameter* Animator::Param(std::string_view name, AnimatorParameterType type,
                                           const char* op) const {
    auto it = params_.find(name);
    if (it != params_.end() && it->second.type == type) return &it->second;
    // Once per parameter and animator: a template missing one would otherwise fill the log every frame.
    if (!warnedParams_.insert(std::string(name)).second) return nullptr;
    LogWarning(std::string("Animator -> ") + op + ": no " + TypeName(type) + " parameter \"" +
               std::string(name) + "\" on " + gameObject()->name());
    return nullptr;
}

Animator::Parameter* Animator::Param(std::string_view name, AnimatorParameterType type, const char* op) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Param(name, type, op));
}

void Animator::SetBool(std::string_view n, bool v) {
    if (auto* p = Param(n, AnimatorParameterType::Bool, "SetBool")) p->value = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view n) const {
    auto* p = Param(n, AnimatorParameterType::Bool, "GetBool");
    return p && p->value != 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) {
    // Kept in a float, so whole numbers are exact only up to 16,777,216 in size.
    if (auto* p = Param(n, AnimatorParameterType::Int, "SetInteger")) p->value = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view n) const {
    auto* p = Param(n, AnimatorParameterType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (auto* p = Param(n, AnimatorParameterType::Float, "SetFloat")) p->value = v;
}
float Animator::GetFloat(std::string_view n) const {
    auto* p = Param(n, AnimatorParameterType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}
// Stays set until a transition that tests it is taken, or until ResetTrigger.
void Animator::SetTrigger(std::string_view n) {
    if (auto* p = Param(n, AnimatorParameterType::Trigger, "SetTrigger")) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view n) {
    if (auto* p = Param(n, AnimatorParameterType::Trigger, "ResetTrigger")) p->value = 0.0f;
}

// The name is checked now but entered later. A second Play before the next Tick replaces the
// first, and a failed one leaves an earlier request standing.
void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
    int i = Find(state);
    if (i < 0) {
        LogWarning("Animator -> Play: no state \"" + std::string(state) + "\" on " + gameObject()->name());
        return;
    }
    pending_ = i;
    pendingTime_ = normalizedTime;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (current_ < 0) return info;
    const AnimatorState& s = states_[static_cast<size_t>(current_)];
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    // Unwrapped, so a looping 2 s clip reads 1.5 after 3 s. A state without length reads as
    // finished.
    info.normalizedTime = s.length > 0.0f ? time_ / s.length : 1.0f;
    return info;
}

void Animator::Awake() {
    AnimationSystem::Get().Add(this);
}

void Animator::OnEnable() {
    // Switched off and on again, it starts over in its first state, like a freshly bound animator.
    if (enteredOnce_ && !states_.empty()) {
        // A Play still waiting is dropped with the restart; on the very first enable it is kept.
        pending_ = -1;
        Enter(0, 0.0f);
    }
    enteredOnce_ = true;
}

// normalizedTime is a share of the length: 0.5 in a 2 s state starts at 1 s.
void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    time_ = normalizedTime * states_[static_cast<size_t>(state)].length;
    fresh_ = true;
}

void Animator::Tick(float dt) {
    if (states_.empty()) return;
    if (pending_ >= 0) {
        Enter(pending_, pendingTime_);
        // Cleared only after entering, and the tick ends here with no time added, so the state is
        // seen at its start for one frame. Events placed there fire on the next tick, through
        // fresh_.
        pending_ = -1;
        return;
    }
    const AnimatorState& s = states_[static_cast<size_t>(current_)];
    const float from = time_;
    time_ += dt * speed * s.speed;
    FireEvents(from, time_, fresh_);
    fresh_ = false;
    if (pending_ >= 0) return;  // an event asked for another state
    // Looked up again instead of through s, because an event handler may have called AddState and
    // moved the states.
    const std::string& name = states_[static_cast<size_t>(current_)].name;
    for (const auto& t : transitions_) {
        if (!t.from.empty() && t.from != name) continue;
        // A from-any transition into the state already playing is skipped; otherwise it would
        // restart that state on each tick its conditions hold. One that names the state as its
        // from may still re-enter it.
        if (t.from.empty() && t.to == name) continue;
        int to = Find(t.to);
        // Holds must be tested last, because it uses up triggers when it succeeds; an unknown
        // target must not cost a trigger.
        if (to < 0 || !Holds(t)) continue;
        Enter(to, 0.0f);
        // At most one transition per tick, so the order of AddTransition is the priority.
        break;
    }
}

// Fires the events in the window after from up to and including to; from itself counts only just
// after entering. Time running backwards fires nothing.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState& s = states_[static_cast<size_t>(current_)];
    if (s.events.empty() || to < from) return;
    // Frame times summed as floats may fall a hair short of an event placed on a whole frame.
    // The window is shifted by a hair so such an event fires once, on that frame.
    constexpr float eps = 1e-5f;
    auto hit = [&](float at) { return (includeFrom ? at >= from - eps : at > from + eps) && at <= to + eps; };
    std::vector<size_t> due;
    // A loop visits each pass the window touches. With length 1, an event at 0.25 and a window
    // from 0.9 to 1.3, k runs 0 and 1, and only 1.25 hits. A long frame can thus fire one event
    // several times.
    for (double k = s.loop && s.length > 0.0f ? std::floor(from / s.length) : 0.0;
         k <= (s.loop && s.length > 0.0f ? std::floor(to / s.length) : 0.0); ++k)
        for (size_t i = 0; i < s.events.size(); ++i) {
            const float at = static_cast<float>(k * s.length) + s.events[i].time;
            // Without loop, time_ grows past the end, so an event placed beyond the length is left
            // out explicitly.
            if ((s.loop || s.events[i].time <= s.length) && hit(at)) due.push_back(i);
        }
    if (due.empty()) return;
    const auto events = s.events;  // a handler may add states and move this one
    const auto receivers = gameObject()->GetComponents<Component>();
    // Within one pass, events fire in the order they were added, not by time. Alive is asked
    // before each call because an earlier handler may have destroyed the receiver.
    for (size_t i : due)
        for (auto* c : receivers)
            if (c->Alive()) c->OnAnimationEvent(events[i].function, events[i].argument);
}

bool Animator::Holds(const AnimatorTransition& t) {
    const AnimatorState& s = states_[static_cast<size_t>(current_)];
    // Compared with unwrapped time: 1.5 s into a 2 s state is 0.75. Once a looping state has
    // passed its exit time, the test stays true in later passes.
    if (t.exitTime >= 0.0f && (s.length > 0.0f ? time_ / s.length : 1.0f) < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        // An undeclared parameter blocks the transition without a warning.
        if (it == params_.end()) return false;
        const float v = it->second.value;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    // Triggers are cleared only after every condition has passed, so a transition that fails
    // halfway leaves them set for another.
    for (const auto& c : t.conditions) {
        auto& p = params_.find(c.parameter)->second;
        if (p.type == AnimatorParameterType::Trigger) p.value = 0.0f;
    }
    return true;
}

}  // namespace engine
