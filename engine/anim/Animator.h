#pragma once
// A state machine of timed clips. Nothing moves on screen; what the game relies on is kept: which state
// plays, its length and normalised time, parameters, transitions they trigger, and the clips' animation
// events, which call OnAnimationEvent(function, argument) on every component of the object.
//
// Play(state) takes effect when the animators next tick (phase 7), so the state info read right after
// Play still shows the old state, and one frame later shows the new one with its clip length.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string function;
    std::string argument;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // of its clip, in seconds
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;

    AnimatorState& AddEvent(float time, std::string function, std::string argument = {});
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f;  // normalised time the state must have reached; below 0: none
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  // keeps growing past 1 once a clip that does not loop has ended
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
public:
    float speed = 1.0f;
    bool ignoreTimeScale = false;

    // ---- Set-up (templates) ----
    // The first state added is the one the animator starts in.
    AnimatorState& AddState(std::string name, float length, bool loop = false);
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    void AddTransition(AnimatorTransition transition);
    bool HasState(std::string_view name) const { return Find(name) >= 0; }

    // ---- Parameters (an undeclared name is logged and ignored, as a misspelt one would be) ----
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // ---- Playing ----
    // From normalizedTime (0: its beginning). layer is accepted for the familiar signature; there is one.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    void Awake() override;
    void OnEnable() override;

    // Advances the current state (the animation system calls it in phase 7).
    void Tick(float dt);

private:
    struct Parameter {
        AnimatorParameterType type;
        float value = 0.0f;
        float defaultValue = 0.0f;
    };
    int Find(std::string_view name) const;
    Parameter* Param(std::string_view name, AnimatorParameterType type, const char* op);
    const Parameter* Param(std::string_view name, AnimatorParameterType type, const char* op) const;
    void Enter(int state, float normalizedTime);
    void FireEvents(float from, float to, bool includeFrom);
    bool Holds(const AnimatorTransition& t);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::map<std::string, Parameter, std::less<>> params_;
    mutable std::set<std::string, std::less<>> warnedParams_;
    int current_ = -1;
    float time_ = 0.0f;  // seconds into the current state, unwrapped
    int pending_ = -1;
    float pendingTime_ = 0.0f;
    bool fresh_ = true;  // just entered: an event at the very start still fires
    bool enteredOnce_ = false;
};

}  // namespace engine
