// What the tool base gives every tool besides its life cycle: the finished tip, the hand tip, the path
// points, the engine-bay approach and leave, muting at creation, and the widgets it is built with.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubRotateByAxis.h"
#include "game/operations/ComOpeBase.h"
#include "game/operations/GameOpeUiHandler.h"
#include "game/operations/OperationTemplates.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

// A tool with no behaviour of its own, so what the tests observe comes from ComOpeBase.
class BayTool : public ComOpeBase {
public:
    // Counts how often the callback given to ApproachEngineBay has run. The tests raise it
    // themselves.
    int prepared = 0;
};

// The template paths that Room replaces with BayTool and its destructor unregisters. An operation
// whose template is not listed here would not give the tests a BayTool.
constexpr const char* kToolPaths[] = {"_OpeTool/Ope_Tool_Bubble", "_OpeTool/Ope_Tool_AddOil",
                                       "_OpeTool/Ope_Tool_GlassWater"};

std::shared_ptr<OpeData> Ope(OpeType type, bool finished = false) {
    auto o = std::make_shared<OpeData>();
    o->Type = type;
    o->IsFinished = finished;
    return o;
}

// A room with its camera and the four start poses, 10 units apart along x, and no car model.
struct Room {
    // Declared first, so the harness exists before the constructor body creates objects and is
    // still alive while the destructor body unregisters the templates.
    engine::testing::Harness app;
    GameRepairRoomManager* room = nullptr;

    Room() {
        // The game's own tool templates first, so the test's replace them.
        OperationTemplates::Register();
        for (const char* path : kToolPaths)
            engine::Resources::RegisterTemplate(path, [] {
                auto* root = engine::GameObject::Create("Ope_Tool");
                root->AddComponent<BayTool>();
                return root;
            });
        // A room needs the main controller; without it the game starts from its start-up scene.
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->SetEnabled(false);
        // A mode the room starts nothing in: these tests drive the rig and the tools themselves.
        GameRepairRoomManager::CurSceneType = -1;
        auto* node = engine::GameObject::Create("RepairRoom");
        room = node->AddComponent<GameRepairRoomManager>();
        auto* cam = engine::GameObject::Create("MainCamera", node->transform());
        cam->SetTag(engine::Camera::kMainCameraTag);
        room->MainCam = cam->AddComponent<engine::Camera>();
        // The poses stand at x = 0, 10, 20 and 30, so a camera position tells which pose was
        // reached.
        for (int i = 0; i < 4; ++i) {
            auto* pose = engine::GameObject::Create("StartCam", node->transform());
            pose->transform()->SetLocalPosition({10.0f * static_cast<float>(i), 0, 0});
            // The cameras on the poses stay disabled; the tests use only their transforms.
            pose->AddComponent<engine::Camera>()->SetEnabled(false);
            room->StartCamList.push_back(pose->transform());
        }
        // This list is static and outlives a room, so operations finished in an earlier test would
        // otherwise count here.
        GameRepairRoomManager::FinishedOpes.clear();
    }
    ~Room() {
        // Without this, later tests in the same process could load a BayTool from these paths.
        for (const char* path : kToolPaths) engine::Resources::Unregister(path);
    }

    // Makes the operation at the index the running one. The list and index are set before the tool
    // is created, so the room already describes the operation. The entries are shared pointers, so
    // a caller that keeps its own vector can mark an operation finished and the room sees it.
    BayTool* Tool(std::vector<std::shared_ptr<OpeData>> list, int index) {
        room->CurOpeList = std::move(list);
        room->CurOpeIndex = index;
        auto car = std::make_shared<CarData>();
        // Gives null if the created tool is not a BayTool, which the callers can assert on.
        auto* tool = dynamic_cast<BayTool*>(
            ComOpeBase::Create(car, room->CurOpeList[static_cast<size_t>(index)], room->MainCam->transform()));
        room->CurOpeBase = tool;
        return tool;
    }
    // Local position, directly comparable with the start poses because camera and poses share the
    // room node as parent.
    glm::vec3 CamPos() const { return room->MainCam->transform()->localPosition(); }
};

TEST(ToolBaseServicesTest, ProgressBarShowsAWholeClampedPercent) {
    engine::testing::Harness app;
    auto* go = engine::GameObject::Create("Bar");
    auto* bar = go->AddComponent<GameProgressBar>();
    bar->ProgressText = go->AddComponent<engine::Text>();
    auto* fillGo = engine::GameObject::Create("Fill", go->transform());
    bar->ProgressFillImage = fillGo->AddComponent<engine::Image>();
    // Values are clamped to 0..1 first. The text rounds to a whole percent, so 0.456 reads 46%,
    // while the fill keeps the exact 0.456.
    const struct {
        float value;
        const char* text;
        float fill;
    } cases[] = {{1.5f, "100%", 1.0f}, {0.456f, "46%", 0.456f}, {-0.2f, "0%", 0.0f}};
    for (const auto& c : cases) {
        bar->SetProgress(c.value);
        EXPECT_EQ(bar->ProgressText->text(), c.text) << c.value;
        EXPECT_FLOAT_EQ(bar->ProgressFillImage->fillAmount(), c.fill) << c.value;
    }
    bar->SetBarVisible(false);
    EXPECT_FALSE(go->activeSelf());
}

