#pragma once
// Widens a 3D camera's vertical field of view on screens taller than the reference 768 x 1366, so the
// scene keeps its designed width. Acts once, at start.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class JubCameraAdjuster : public engine::Component {
public:
    int ScreenWidth = 768;
    int ScreenHeight = 1366;
    float RecordFieldOfView = 41.0f;
    // Start values that never match a real screen, so the first update always acts.
    int CurWidth = 3;
    int CurHeight = 4;

    void Start() override { UpdateCameraView(); }
    void UpdateCameraView();

private:
    engine::Ref<engine::Camera> camera_;
};
