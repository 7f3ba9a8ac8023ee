/*
 * Builds the dealership lot from code and registers it together with the templates of its popups
 * and items. Register hands BuildLotScene to the scene manager; that function creates the ground,
 * camera, paths and buildings, then the manager, and last the ports, which it stores in the
 * manager. A port's index ties the parts together: it selects the position in kPorts, the order of
 * the Park node, the tag's IndexId and the slot in the manager's lists. Changing the order or
 * number of ports therefore touches all of these.
 */
#include "game/lot/LotScene.h"

#include <memory>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/gestures/DragCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/frame/GameBdTag.h"
#include "game/frame/GamePathControl.h"
#include "game/frame/GamePathNode.h"
#include "game/frame/SceneId.h"
#include "game/lot/FtuePaperPopup.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/GameSellCarPopup.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarSellTipsPopup.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/GameSaleBtnItem.h"
#include "game/lot/GameSellCarListItem.h"
#include "game/lot/GameSellCarListPopup.h"
#include "game/lot/GameSellCarListRefitTipsPopup.h"
#include "game/lot/GameSellCarPortLockPopup.h"
#include "game/progression/GameCurLevelUpgradePopup.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueDragPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/progression/GameFtueTipPopup.h"
#include "game/progression/GameOfflinePopup.h"
#include "game/repair/CarModelKit.h"

