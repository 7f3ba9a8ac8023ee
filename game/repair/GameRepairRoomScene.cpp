// The repair room scene: one world frame shared by the manager, the camera rig, the reference poses and
// the car roots, so that every local pose the camera flies to means the same place. Its UI goes under the
// main UI root, above the touch surface and below the popups, and leaves with the room.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameUILocalizeView.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCanvasGroup.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/operations/OperationTemplates.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameEvaluateListItem.h"
#include "game/repair/GameEvaluatePopup.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRepairListItem.h"
#include "game/repair/GameRepairListPanel.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameStartRepairPopup.h"

namespace {

namespace ui = engine::ui;

constexpr const char* kSkipLabelKey = "txt_btn_skip_repair";
constexpr const char* kBackLabelKey = "txt_btn_back_barn";

// A pose: where the camera stands, what it looks at, and its base field of view.
struct Pose {
    // Becomes the name of the scene node. Code picks poses by their place in the list and not by
    // this name, so the order of the rows matters.
    const char* name;
    glm::vec3 eye;
    glm::vec3 look;
    float fov;
};
// Overview, rear engine bay, front engine bay, front bumper (the car faces +X).
constexpr Pose kStartPoses[] = {
    {"StartCam_0", {6.4f, 3.4f, -7.4f}, {0.0f, 0.6f, 0.0f}, 70.0f},
    {"StartCam_1", {-5.8f, 3.6f, -2.2f}, {-1.4f, 0.7f, 0.0f}, 60.0f},
    {"StartCam_2", {5.8f, 3.6f, -2.2f}, {1.4f, 0.7f, 0.0f}, 60.0f},
    {"StartCam_3", {5.6f, 1.6f, -2.8f}, {2.0f, 0.45f, 0.0f}, 60.0f},
};
// The fly-by in pairs: low past the front, along the side, rising behind.
constexpr Pose kEndPoses[] = {
    {"EndCam_0", {7.0f, 0.9f, -3.6f}, {1.0f, 0.6f, 0.0f}, 70.0f},
    {"EndCam_1", {7.0f, 1.1f, 3.6f}, {1.0f, 0.6f, 0.0f}, 70.0f},
    {"EndCam_2", {4.0f, 1.4f, -7.0f}, {0.0f, 0.6f, 0.0f}, 70.0f},
    {"EndCam_3", {-4.0f, 1.4f, -7.0f}, {0.0f, 0.6f, 0.0f}, 70.0f},
    {"EndCam_4", {-7.0f, 1.2f, -4.0f}, {0.0f, 0.6f, 0.0f}, 70.0f},
    {"EndCam_5", {-7.0f, 4.0f, 4.0f}, {0.0f, 0.6f, 0.0f}, 70.0f},
};
// The overview pose and most of the fly-by look at this same point, so an orbit around it keeps
// the car in the middle of the picture.
constexpr glm::vec3 kOrbitCentre{0.0f, 0.6f, 0.0f};

// Turns a table row into a node that stands at the eye and faces the look point. The camera on it
// only stores the field of view beside the pose; it is disabled so that it never draws over the
// room's real camera.
engine::Transform* PoseNode(const Pose& pose, engine::GameObject* parent) {
    auto* node = CarModelKit::Node(pose.name, parent, pose.eye);
    node->transform()->LookAt(pose.look);
    auto* cam = node->AddComponent<engine::Camera>();
    cam->fieldOfView = pose.fov;
    cam->SetEnabled(false);
    return node->transform();
}

ui::Node Localized(const char* key, int size) {
    return ui::Text("Text", "", size).With<GameUILocalizeView>([key](GameUILocalizeView& v) { v.key = key; });
}

// The named canvas layer a scene manager fades and slides by name.
ui::Node Layer(const char* name, glm::vec3 showPos, glm::vec3 hidePos) {
    ui::Node layer = ui::Panel(name).Stretch().Alpha(1.0f);
    layer.With<JubCanvasGroup>([&](JubCanvasGroup& g) {
        g.SelfName = name;
        g.ShowPos = showPos;
        g.HidePos = hidePos;
    });
    return layer;
}

// Builds the whole tree first, then attaches it and hands the parts that the manager needs to its
// fields. Without a dialog manager or its UI parent the tree is still built and the fields are
// still filled; it just stays unattached.
void BuildRoomUi(GameRepairRoomManager* room) {
    engine::Transform* uiRoot = JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
    ui::Node rootUi = ui::Panel("RepairRoomUi").Stretch();

    ui::Node top = Layer(GameRepairRoomManager::TopCenterLayer, glm::vec3(0.0f), glm::vec3(0.0f));
    ui::Node skipLabel = Localized(kSkipLabelKey, 30);
    ui::Node skip = ui::Image("SkipRvBtn").Size(280, 100).Color("#E0A030").Add(skipLabel);
    skip.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "SkipRvBtn"; });
    // Anchored off the left edge: x -10 is out of view, x 310 in.
    ui::Node skipRoot = ui::Panel("SkipRoot").Anchor({0.0f, 0.5f}).Pos(-160, 300).Size(10, 10).Add(skip);
    // Local to SkipRoot, which sits at -160 from the left edge. With the button 280 wide, x -10
    // puts its centre at -170 and its right edge at -30, out of view; x 310 puts the centre at 150
    // and the left edge at 10. A change of width or root position needs both x values checked
    // again.
    skip.go()->transform()->SetLocalPosition({GameRepairRoomManager::SkipBtnHiddenX, 0.0f, 0.0f});
    ui::Node back = FrameUi::GameButton("BackBtn", "").Size(260, 90).Anchor({0.0f, 0.0f}).Pos(150, 380);
    back.Add(Localized(kBackLabelKey, 30));
    back.Get<JubCommButtonView>()->WireClick(room, [room] { room->BackToCarBarn(); });
    top.Add(skipRoot).Add(back);

    // The strip's centre is 390 below the top edge and it is 130 high, so its lower edge is 455
    // down. Moving the layer up by 700 leaves that edge 245 above the screen; a hide distance
    // under 455 would leave part of the strip visible.
    ui::Node list = Layer(GameRepairRoomManager::RepairListLayer, {0.0f, 0.0f, 0.0f}, {0.0f, 700.0f, 0.0f});
    ui::Node strip = ui::Row("RepairListRoot").Anchor({0.5f, 1.0f}).Pos(0, -390).Size(700, 130).Spacing(4);
    list.Add(strip).With<GameRepairListPanel>();

    ui::Node tools = ui::Panel("ToolUi").Stretch();
    // The order of adding is the sibling order: the list lowest, then the buttons, then the tool
    // layer over both.
    rootUi.Add(list).Add(top).Add(tools);
    if (uiRoot) {
        rootUi.go()->transform()->SetParent(uiRoot, false);
        // Right above the touch surface, which is the UI root's first child.
        rootUi.go()->transform()->SetSiblingIndex(1);
    }
    // The UI hangs under the dialog root and not under the room's node, so it does not go away
    // with that node by itself. The room needs this reference to reach it.
    room->RoomUi = rootUi.go();
    room->ToolUiRoot = tools.go()->transform();
    room->SkipRvBtn = skip.Get<JubAdsBtnRv>();
    room->BackBtn = back.go();
}

