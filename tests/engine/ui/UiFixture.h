#pragma once
// A runtime with a UI camera, an event system and one root canvas, for UI tests.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiModule.h"

namespace engine::uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        camera = ui::UiCamera();
        eventSystem = ui::EventSystem();
        canvas = ui::Canvas("Canvas", camera).go();
    }

    // Puts a node under the canvas.
    ui::Node& Put(ui::Node& n) {
        ui::Node(canvas).Add(n);
        return n;
    }
    ui::Node Put(ui::Node&& n) {
        ui::Node(canvas).Add(n);
        return n;
    }
    // Canvas units (origin at the canvas centre) to screen pixels.
    static glm::vec2 Screen(float x, float y) { return Canvas::CanvasToScreen({x, y}); }

    testing::Harness h;
    testing::UiDriver driver{h};
    Camera* camera = nullptr;
    GameObject* eventSystem = nullptr;
    GameObject* canvas = nullptr;
};

}  // namespace engine::uitest
