#pragma once
// Classifies each frame's tilt of the phone, on the landscape axis (gravity x against z) and the portrait
// axis (gravity y against z), into a direction and a strength, and reports it through six callbacks.
//
//   manager->LandscapeTransToAdd.Add(key, [](int difference) { ... });  // tilted to the right
//
// A still axis reports its ToDefault callback every frame, so listeners can drift back.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
struct Gyroscope;
}

namespace Game::Gyro {

enum class EGyroType { NoRotate = 0, ToUp = 1, ToDown = 2, ToLeft = 3, ToRight = 4 };

const char* EGyroTypeName(EGyroType type);

class GyroManager : public engine::Component {
public:
    // A still axis must change by this much to start moving; a moving one keeps moving above mPrecision.
    static constexpr float StartPrecision = 0.025f;
    // Strength per unit of gravity change in a frame.
    static constexpr float DifferenceScale = 60.0f;

    engine::Gyroscope* mGyro = nullptr;
    glm::vec2 mCurrentLandscapeGyroValue{0.0f};
    glm::vec2 mCurrentPortraitGyroValue{0.0f};
    glm::vec2 mLastLandscapeGyroValue{0.0f};
    glm::vec2 mLastPortraitGyroValue{0.0f};
    EGyroType LandscapeEGyroType = EGyroType::NoRotate;
    EGyroType PortraitEGyroType = EGyroType::NoRotate;
    float mPrecision = 0.015f;
    int LandscapeGyroDifference = 0;
    int PortraitGyroDifference = 0;
    bool mIsEnable = false;

    engine::Event<> LandscapeTransToDefault;
    engine::Event<int> LandscapeTransToAdd;
    engine::Event<int> LandscapeTransToReduce;
    engine::Event<> PortraitTransToDefault;
    engine::Event<int> PortraitTransToAdd;
    engine::Event<int> PortraitTransToReduce;

    void SetGyroEnable(bool isEnable);
    void ResetLandscape();
    void ResetPortrait();

    // One axis pair: (a, b) now against (a0, b0) a frame ago; `type` and `difference` are the axis's own.
    static void ClassifyLandscape(glm::vec2 now, glm::vec2 before, EGyroType& type, int& difference, float precision);
    static void ClassifyPortrait(glm::vec2 now, glm::vec2 before, EGyroType& type, int& difference, float precision);

    void Start() override;
    void Update() override;

private:
    void ReadValues();
};

}  // namespace Game::Gyro