void BuildRepairScene() {
    // Returns at once when the scene was registered before; otherwise it makes the templates
    // available before anything here can ask for one.
    GameRepairRoomManager::RegisterScene();
    auto* node = engine::GameObject::Create("RepairRoom");
    auto* room = node->AddComponent<GameRepairRoomManager>();
    // The new manager can already be marked for destruction when AddComponent returns. Going on
    // would give a room that is about to vanish a second main camera and a second UI.
    if (room->PendingDestroy()) return;

    auto* camera = engine::GameObject::Create("MainCamera", node->transform());
    camera->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->backgroundColor = engine::Color(0.42f, 0.46f, 0.52f, 1.0f);
    cam->depth = 10.0f;
    room->RoomCamera = cam;

    // Turning is split over two nodes: the outer one stands at the orbit centre and turns around
    // Y, its child turns around X. Tilting therefore follows the current heading, and the two
    // angles can be changed independently.
    auto* yaw = CarModelKit::Node("CamRotateY", node, kOrbitCentre);
    room->CamRotateY = yaw->transform();
    room->CamRotateX = CarModelKit::Node("CamRotateX", yaw)->transform();
    // Filled in table order, because the lists are used by index: entry 0 is the overview that the
    // first tool starts from, and the fly-by takes its poses in pairs.
    for (const Pose& p : kStartPoses) room->StartCamList.emplace_back(PoseNode(p, node));
    for (const Pose& p : kEndPoses) room->EndCamList.emplace_back(PoseNode(p, node));

    room->CarRoot_Repair = CarModelKit::Node("CarRoot_Repair", node)->transform();
    room->CarRoot_Refit = CarModelKit::Node("CarRoot_Refit", node)->transform();
    auto* garage = CarModelKit::Node("Environment_Repair", node);
    // The quad stands upright by default, so 90 degrees around X lays it flat. It lies 0.002 below
    // zero so that surfaces placed exactly at height 0 do not flicker against it.
    auto* floor = CarModelKit::MeshNode("Floor", garage, engine::Primitives::Quad(40.0f, 40.0f),
                                        CarModelKit::Solid({128, 132, 136}), {0, -0.002f, 0}, {90, 0, 0});
    // The size is given before the node's rotation, which is why the flat axis is Z and not Y. The
    // refit floor below gets no collider.
    floor->AddComponent<engine::BoxCollider>()->size = {40.0f, 40.0f, 0.0f};
    auto* refitSet = CarModelKit::Node("Environment_Refit", node);
    CarModelKit::MeshNode("Floor", refitSet, engine::Primitives::Quad(40.0f, 40.0f), CarModelKit::Solid({60, 62, 70}),
                          {0, -0.002f, 0}, {90, 0, 0});
    // The two floors share one place and one height, so only one of these sets should be active at
    // a time. Both are still active here; the choice is left to the manager.
    room->Environment_Repair = garage;
    room->Environment_Refit = refitSet;
    auto* particle = CarModelKit::Node("FinishedParticle", node, {0, 2.5f, 0});
    room->FinishedParticle = particle->AddComponent<engine::ParticleSystem>();
    // The effect neither starts by itself nor repeats, so it has to be played explicitly.
    room->FinishedParticle->playOnAwake = false;
    room->FinishedParticle->loop = false;
    BuildRoomUi(room);
}

}  // namespace

void GameRepairRoomManager::RegisterScene() {
    // The flag is set before the registrations, so a nested or repeated call, such as the one in
    // BuildRepairScene, returns without registering anything twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    CarTemplates::Register();
    OperationTemplates::Register();
    GameRepairListItem::RegisterTemplate();
    GameStartRepairPopup::RegisterTemplates();
    GameEvaluatePopup::RegisterTemplate();
    GameEvaluateListItem::RegisterTemplate();
    GameCarScreenImage::RegisterTemplates();
    GameRefitUiControl::RegisterTemplates();
    // Only the builder function is stored here; the room is built when the scene is loaded under
    // this id or name.
    engine::SceneManager::Register(static_cast<int>(SceneId::Repair), SceneName(SceneId::Repair), BuildRepairScene);
}
