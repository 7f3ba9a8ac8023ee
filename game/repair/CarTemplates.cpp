/*
 * Builds the node trees for a car, its engine bay and its rust and dent rigs from one table row,
 * and registers a builder for each under a path made from the row's type. Registration stores only
 * the builders; a tree is made when its builder runs. The builders take positions from the type's
 * layout, so meshes, hinges, damage spots and camera poses agree as long as they all come from the
 * same row. Register runs once, started by the constant at the end or by an earlier call.
 */
#include "game/repair/CarTemplates.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "game/operations/CarRustCreater.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/repair/CarBodyShape.h"
#include "game/repair/CarMaterials.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/CarModelMeshes.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/RefitTemplates.h"
#include "game/repair/RepairSidePopups.h"

namespace {

using engine::Color32;
using Kit = CarModelKit;

// The uncoloured body: the paint colour multiplies it.
std::shared_ptr<engine::Texture2D> BaseTexture() {
    // Made on the first call and then shared by every body material. The noise moves the grey only
    // slightly, 228 at a noise of 0 and 242 at 1, so the paint colour that multiplies it stays
    // close to its own shade.
    static std::shared_ptr<engine::Texture2D> t = [] {
        auto tex = CarMaterials::Picture(
            "CarBody_Base", CarMaterials::LayerSize, engine::TextureFormat::RGBA32, [](int x, int y) {
                const float n = CarMaterials::Noise(x, y, CarMaterials::LayerSize, 16, 7);
                const uint8_t v = static_cast<uint8_t>(228 + n * 14);
                return Color32(v, v, v, 255);
            });
        return tex;
    }();
    return t;
}

// Each call makes a new material, so cars built separately do not share a paint material, while
// the base texture under it is common to them.
std::shared_ptr<engine::Material> BodyMaterial(const CarModelRow& row) {
    auto m = std::make_shared<engine::Material>("Standard");
    m->name = engine::Format("Car_{0}_Paint", row.type);
    m->SetMainTexture(BaseTexture());
    m->SetTexture("_MetallicGlossMap", engine::Resources::Load<engine::Texture2D>(engine::Format(
                                           CarMaterials::CarTexPath, CarMaterials::MetalTexName(row.type))));
    return m;
}

// The quads stand 0.005 outside the front and rear faces so that they do not lie in the same
// plane. On a car 1.8 wide their centres are at x = 0.65 and -0.65, and the 0.32 wide quad ends at
// 0.81, inside the body's edge at 0.9.
void AddLights(engine::GameObject* body, const CarLayout& l) {
    engine::GameObject* lights = Kit::Node(GameCarHandler::LightRootName, body);
    auto quad = engine::Primitives::Quad(0.32f, 0.1f);
    const float y = l.belt - 0.12f;
    for (float x : {-1.0f, 1.0f}) {
        // Quads face -Z: the head lights turn round to face forward.
        Kit::MeshNode("HeadLight", lights, quad, Kit::Solid({255, 250, 220}, "Unlit/Color"),
                      {x * (l.width * 0.5f - 0.25f), y, l.zFront + 0.005f}, {0, 180, 0});
        Kit::MeshNode("TailLight", lights, quad, Kit::Solid({220, 30, 30}, "Unlit/Color"),
                      {x * (l.width * 0.5f - 0.25f), y, l.zRear - 0.005f});
    }
}

// Makes weiyan_001 on the right and weiyan_002 on the left. Each outlet node is turned round so
// its +Z points backwards out of the car, and the tip below it is tilted by 90 degrees to lie
// along that axis.
void AddExhausts(engine::GameObject* body, const CarLayout& l) {
    auto tip = Kit::Cylinder(0.04f, 0.12f);
    auto metal = Kit::Solid({70, 70, 74});
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? 1.0f : -1.0f) * l.width * 0.22f;
        engine::GameObject* outlet = Kit::Node(engine::Format("weiyan_{0:D3}", i + 1), body,
                                               {x, l.sill + 0.06f, l.zRear - 0.04f}, {0, 180, 0});
        Kit::MeshNode("Tip", outlet, tip, metal, glm::vec3(0.0f), {90, 0, 0});
    }
}