namespace {

// ---- The lot's layout ----------------------------------------------------------------------------------

// The camera looks down the lot at 45 degrees from the south.
const glm::vec3 kCameraHome{0.0f, 30.0f, -30.0f};
constexpr float kCameraHomeSize = 18.0f;
// Pan limits at the widest zoom (x min, x max, z min, z max); each unit of zoom-in widens them by one.
const glm::vec4 kMoveLimitBase{-4.0f, 4.0f, -34.0f, -26.0f};
// Seconds from a car's start at the entrance until it stands on its port.
constexpr float kCarMoveSeconds = 2.0f;
constexpr int kPortLayer = 0;
constexpr int kGroundLayer = 9;
// Used for the slab's mesh and for its collider, so the area that can be hit matches what is seen.
const glm::vec3 kPortSize{5.0f, 0.2f, 3.6f};

// Two columns of three ports; port 0 at the front left.
const glm::vec3 kPorts[GameCarsSellManager::PortCount] = {{-4.5f, 0, -5}, {4.5f, 0, -5}, {-4.5f, 0, 0},
                                                          {4.5f, 0, 0},   {-4.5f, 0, 5}, {4.5f, 0, 5}};
// The entrance lies in front of the first row (z -14 against -5), and the exits at x -16 and 16
// still lie on the ground, which reaches 20 units each way.
const glm::vec3 kEntrance{0.0f, 0.0f, -14.0f};
const glm::vec3 kExits[] = {{-16.0f, 0.0f, -14.0f}, {16.0f, 0.0f, -14.0f}};

// One row of the building table, from which BuildBuildings makes the mesh, the collider and the
// tag.
struct Building {
    const char* name;
    BuildType type;
    glm::vec3 position;
    glm::vec3 size;
    engine::Color32 color;
};
// Each y position is half the building's height, so that the box stands on the ground: a height of
// 3 gives 1.5, a height of 2 gives 1.
constexpr Building kBuildings[] = {
    {"CarMarketBuilding", BuildType::CarMarket, {0.0f, 1.5f, 12.0f}, {6.0f, 3.0f, 3.0f}, {200, 120, 60, 255}},
    {"ShowroomBuilding", BuildType::RefitTag, {-10.0f, 1.5f, 10.0f}, {5.0f, 3.0f, 4.0f}, {90, 140, 200, 255}},
    {"CarBarnBuilding", BuildType::CarBarnTag, {10.0f, 1.5f, 10.0f}, {5.0f, 3.0f, 4.0f}, {150, 110, 80, 255}},
    {"StageBuilding", BuildType::CurTag, {-10.0f, 1.0f, -2.0f}, {3.0f, 2.0f, 3.0f}, {120, 170, 90, 255}},
    {"RepairBuilding", BuildType::RepairTag, {10.0f, 1.0f, -2.0f}, {3.0f, 2.0f, 3.0f}, {130, 130, 130, 255}},
};

// Order is the node's group and not a unique number: a parking node carries its port's index,
// while the entrance and the exits carry group constants that must not collide with the indexes 0
// to PortCount - 1.
engine::GameObject* PathNode(engine::GameObject* parent, const std::string& name, int order, const glm::vec3& pos) {
    auto* node = CarModelKit::Node(name, parent, pos);
    auto* c = node->AddComponent<GamePathNode>();
    c->Order = order;
    c->Key = name;
    return node;
}

GameCarPortBdTag* BuildPort(engine::GameObject* parent, int index) {
    const std::string name = engine::Format("SellPort_{0}", index);
    auto* port = CarModelKit::MeshNode(name, parent, CarModelKit::Box(kPortSize), CarModelKit::Solid({70, 75, 80, 255}),
                                       kPorts[index]);
    port->SetLayer(kPortLayer);
    auto* box = port->AddComponent<engine::BoxCollider>();
    box->size = kPortSize;
    auto* tag = port->AddComponent<GameCarPortBdTag>();
    tag->IndexId = index;
    // The slab is 0.2 thick and centred on its node, so 0.1 puts this transform on its upper face.
    tag->CarPortTran.Reset(CarModelKit::Node("CarPortTran", port, {0.0f, 0.1f, 0.0f})->transform());
    return tag;
}

void BuildBuildings(engine::GameObject* root) {
    for (const auto& b : kBuildings) {
        auto* go = CarModelKit::MeshNode(b.name, root, CarModelKit::Box(b.size), CarModelKit::Solid(b.color), b.position);
        go->SetLayer(kPortLayer);
        go->AddComponent<engine::BoxCollider>()->size = b.size;
        auto* tag = go->AddComponent<GameBdTag>();
        tag->buildType = b.type;
        // The translucent grey (alpha 120 of 255) is only handed to the tag here; the building
        // starts in its own colour.
        tag->GrayMaterial = CarModelKit::Solid({128, 128, 128, 120});
    }
}

void BuildPaths(engine::GameObject* root) {
    auto* nodes = CarModelKit::Node("PathNodes", root);
    PathNode(nodes, "Entrance", GameCarPortBdTag::EntranceGroup, kEntrance);
    // The extra 0.1 brings the parking node to the height of the port's CarPortTran, so the path's
    // end and the standing place coincide.
    for (int i = 0; i < GameCarsSellManager::PortCount; ++i)
        PathNode(nodes, engine::Format("Park_{0}", i), i, kPorts[i] + glm::vec3(0.0f, 0.1f, 0.0f));
    int n = 0;
    // Both exits share one group, and the counter only keeps their names apart: Exit_0 and Exit_1.
    for (const auto& exit : kExits) PathNode(nodes, engine::Format("Exit_{0}", n++), GameCarPortBdTag::ExitGroup, exit);
    auto* control = root->AddComponent<GamePathControl>();
    // The control is given just this one transform, so a new path node has to be placed under it.
    control->PathNodeParent.Reset(nodes->transform());
}

void BuildLotScene() {
    auto* root = engine::GameObject::Create("CarsSell");
    // A box 0.1 high centred at -0.05 has its top at y 0, the level on which ports and buildings
    // are placed.
    auto* ground = CarModelKit::MeshNode("Ground", root, CarModelKit::Box({40.0f, 0.1f, 40.0f}),
                                         CarModelKit::Solid({95, 110, 95, 255}), {0.0f, -0.05f, 0.0f});
    ground->SetLayer(kGroundLayer);
    ground->AddComponent<engine::BoxCollider>()->size = {40.0f, 0.1f, 40.0f};

    // The camera and its drag come before the manager, whose late update corrects what the drag did.
    auto* eye = CarModelKit::Node("LotCamera", root, kCameraHome, {45.0f, 0.0f, 0.0f});
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = kCameraHomeSize;
    cam->depth = 10.0f;
    cam->backgroundColor = engine::Color(0.55f, 0.62f, 0.55f, 1.0f);
    auto* drag = eye->AddComponent<engine::DragCamera>();
    drag->camera = cam;
    drag->ignoreStartedOverGui = false;

    BuildPaths(root);
    BuildBuildings(root);
    auto* ports = CarModelKit::Node("SellPorts", root);

    auto* managerObject = CarModelKit::Node("GameCarsSellManager", root);
    auto* manager = managerObject->AddComponent<GameCarsSellManager>();
    // The component can come back null or already marked for destruction; the scene then keeps its
    // ground, camera, paths and buildings but gets no ports and no pinch handling.
    if (!manager || manager->PendingDestroy()) return;
    manager->m_camera.Reset(cam);
    manager->m_DragCamera.Reset(drag);
    manager->MoveLimitBaseV4 = kMoveLimitBase;
    // The working limits start as a copy of the base, which stays available for working out the
    // limits at other zooms.
    manager->MoveLimitVec = kMoveLimitBase;
    // Port i has to land in slot i of both lists, since a port's IndexId is used as a position in
    // gameCarPortBdTags.
    for (int i = 0; i < GameCarsSellManager::PortCount; ++i) {
        manager->gameCarPortBdTags.emplace_back(BuildPort(ports, i));
        manager->CarMoveTimer.push_back(kCarMoveSeconds);
    }
    engine::Ref<GameCarsSellManager> ref(manager);
    // The gesture reports pixels, which are scaled to the manager's units here. The Ref is tested
    // on each pinch, so one that arrives after the manager is gone is ignored.
    drag->onPinch.Add(manager, [ref](float pixels) {
        if (ref) ref->OnPinchEvent(pixels / GameCarsSellManager::PinchPixelsPerUnit);
    }, manager);
}

// ---- The port items ------------------------------------------------------------------------------------

void RegisterPortItems() {
    // Both items are built without a parent, because they are templates to be instantiated by
    // path.
    engine::Resources::RegisterTemplate(GameCarPortBdTag::SellPortAnimPath, [] {
        return CarModelKit::MeshNode("SellPortAnim", nullptr, CarModelKit::Box({3.0f, 0.05f, 1.6f}),
                                     CarModelKit::Solid({240, 220, 90, 255}));
    });
    engine::Resources::RegisterTemplate(GameCarPortBdTag::MoneyItemPath, [] {
        return CarModelKit::MeshNode("SellCarMoneyItem", nullptr, CarModelKit::Cylinder(0.8f, 0.3f),
                                     CarModelKit::Solid({90, 200, 90, 255}), {0.0f, 0.5f, 0.0f});
    });
}

}  // namespace

