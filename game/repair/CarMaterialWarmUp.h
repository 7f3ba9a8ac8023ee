#pragma once
// Makes the damage and paint pictures of the car models ahead, a slice of a frame at a time while `when`
// has held since the previous frame (the game: behind the loading screen, not in the frame that starts the
// load), so the first worn car shown does not make them.

#include <functional>

#include "engine/core/Runtime.h"

class CarMaterialWarmUp : public engine::RuntimeModule {
public:
    // The share of a loading frame given to it.
    static constexpr double SliceMs = 0.5;

    static void Install(engine::Runtime& rt, std::function<bool()> when);
    void OnFrameEnd() override;

private:
    std::function<bool()> when_;
    bool done_ = false;
    bool held_ = false;
};