// Wheel models are made for ModelWheelRadius, so the pivot carries the ratio to this car's radius
// and scales what hangs below it. The pivot's height equals the wheel radius, which puts the
// bottom of the wheel at y = 0. The numbers run front right, front left, rear right, rear left.
void AddWheelPivots(engine::GameObject* wheelRoot, const CarLayout& l) {
    const float scale = l.wheelRadius / CarBodyShape::ModelWheelRadius;
    struct Pivot {
        float side, z;
    };
    const Pivot pivots[4] = {{1, l.zWheelFront}, {-1, l.zWheelFront}, {1, l.zWheelRear}, {-1, l.zWheelRear}};
    for (int i = 0; i < 4; ++i) {
        // Left pivots turn round, so every wheel model's +X points out of the car.
        engine::GameObject* pivot = Kit::Node(engine::Format("Wheel_{0}", i + 1), wheelRoot,
                                              {pivots[i].side * l.wheelX, l.wheelRadius, pivots[i].z},
                                              {0, pivots[i].side > 0 ? 0.0f : 180.0f, 0});
        pivot->transform()->SetLocalScale(glm::vec3(scale));
        Kit::Node("Wheel_Default", pivot);
    }
}

}  // namespace

engine::GameObject* CarTemplates::BuildCar(const CarModelRow& row) {
    const CarModelMeshes& m = CarModelMeshes::For(row);
    const CarLayout& l = m.layout;
    // The template path starts with "_Car/", and dropping those five characters leaves the plain
    // node name.
    engine::GameObject* root =
        Kit::Node(engine::Format(GameCarHandler::CarPrefabPath, row.type).substr(5), nullptr);
    auto* h = root->AddComponent<GameCarHandler>();

    // Body space is turned into the root's space by this rotation. Nodes below modelRoot can use
    // layout coordinates as they are, while anything placed directly under a root has to convert
    // them, as BuildRustRig does.
    engine::GameObject* modelRoot =
        Kit::Node("CarModelRoot", root, glm::vec3(0.0f), CarBodyShape::ModelRootEuler());
    engine::GameObject* body = Kit::Node("CarBodyRoot", modelRoot);
    // One material instance goes to the body, the first hood panel and the bumper, so they are
    // painted as one.
    auto paint = BodyMaterial(row);
    // The body and the bumper use skinned nodes because their meshes carry blend shapes; the other
    // parts are plain mesh nodes.
    h->ModBody = Kit::SkinnedNode("ModBody", body, m.body, paint);
    // The hood meshes are built relative to the hinge, so all panels take this same position and
    // swing about it when turned around x. Moving it without the meshes would shift the closed
    // hood off the body.
    const glm::vec3 hinge(0, l.belt, l.hingeZ);
    h->ModHood = Kit::MeshNode("ModHood", body, m.hood[0], paint, hinge);
    // Only body, hood and bumper take the paint colour; the other hood parts are dark vents.
    if (m.hood[1])
        h->ModHood_2 = Kit::MeshNode("ModHood_2", body, m.hood[1], Kit::Solid({40, 40, 44}), hinge);
    if (m.hood[2])
        h->ModHood_3 = Kit::MeshNode("ModHood_3", body, m.hood[2], Kit::Solid({40, 40, 44}), hinge);
    h->ModWindow = Kit::MeshNode("ModWindow", body, m.window, Kit::Solid({38, 48, 60}));
    h->ModShelf = Kit::MeshNode("ModShelf", body, m.shelf, Kit::Solid({46, 46, 50}));
    // This is the origin the bumper mesh was built around: the bottom of the sill at the front
    // face.
    h->ModBumper = Kit::SkinnedNode("ModBumper", body, m.bumper, paint, {0, l.sill, l.zFront});
    if (l.shape->innerBumper)
        h->ModBumperInside =
            Kit::MeshNode("ModBumperInside", body, Kit::Box({l.width - 0.3f, l.bumperHeight, 0.06f}),
                          Kit::Solid({28, 28, 30}), {0, l.sill + l.bumperHeight * 0.5f, l.zFront - 0.12f});
    AddExhausts(body, l);
    AddLights(body, l);
    h->CarEngineModel = Kit::Node("CarEngineModel", body);
    h->CarExhaustpipeModel = Kit::Node("CarExhaustpipeModel", body);
    h->CarLogoModel = Kit::Node("CarLogoModel", body);

    engine::GameObject* wheels = Kit::Node("CarWheelRoot", modelRoot);
    AddWheelPivots(wheels, l);
    // Laid flat 0.005 above the ground to keep the two planes apart, and 0.15 larger than the car
    // on each side.
    h->CarShadow =
        Kit::MeshNode("CarShadow", modelRoot, engine::Primitives::Quad(l.width + 0.3f, l.length + 0.3f),
                      Kit::Solid({52, 54, 58}), {0, 0.005f, 0}, {90, 0, 0});
    engine::GameObject* particle = Kit::Node("FinishedParticle", root, {0, 1.2f, 0});
    auto* ps = particle->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    h->FinishedParticle = ps;

    h->CarModelRoot = modelRoot->transform();
    h->CarBodyRoot = body->transform();
    h->CarWheelRoot = wheels->transform();
    h->VecBodyHeight = row.bodyHeight;
    h->DecalPosOffset = row.decalPos;
    h->DecalEulrOffset = row.decalEulr;
    h->DecalScaleOffset = row.decalScale;
    return root;
}

