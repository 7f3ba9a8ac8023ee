#pragma once
// Paints the running painting tool's counted surface as a player's finger would: presses, moves and
// releases through the engine's touch input, so the event system, the shared touch surface and the tool's
// own handlers and ray do the painting. The points come from the counters' own texels (CounterWalk), in
// order along the car, corrected for the tool's lift above the finger. Surfaces out of view are brought
// round by the tool's own edge orbit, with the finger held at a screen edge; the camera is never moved
// from here. The terminal front end's `sweep` and the tests share it.

#include <functional>
#include <string>

class ComOpePaintBase;

class OpePaintSweep {
public:
    using StepFn = std::function<void(int frames)>;

    // The painting tool on screen, or null.
    static ComOpePaintBase* Running();

    // Sweeps until `share` of the counted texels match (the counters' own count) or the tool is done or
    // stops working. Returns a line saying where it ended.
    static std::string Run(ComOpePaintBase& tool, float share, const StepFn& step, int pointerId = 0);
};