void LotScene::Register() {
    // The flag is set before any registration, so a repeated call returns without registering the
    // scene or a template twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The scene is passed as a function, so the objects come into being when the scene manager
    // calls it and not here.
    engine::SceneManager::Register(static_cast<int>(SceneId::CarsSell), SceneName(SceneId::CarsSell), BuildLotScene);
    RegisterPortItems();
    GameSellCarListPopup::RegisterTemplate();
    GameSellCarListItemParent::RegisterTemplate();
    GameSellCarListItem::RegisterTemplate();
    GameSellCarListNoneItem::RegisterTemplate();
    GameSellCarListRefitTipsPopup::RegisterTemplate();
    GameCarSellTipsPopup::RegisterTemplate();
    GameSellCarPortLockPopup::RegisterTemplate();
    GameSaleBtnItem::RegisterTemplate();
    GameCurLevelUpgradePopup::RegisterTemplate();
    GameOfflinePopup::RegisterTemplate();
    GameDialogPopup::RegisterTemplate();
    GameFtueHandPopup::RegisterTemplate();
    GameFtueTipPopup::RegisterTemplate();
    GameFtueDragPopup::RegisterTemplate();
    FtuePaperPopup::RegisterTemplate();
    GameCarSellSystemPopup::RegisterTemplate();
    GameSellCarPopup::RegisterTemplate();
}
