#pragma once
// A small scene that shows one car model, worn or repaired, in front of a camera: the way to look at the
// car models until the repair room exists, and what `./play` takes a picture of.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class CarData;
class GameCarHandler;

class GameCarViewer : public engine::Component {
public:
    static constexpr int SceneIndex = 20;
    static constexpr const char* SceneName = "CarViewer";
    static constexpr const char* DefaultType = "1001000";

    // How the car is shown: every damage operation unfinished; washed already (so the rust and the
    // scratches under the dirt show); or everything finished at once.
    enum class Look { Worn, Washed, Repaired };

    // What the next viewer scene shows.
    static std::string NextType;
    static Look NextLook;

    std::string CarType;
    Look CarLook = Look::Worn;
    std::shared_ptr<CarData> Car;
    engine::Ref<GameCarHandler> Handler;
    engine::Ref<engine::Camera> ViewCamera;

    static void RegisterScene();
    // "worn", "washed" or "repaired"; false for another word.
    static bool ParseLook(const std::string& word, Look& look);
    // Loads the viewer scene (in place of every other scene) showing a car of `type`. False with `error`
    // set for a type without a model.
    static bool Open(const std::string& type, Look look, std::string& error);
    // The viewer in the active scene, without a scene load.
    static GameCarViewer* Show(const std::string& type, Look look);
    // A car of `type` with every operation that leaves a mark on its model, unfinished but for the wash
    // when `washed`.
    static std::shared_ptr<CarData> WornCar(const std::string& type, bool washed);

    void Update() override;

private:
    bool m_Finished = false;
};
