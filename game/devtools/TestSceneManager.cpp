/*
 * Runs the car-painting test in one of three ways that Start picks: TestPaintCode shares the
 * body's material and lets the held pointer stamp with decals, UseOneUv prepares rust and dirt
 * over several frames, and otherwise the rust creator runs at once. The last two put their marks
 * on the car through RunCreater. Update stamps with whatever TestDecals holds, which Start fills
 * just in the first mode.
 */
#include "game/devtools/TestSceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/devtools/TestPainters.h"
#include "game/operations/CarRustCreater.h"

namespace {
constexpr const char* kSharedTextures[] = {"_MainTex", "_MetallicGlossMap", "_BumpMap"};
}  // namespace

void TestSceneManager::ClickBtn(const std::string& pName) {
    struct Tool {
        const char* button;
        engine::Ref<engine::GameObject>* tool;
    };
    const Tool tools[] = {{"BubbleBtn", &PaintTool_Bubble},
                          {"WaterBtn", &PaintTool_Water},
                          {"RustBtn", &PaintTool_Rust},
                          {"ScratchBtn", &PaintTool_Scratch}};
    // An unknown name leaves the tools as they are; without this check the loop below would hide
    // all four, since none would match.
    const bool known =
        std::any_of(std::begin(tools), std::end(tools), [&](const Tool& t) { return pName == t.button; });
    if (!known) return;
    for (const Tool& t : tools)
        if (*t.tool) (*t.tool)->SetActive(pName == t.button);
}

void TestSceneManager::Start() {
    if (!MainCam) MainCam.Reset(engine::Camera::main());
    if (TestPaintCode) {
        TestDecals.clear();
        if (TestPaintTool)
            for (auto* painter : TestPaintTool->GetComponentsInChildren<engine::DecalPainter>(true))
                TestDecals.emplace_back(painter);
        engine::StartRoutine(this, TestPaint());
    } else if (UseOneUv) {
        engine::StartRoutine(this, PrepareGame());
    } else {
        RunCreater(RustCreaterPath);
    }
}

void TestSceneManager::RunCreater(const char* pPath) {
    auto prefab = engine::Resources::Load<engine::Template>(pPath);
    if (!prefab || !CarModel) {
        engine::LogError(std::string("TestSceneManager -> 缺少模板 ") + pPath);
        return;
    }
    engine::GameObject* creater = engine::Instantiate(prefab, CarModel.Get());
    // The instance is needed for this one call, so it is destroyed right after, even when it holds
    // no CarRustCreater.
    if (auto* rust = creater->GetComponentInChildren<CarRustCreater>(true)) rust->CreateRust();
    engine::Destroy(creater);
}

engine::Routine TestSceneManager::TestPaint() {
    co_await engine::Seconds(1);
    if (!BodyRender) co_return;
    // Shelf and hood get the same material object as the body, so a later change to it shows on
    // all three. The glass keeps its own material and takes just the textures listed in
    // kSharedTextures.
    std::shared_ptr<engine::Material> body = BodyRender->sharedMaterial();
    if (ShelfRender) ShelfRender->SetSharedMaterial(body);
    if (HoodRender) HoodRender->SetSharedMaterial(body);
    if (GlassRender && body) {
        std::shared_ptr<engine::Material> glass = GlassRender->material();
        for (const char* name : kSharedTextures)
            if (glass) glass->SetTexture(name, body->GetTexture(name));
    }
}

engine::Routine TestSceneManager::PrepareGame() {
    co_await engine::NextFrame();
    co_await engine::Seconds(1);
    RunCreater(RustCreaterPath);
    co_await engine::NextFrame();
    co_await engine::Seconds(1);
    if (CarModel) {
        std::vector<engine::PaintableTexture*> textures =
            CarModel->gameObject()->GetComponentsInChildren<engine::PaintableTexture>(true);
        // The order decides which copy is which: first main, then normal, then metal. The stable
        // sort keeps textures of equal group in the order they were found.
        std::stable_sort(textures.begin(), textures.end(),
                         [](const auto* a, const auto* b) { return a->group < b->group; });
        std::vector<std::shared_ptr<engine::Texture2D>> copies;
        for (auto* texture : textures) {
            if (copies.size() == 3) break;
            copies.push_back(texture->ReadableCopy());
            co_await engine::NextFrame();
        }
        // Pads with null so the three indexes below are valid for any car: with one texture found,
        // normal and metal become null.
        copies.resize(3);
        CarWithRustTexMain = copies[0];
        CarWithRustTexNormal = copies[1];
        CarWithRustTexMetal = copies[2];
        if (PaintTool_Water) {
            std::vector<engine::DecalPainter*> painters =
                PaintTool_Water->GetComponentsInChildren<engine::DecalPainter>(true);
            std::stable_sort(painters.begin(), painters.end(),
                             [](const auto* a, const auto* b) { return a->group < b->group; });
            // Painter i takes copy i, so the groups of painters and textures must follow the same
            // order. With five painters the last two keep their settings.
            for (size_t i = 0; i < painters.size() && i < copies.size(); ++i) {
                painters[i]->blend = engine::PaintBlend::ReplaceWithTexture;
                painters[i]->tint = engine::Color::white();
                painters[i]->texture = copies[i];
                painters[i]->channels = glm::vec4(1.0f);
            }
        }
    }
    co_await engine::Seconds(1);
    // The dirt creator runs after the copies are taken, so what the water tool paints back has the
    // rust but not this dirt.
    RunCreater(DirtyCreaterPath);
    co_await engine::NextFrame();
    co_await engine::Seconds(1);
}

void TestSceneManager::Update() {
    engine::RaycastHit hit;
    if (!TestPainting::PointerHit(MainCam.Get(), hit, engine::Physics::kInfinity,
                                  engine::Physics::kDefaultRaycastLayers))
        return;
    engine::LogError("XXXXX " + (hit.collider ? hit.collider->gameObject()->name() : std::string()));
    for (const auto& painter : TestDecals)
        if (painter) TestPainting::PaintAt(painter.Get(), hit.point, hit.normal);
}
