#pragma once
// Beside an animator: forwards the animation events placed in its clips to a callback.

#include <functional>
#include <string>

#include "engine/core/Component.h"

class GameAnimatorEvents : public engine::Component {
public:
    static constexpr const char* EventFunction = "OnAnimEvents";

    std::function<void(const std::string&)> OnAnimEventAc;

    void OnAnimEvents(const std::string& pKey) {
        if (OnAnimEventAc) OnAnimEventAc(pKey);
    }
    void OnAnimationEvent(const std::string& function, const std::string& argument) override {
        if (function == EventFunction) OnAnimEvents(argument);
    }
};
