#pragma once
// The car-painting test scene: four tool objects switched by the scene's buttons, the test decal painters
// that paint where the pointer ray meets the car, and the set-up routines that share the body material
// or prepare rust and dirt textures.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class DecalPainter;
class GameObject;
class Renderer;
class Texture2D;
class Transform;
}  // namespace engine

class TestSceneManager : public engine::Component {
public:
    static constexpr const char* RustCreaterPath = "_Car/CarCreater_Rust";
    static constexpr const char* DirtyCreaterPath = "_Car/CarCreater_Dirty";

    bool UseOneUv = true;
    bool TestPaintCode = true;
    engine::Ref<engine::Transform> CarModel;
    std::shared_ptr<engine::Texture2D> CarWithRustTexMain;
    std::shared_ptr<engine::Texture2D> CarWithRustTexMetal;
    std::shared_ptr<engine::Texture2D> CarWithRustTexNormal;
    engine::Ref<engine::GameObject> PaintTool_Bubble;
    engine::Ref<engine::GameObject> PaintTool_Water;
    engine::Ref<engine::GameObject> PaintTool_Rust;
    engine::Ref<engine::GameObject> PaintTool_Scratch;
    engine::Ref<engine::GameObject> TestPaintTool;
    std::vector<engine::Ref<engine::DecalPainter>> TestDecals;
    engine::Ref<engine::Renderer> BodyRender;
    engine::Ref<engine::Renderer> HoodRender;
    engine::Ref<engine::Renderer> ShelfRender;
    engine::Ref<engine::Renderer> GlassRender;
    engine::Ref<engine::Camera> MainCam;

    // "BubbleBtn", "WaterBtn", "RustBtn", "ScratchBtn": only the matching tool shows.
    void ClickBtn(const std::string& pName);

    void Start() override;
    void Update() override;

private:
    engine::Routine TestPaint();
    engine::Routine PrepareGame();
    // Instantiates a creator template under the car, lets it create its marks and destroys it.
    void RunCreater(const char* pPath);
};
