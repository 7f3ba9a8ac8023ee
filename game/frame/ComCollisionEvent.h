/*
 * Hands the engine's collision enter and exit calls to whichever functions were assigned, testing
 * each first because calling an empty std::function throws, so either may stay unset.
 */
#pragma once
// Forwards its body's contacts to callbacks.

#include <functional>

#include "engine/core/Component.h"

class ComCollisionEvent : public engine::Component {
public:
    std::function<void(const engine::Collision&)> OnCollisionEnterAc;
    std::function<void(const engine::Collision&)> OnCollisionExitAc;

    void OnCollisionEnter(const engine::Collision& c) override {
        if (OnCollisionEnterAc) OnCollisionEnterAc(c);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        if (OnCollisionExitAc) OnCollisionExitAc(c);
    }
};