TEST(ToolBaseServicesTest, RotateByAxisKeepsTurningWhileTheGameIsPaused) {
    engine::testing::Harness app;
    auto* go = engine::GameObject::Create("Arrow");
    auto* spin = go->AddComponent<JubRotateByAxis>();
    spin->rotateAxis = {0, 0, 1};
    spin->rotateSpeed = 60;
    engine::Time::SetTimeScale(0.0f);
    // At 60 degrees a second, half a second of unscaled time gives 30 degrees. With scaled time
    // the arrow would stay at 0.
    app.Advance(0.5);
    // Put back before the check, so a failure cannot leave time stopped.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 30.0f, 1.5f);
}

TEST(ToolBaseServicesTest, FinishedTipNamesTheRunningOperationAndGoesAway) {
    Room r;
    BayTool* tool = r.Tool({Ope(OpeType::Bubble)}, 0);
    ASSERT_NE(tool, nullptr);
    tool->ShowFinishedEffect();
    r.app.Step();
    engine::Text* text = nullptr;
    for (engine::Text* t : engine::FindObjectsOfType<engine::Text>())
        if (t->gameObject()->name() == "DoneText") text = t;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), GameLocalization::Get("txt_name_ope_type_Bubble") + " done!");
    // The tip's root is two levels above the text. The reference turns false once the object is
    // destroyed, so the check below asks for more than a hidden tip.
    engine::Ref<engine::GameObject> tipRef(text->transform()->parent()->parent()->gameObject());
    r.app.Advance(1.5);
    EXPECT_FALSE(tipRef);
}

TEST(ToolBaseServicesTest, HandTipShowsAfterItsDelayAndHidesAtOnce) {
    Room r;
    BayTool* tool = r.Tool({Ope(OpeType::Bubble)}, 0);
    ASSERT_TRUE(tool->HandTipAnim);
    engine::GameObject* hand = tool->HandTipAnim->gameObject();
    EXPECT_FALSE(hand->activeSelf());
    tool->ShowHandTip(true, 1.0f);
    r.app.Advance(0.5);
    EXPECT_FALSE(hand->activeSelf());
    // 1.1 seconds have now passed since the request, just over the delay of 1.0.
    r.app.Advance(0.6);
    EXPECT_TRUE(hand->activeSelf());
    tool->SetHandTipIdle(false);
    EXPECT_FALSE(tool->HandTipAnim->GetBool(ComOpeBase::HandTipIdleParam));
    tool->ShowHandTip(false, 0);
    EXPECT_FALSE(hand->activeSelf());
    // A pending show is cancelled by hiding.
    tool->ShowHandTip(true, 0.5f);
    tool->ShowHandTip(false, 0);
    // Runs well past the 0.5 second delay, so a show that was still pending would have happened by
    // now.
    r.app.Advance(1.0);
    EXPECT_FALSE(hand->activeSelf());
}

TEST(ToolBaseServicesTest, PathPointsComeFromBothGroupsInOrder) {
    engine::testing::Harness app;
    auto* space = engine::GameObject::Create("Canvas");
    engine::GameObject* node = ComOpeBase::CreatePathNode(space->transform());
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->activeSelf());
    const auto points = ComOpeBase::CollectPathVecs(node, space->transform());
    // Two groups of four points: indices 0 to 3 run left to right and 4 to 7 run back, which the
    // comparisons of the end points check.
    ASSERT_EQ(points.size(), 8u);
    EXPECT_LT(points[0].x, points[3].x);
    EXPECT_GT(points[4].x, points[7].x);
    EXPECT_FALSE(node->transform()->GetChild(0)->GetChild(0)->gameObject()->activeSelf());
}