// Makes two trees at the bay's centre: the compartment with its floor, and the bay with the
// handler and the parts it works on. The handler's fields are filled here, so a part added to the
// tree must also be assigned if the handler is to find it.
engine::GameObject* CarTemplates::BuildEngine(const CarModelRow& row) {
    const CarLayout l = CarBodyShape::Layout(row);
    engine::GameObject* root =
        Kit::Node(engine::Format(GameCarHandler::EnginePrefabPath, row.type).substr(5), nullptr);
    // The parts keep inside the smallest bays: positions shrink with the bay, the oil filter's do not.
    const float sx = std::min(1.0f, (l.baySize.x * 0.5f - 0.1f) / 0.6f);
    const float sz = std::min(1.0f, (l.baySize.z * 0.5f - 0.05f) / 0.35f);
    auto at = [&](float x, float y, float z) { return glm::vec3(x * sx, y, z * sz); };

    engine::GameObject* compartment = Kit::Node("Car_Engine_Compartment_002", root, l.bayCenter);
    auto floor = engine::Primitives::Quad(l.baySize.x, l.baySize.z);
    Kit::MeshNode("Tub", compartment, floor, Kit::Solid({34, 34, 36}), {0, 0.01f, 0}, {90, 0, 0});
    Kit::Node("EngineCreateRoot", compartment, {0, 0.02f, 0});

    engine::GameObject* bay = Kit::Node("EngineBay", root, l.bayCenter);
    auto* e = bay->AddComponent<GameOpeEngineHandler>();
    engine::GameObject* engineRoot = Kit::Node("EngineRoot", bay, at(0.2f, 0.28f, -0.22f));
    engine::GameObject* filler = Kit::Node("OilFiller", engineRoot);
    Kit::MeshNode("Oil_Cover_Cap", filler, Kit::Cylinder(0.035f, 0.03f), Kit::Solid({236, 196, 40}));
    e->EngineRoot = engineRoot->transform();

    engine::GameObject* airCover = Kit::MeshNode("AirChipCover", bay, Kit::Box({0.24f, 0.03f, 0.18f}),
                                                 Kit::Solid({24, 24, 26}), at(-0.4f, 0.34f, -0.25f));
    e->AirChipCover = airCover->transform();
    engine::GameObject* filters = Kit::Node("AirFilters", bay, at(-0.4f, 0.29f, -0.25f));
    // Index 0 is the old part and 1 the new one, here and for the oil filter below. Both stand in
    // the same place.
    e->AirChipModels[0] =
        Kit::MeshNode("AirChip_Old", filters, Kit::Box({0.2f, 0.04f, 0.14f}), Kit::Solid({120, 92, 60}))
            ->transform();
    e->AirChipModels[1] =
        Kit::MeshNode("AirChip_New", filters, Kit::Box({0.2f, 0.04f, 0.14f}), Kit::Solid({238, 238, 232}))
            ->transform();
    const glm::vec3 oil(-0.359f, GameOpeEngineHandler::OilChipHeight, 0.02f);
    e->OilChipModels[0] =
        Kit::MeshNode("OilChip_Old", bay, Kit::Cylinder(0.05f, 0.1f), Kit::Solid({150, 80, 30}), oil)
            ->transform();
    e->OilChipModels[1] =
        Kit::MeshNode("OilChip_New", bay, Kit::Cylinder(0.05f, 0.1f), Kit::Solid({40, 90, 200}), oil)
            ->transform();
    e->GlassWaterCover = Kit::MeshNode("GlassWaterCover", bay, Kit::Box({0.08f, 0.02f, 0.08f}),
                                       Kit::Solid({40, 120, 220}), at(0.55f, 0.22f, -0.3f))
                             ->transform();
    e->AntiFreezeCover = Kit::MeshNode("AntiFreezeCover", bay, Kit::Cylinder(0.045f, 0.03f),
                                       Kit::Solid({60, 180, 80}), at(0.5f, 0.26f, 0.28f))
                             ->transform();
    Kit::MeshNode("Battery", bay, Kit::Box({0.26f, 0.2f, 0.18f}), Kit::Solid({30, 30, 34}),
                  at(-0.5f, 0.1f, 0.3f));
    // The gauge shows the strip [0.36, 0.72] of a texture that is empty left of 0.36: the offset -0.36
    // shows it empty, 0 full.
    auto gaugeMesh = engine::Primitives::Quad(0.2f, 0.06f, {0.36f, 0.0f, 0.36f, 1.0f});
    auto gauge = std::make_shared<engine::Material>("Unlit/Texture");
    // The test is done in integers: x * 100 >= 1152 first holds at x = 12, so texels 0 to 11 are
    // dark and 12 to 31 white.
    gauge->SetMainTexture(CarMaterials::Picture(
        "BatteryGauge", 32, engine::TextureFormat::RGBA32,
        [](int x, int) { return x * 100 >= 36 * 32 ? Color32(255, 255, 255) : Color32(30, 30, 30); }));
    // Without clamping, filtering at the left edge of the texture could blend in the white from
    // its right edge and tint the empty gauge.
    gauge->mainTexture()->wrapMode = engine::TextureWrapMode::Clamp;
    e->ElectricProgress =
        Kit::MeshNode("ElectricProgress", bay, gaugeMesh, gauge, at(-0.5f, 0.205f, 0.3f), {90, 0, 0})
            ->transform();
    auto* spark = Kit::Node("spark_03", bay, at(-0.5f, 0.25f, 0.3f))->AddComponent<engine::ParticleSystem>();
    spark->playOnAwake = false;

    // Both filling points are 0.12 above their covers. The clips sit to the left and right of the
    // battery's centre, at 0.22 just above its top at 0.1 + 0.1 = 0.2.
    const glm::vec3 glass = at(0.55f, 0.34f, -0.3f), anti = at(0.5f, 0.38f, 0.28f);
    const glm::vec3 clip1 = at(-0.56f, 0.22f, 0.3f), clip2 = at(-0.44f, 0.22f, 0.3f);
    // The positions are captured by value because the template can be run long after this function
    // has returned; the helper at refers to locals and must not be captured here.
    e->OperateRoot = std::make_shared<engine::Template>([glass, anti, clip1, clip2] {
        engine::GameObject* anchors = Kit::Node("OperateRoot", nullptr);
        Kit::Node("GlassWaterPos", anchors, glass);
        Kit::Node("AntiFreezePos", anchors, anti);
        Kit::Node("Clip_001", anchors, clip1);
        Kit::Node("Clip_002", anchors, clip2);
        return anchors;
    });
    return root;
}

