#pragma once
// The game's scenes and the frame's templates, registered once per process, and the boot that starts a
// runtime in the start-up scene.

namespace engine {
class Runtime;
}

struct GameScenes {
    // Idempotent. Gameplay scenes start as shells that show their names; the subsystems that build
    // them register their own builders afterwards.
    static void RegisterAll();
    // Registers everything and loads the start-up scene.
    static void Boot(engine::Runtime& rt);
};