TEST(ToolBaseServicesTest, EngineBayToolsApproachOnceAndLeaveAfterTheLast) {
    Room r;
    // A body operation, then two engine-bay ones: the first flies to the front bay (pose 2).
    auto list = std::vector{Ope(OpeType::Bubble, true), Ope(OpeType::AddOil), Ope(OpeType::GlassWater)};
    // Only a body operation is finished, so no earlier tool has brought the camera to the engine
    // bay and the first one has to fly.
    GameRepairRoomManager::FinishedOpes = {OpeType::Bubble};
    BayTool* first = r.Tool(list, 1);
    EXPECT_FALSE(first->EngineBayInPlace());
    first->ApproachEngineBay([first] { ++first->prepared; });
    // The callback waits for the flight to end, so nothing has been prepared yet.
    EXPECT_EQ(first->prepared, 0);
    r.app.Advance(1.6);
    EXPECT_EQ(first->prepared, 1);
    EXPECT_NEAR(r.CamPos().x, 20.0f, 1e-3f);

    // Done: the next one is an unfinished engine-bay operation, so the first ends where it is.
    int switched = 0;
    // The handler is registered under the counter's address and captures it by reference, so it
    // has to be removed before the counter goes out of scope.
    JubEvents::SwitchNextOpeAc.Add(&switched, [&switched] { ++switched; });
    // A finished operation is recorded twice, as a flag on its list entry and as a type in
    // FinishedOpes. Both are updated before leaving, as the choice to stay or fly back depends on
    // what is still open.
    list[1]->IsFinished = true;
    GameRepairRoomManager::FinishedOpes.push_back(OpeType::AddOil);
    first->LeaveEngineBay(0.2f);
    r.app.Advance(0.3);
    EXPECT_EQ(switched, 1);
    EXPECT_NEAR(r.CamPos().x, 20.0f, 1e-3f);

    // The second starts at once and, being the last, flies back to the overview pose before it ends.
    BayTool* second = r.Tool(list, 2);
    EXPECT_TRUE(second->EngineBayInPlace());
    second->ApproachEngineBay([second] { ++second->prepared; });
    // No frame has been stepped since the call: with the camera already in place the callback runs
    // inside ApproachEngineBay itself.
    EXPECT_EQ(second->prepared, 1);
    second->LeaveEngineBay(0.2f);
    r.app.Advance(1.0);
    // One second is past the 0.2 second delay, but the flight back is still running and the switch
    // has to wait for it.
    EXPECT_EQ(switched, 1);
    r.app.Advance(3.0);
    EXPECT_EQ(switched, 2);
    EXPECT_NEAR(r.CamPos().x, 0.0f, 1e-3f);
    JubEvents::SwitchNextOpeAc.Remove(&switched);
}

TEST(ToolBaseServicesTest, CameraMovesTakeHalfTheDistanceBetweenTheirFloorAndCap) {
    Room r;
    auto* target = engine::GameObject::Create("Target", r.room->transform());
    // The time is half the distance, with the floor of 0.5 s tested before the cap: 2 units give
    // 1.0 s, and 10 units give 5 s, cut to 1.5. The order shows with a cap of 0: 0.5 units give
    // 0.25 s and are raised to 0.5, while 3 units give 1.5 s, pass the floor and are cut to 0.
    const struct {
        float distance, cap, seconds;
    } cases[] = {{0.0f, 1.5f, 0.5f}, {2.0f, 1.5f, 1.0f}, {10.0f, 1.5f, 1.5f}, {0.5f, 0.0f, 0.5f}, {3.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        target->transform()->SetLocalPosition({c.distance, 0, 0});
        EXPECT_FLOAT_EQ(r.room->CamMoveTime(target->transform(), c.cap), c.seconds) << c.distance;
    }
}

TEST(ToolBaseServicesTest, NeighbouringOperationsEndAtTheListsEnds) {
    Room r;
    r.room->CurOpeList = {Ope(OpeType::Bubble), Ope(OpeType::Water)};
    r.room->CurOpeIndex = 0;
    // The argument is an offset from the current index. A neighbour before the first or after the
    // last entry is null and does not wrap round.
    EXPECT_EQ(r.room->GetOpeData(-1), nullptr);
    EXPECT_EQ(r.room->GetOpeData(1), r.room->CurOpeList[1]);
    r.room->CurOpeIndex = 1;
    EXPECT_EQ(r.room->GetOpeData(1), nullptr);
    EXPECT_EQ(r.room->GetOpeData(-1), r.room->CurOpeList[0]);
}

TEST(ToolBaseServicesTest, AToolMadeWithEffectSoundsOffStartsMuted) {
    Room r;
    // Switched off before the tool is made, because the test is about the mute state a tool gets
    // at creation.
    GameData::EnableEffectMusic.Set(false);
    BayTool* tool = r.Tool({Ope(OpeType::AddOil)}, 0);
    EXPECT_TRUE(tool->SelfAudio->mute);
    EXPECT_TRUE(tool->EffectAudio->mute);
    // The setting is static, so it is switched on again for the tests that follow.
    GameData::EnableEffectMusic.Set(true);
}

TEST(ToolBaseServicesTest, RotateWidgetTogglesItsTipAndPressLook) {
    engine::testing::Harness app;
    // The widget's prefab is loaded from the real templates, which have to be registered before
    // the load.
    OperationTemplates::Register();
    auto prefab = engine::Resources::Load<engine::Template>(GameOpeUiHandler::PrefabPath);
    ASSERT_TRUE(prefab);
    auto* handler = engine::Instantiate(prefab)->GetComponent<GameOpeUiHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(handler->CoverProgressBar);
    handler->SetTipUiEnable(false);
    EXPECT_FALSE(handler->TipTextUi->activeSelf());
    handler->SetUiPressed(true);
    // Sprite 1 is the pressed look and sprite 0 the released one.
    EXPECT_EQ(handler->ImagePress->sprite(), handler->PressSprites[1]);
    handler->SetUiPressed(false);
    EXPECT_EQ(handler->ImagePress->sprite(), handler->PressSprites[0]);
}

}  // namespace