// Makes one aimed node per damage spot, directly under the rig's root. The spot is first moved
// outwards along +X in body space and then converted, so one at x = 0.9 is aimed from x = 1.5 with
// a stand-off of 0.6. The direction goes through BodyDirToRoot for the same reason.
engine::GameObject* CarTemplates::BuildRustRig(const CarModelRow& row) {
    const CarLayout l = CarBodyShape::Layout(row);
    engine::GameObject* root = Kit::Node(engine::Format(RustRigName, row.type), nullptr);
    root->AddComponent<CarRustCreater>();
    for (size_t i = 0; i < l.spots.size(); ++i) {
        const glm::vec3 outward(1, 0, 0);
        engine::GameObject* aim = Kit::Node(engine::Format("Spot{0}_decal_", i), root);
        aim->transform()->SetLocalPosition(CarBodyShape::BodyToRoot(l.spots[i] + outward * SpotStandOff));
        aim->transform()->SetLocalRotation(CarRustCreater::LookAlong(CarBodyShape::BodyDirToRoot(-outward)));
        // Three painters share each aim, told apart by their group number; radius and blending are
        // the same for all.
        for (int group : {0, 10, 20}) {
            auto* painter = aim->AddComponent<engine::DecalPainter>();
            painter->group = group;
            painter->radius = l.spotRadius;
            painter->blend = engine::PaintBlend::AlphaBlend;
        }
        engine::GameObject* pose =
            Kit::Node(engine::Format("Spot{0}_position_", i), aim, {0.46f, 0.7f, -1.4f}, {18, -13, 0});
        auto* cam = pose->AddComponent<engine::Camera>();
        cam->fieldOfView = PoseFieldOfView;
        // The camera only carries a pose and a field of view. Left enabled, it would render as a
        // camera of its own.
        cam->SetEnabled(false);
    }
    return root;
}

