#pragma once
// Registers the car model templates of every car type in the body-shape table: "_Car/Car_{0}", the engine
// compartment "_Car/Car_{0}_Engine" of fuel cars, the damage rig "_Car/Car_{0}_Rust_001", together with
// the paint materials and the refit part models they use.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Texture2D;
}

struct CarModelRow;

class CarTemplates {
public:
    static constexpr const char* RustRigName = "Car_{0}_Rust_001";
    static constexpr const char* DentRigPath = "_Car/Car_{0}_Banjin_Camera";
    static constexpr const char* DentCameraName = "CameraTrans";
    // The damage rig's aimed nodes stand this far out from the body, which puts the rust and scratch
    // tools' camera pose (1.4 behind and 0.7 above the node, pitched 18 degrees) square on the spot.
    static constexpr float SpotStandOff = 0.6f;
    static constexpr float PoseFieldOfView = 50.0f;

    // Idempotent; runs once at start-up too.
    static void Register();
    // The uncoloured body picture every model multiplies by its paint, made ahead of the first model.
    static void MakeSharedPictures();
    static std::shared_ptr<engine::Texture2D> BodyBaseTexture();

    static engine::GameObject* BuildCar(const CarModelRow& row);
    static engine::GameObject* BuildEngine(const CarModelRow& row);
    static engine::GameObject* BuildRustRig(const CarModelRow& row);
    // "_Car/Car_{0}_Banjin_Camera": under CarModelRoot, one point per dent in blend-shape order (its right
    // axis outward, a projector below it) and the dent camera's pose "CameraTrans".
    static engine::GameObject* BuildDentRig(const CarModelRow& row);
};