// This rig belongs under CarModelRoot, so the spots are used unconverted. Point i must stay in
// step with blend shape Dent_i, which CarModelMeshes makes from the same l.spots[i].
engine::GameObject* CarTemplates::BuildDentRig(const CarModelRow& row) {
    const CarLayout l = CarBodyShape::Layout(row);
    engine::GameObject* root = Kit::Node(engine::Format("Car_{0}_Banjin_Camera", row.type), nullptr);
    for (size_t i = 0; i < l.spots.size(); ++i) {
        // Car space: +X is the car's right, the side the dents are pressed into.
        engine::GameObject* point = Kit::Node(engine::Format("Dent_{0}", i), root, l.spots[i]);
        auto* mark = Kit::Node("FlashProjector", point)->AddComponent<engine::Projector>();
        mark->material = Kit::Solid({255, 255, 255}, "Unlit/Color");
        mark->orthographic = true;
        // Matches the radius at which the dent's push fades to zero.
        mark->orthographicSize = l.dentRadius;
        mark->gameObject()->SetActive(false);
    }
    auto* pose = Kit::Node(DentCameraName, root)->AddComponent<engine::Camera>();
    pose->fieldOfView = PoseFieldOfView;
    pose->SetEnabled(false);
    return root;
}

// Called for its side effect: the first call makes the texture, and later ones just return it.
void CarTemplates::MakeSharedPictures() { BaseTexture(); }

std::shared_ptr<engine::Texture2D> CarTemplates::BodyBaseTexture() { return BaseTexture(); }

void CarTemplates::Register() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call that comes back here from one of the nested Register
    // functions returns at once instead of registering everything twice.
    registered = true;
    CarMaterials::Register();
    RefitTemplates::Register();
    RepairSidePopups::Register();
    for (const CarModelRow& row : CarBodyShape::Rows()) {
        // The builders keep this pointer and run later, so the table behind Rows() has to stay
        // alive and must not move its rows.
        const CarModelRow* r = &row;
        engine::Resources::RegisterTemplate(engine::Format(GameCarHandler::CarPrefabPath, row.type),
                                            [r] { return BuildCar(*r); });
        engine::Resources::RegisterTemplate(
            engine::Format(GameCarHandler::RustPrefabPath, row.type, GameCarHandler::RustPrefabIndex),
            [r] { return BuildRustRig(*r); });
        engine::Resources::RegisterTemplate(engine::Format(DentRigPath, row.type), [r] { return BuildDentRig(*r); });
        // Electric cars get no engine template, so callers have to check row.electric before
        // asking for one.
        if (!row.electric)
            engine::Resources::RegisterTemplate(engine::Format(GameCarHandler::EnginePrefabPath, row.type),
                                                [r] { return BuildEngine(*r); });
    }
}

namespace {
// Runs Register during static initialisation, where the order between source files is not fixed.
// Whatever Register uses must therefore work without relying on another file's globals being
// ready.
[[maybe_unused]] const bool g_registered = [] {
    CarTemplates::Register();
    return true;
}();
}  // namespace
