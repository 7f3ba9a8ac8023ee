// The foam wash and the rinse played as a player: a finger moved over the car through the touch input,
// the bar read from the coverage counters, the edge orbit, and what each leaves on the car and camera.

#include "tests/game/operations/BodyToolTestSupport.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/frame/GameProgressBar.h"
#include "engine/paint/CounterWalk.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/testing/UiDriver.h"

namespace {

using body_test::BodyRoom;

// Foam is entry 0 and the rinse entry 1 in either form, which lets a test mark the foam as
// finished by index. Rust and Scratch are added together behind them.
std::vector<body_test::Ope> Wash(bool withRust = false) {
    std::vector<body_test::Ope> o = {{OpeType::Bubble}, {OpeType::Water}};
    if (withRust) {
        o.push_back({OpeType::Rust});
        o.push_back({OpeType::Scratch});
    }
    return o;
}

// Each target weighs the same whatever its size: ratios of 1, 0.5 and 0 give 0.5. The counters
// must still exist, so this may not be called once a finished tool has dropped them. Without
// targets the result is 0.
float Mean(ComOpeBaseBubble* tool) {
    float sum = 0;
    const auto targets = tool->CountedTargets();
    for (ComPaintHandler* t : targets) sum += t->SelfPaintCount->ratio();
    return targets.empty() ? 0.0f : sum / static_cast<float>(targets.size());
}

// Four numbers per part, in a fixed order. A missing texture adds 0 instead of being left out, so
// two lists of the same parts can be compared entry by entry.
std::vector<uint64_t> Versions(const std::vector<ComPaintHandler*>& parts) {
    std::vector<uint64_t> v;
    for (ComPaintHandler* p : parts)
        for (auto* t : {p->MainP3dTex.Get(), p->NormalP3dTex.Get(), p->MetalP3dTex.Get(), p->CheckP3dTex.Get()})
            v.push_back(t ? t->version() : 0);
    return v;
}

// A finger whose spray ray lands on the floor.
glm::vec2 FloorFinger(BodyRoom& r, ComOpePaintBase* tool) {
    // Low in the middle, clear of the room's buttons.
    for (float y = 420; y < 800; y += 10)
        for (float x = 300; x < 470; x += 10) {
            const engine::Ray ray = tool->RayFor({x, y});
            engine::RaycastHit hit;
            // The nearest hit decides, so a finger is refused when a part of the car stands
            // between the camera and the floor.
            if (engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.0f, 1) &&
                hit.collider->gameObject()->name() == "Floor")
                return {x, y};
        }
    // ASSERT macros need a function returning void, so the failure is recorded here and the test
    // runs on with an empty result.
    ADD_FAILURE() << "no floor in view";
    (void)r;
    return {};
}

TEST(BodyWashTest, TheBarIsTheMeanCoverageAboveTheLimitAndTheButtonShowsAbove89) {
    BodyRoom r;
    r.Car(Wash());
    auto* tool = r.Tool<ComOpeBaseBubble>();
    ASSERT_NE(tool, nullptr);
    // A car without the second and third hood: five body and eight wheel targets.
    EXPECT_EQ(tool->TargetHandlers.size(), 5u);
    EXPECT_EQ(tool->TargetWheelHandles.size(), 8u);

    r.Sweep(tool, 0.4f);
    r.h().Advance(0.2);
    // The bar has a head start of 0.1 over the mean and is capped at 1: a mean of 0.45 shows 0.55,
    // and one of 0.95 shows 1.
    EXPECT_NEAR(tool->MeanProgress(), std::clamp(0.1f + Mean(tool), 0.0f, 1.0f), 1e-5f);
    EXPECT_GT(Mean(tool), 0.2f);
    EXPECT_FALSE(tool->FinishShown());

    // The share grows in small steps and stops once the button shows. One full sweep would end the
    // tool by itself and the button would never be tapped.
    for (float share = 0.5f; share <= 1.0f && !tool->FinishShown(); share += 0.04f) r.Sweep(tool, share);
    ASSERT_TRUE(tool->FinishShown());
    // A bar of 0.89 less the head start of 0.1 is a mean of 0.79; the 0.02 is tolerance.
    EXPECT_GT(Mean(tool), 0.79f - 0.02f);
    EXPECT_FALSE(tool->CurProgressBar->gameObject()->activeSelf());
    // Showing the button does not end the tool: it stays at step 0 until the tap.
    EXPECT_EQ(tool->CurStep, 0);
    engine::testing::UiDriver ui(r.h());
    r.h().Advance(0.4);
    ASSERT_TRUE(ui.Tap(ComOpePaintBase::FinishBtnName)) << ui.last();
    EXPECT_EQ(r.finishedEvents, 1);
}

TEST(BodyWashTest, FoamingEnoughEndsByItselfAndLeavesTheCheckForTheRinse) {
    BodyRoom r;
    r.Car(Wash());
    auto* tool = r.Tool<ComOpeBaseBubble>();
    // The reference turns false when the tool is destroyed, which the end of this test relies on.
    // The raw pointer may not be used after that, while the car's parts collected below outlive
    // the tool.
    engine::Ref<ComOpeBaseBubble> ref(tool);
    std::vector<ComPaintHandler*> targets = tool->CountedTargets();
    r.Sweep(tool, 1.0f);
    ASSERT_EQ(r.finishedEvents, 1) << "mean " << Mean(tool);
    EXPECT_EQ(tool->CurStep, 1);
    // The whole car is foam, and every check texture is back to the start of the rinse.
    for (ComPaintHandler* t : targets) {
        EXPECT_FLOAT_EQ(body_test::SameShare(*t->CheckP3dTex->current(), *r.handler->CheckTex), 1.0f) << t->name();
        EXPECT_FLOAT_EQ(
            body_test::SameShare(*t->MainP3dTex->current(), *r.handler->BubbleMat->GetTexture("_MainTex")), 1.0f);
    }
    EXPECT_TRUE(targets[0]->SelfPaintCount);
    // The end is spread over time. The counters still exist right after the sweep and are gone
    // 0.25 s later; the switch follows after that, within another 0.3 s, and by then the tool is
    // destroyed.
    r.h().Advance(0.25);
    for (ComPaintHandler* t : targets) EXPECT_FALSE(t->SelfPaintCount) << t->name();
    EXPECT_EQ(r.switchEvents, 0);
    r.h().Advance(0.3);
    EXPECT_EQ(r.switchEvents, 1);
    EXPECT_FALSE(ref);
    // The camera stays in the orbit rig for the rinse.
    EXPECT_EQ(r.room->MainCam->transform()->parent(), r.room->CamRotateX.Get());
}

TEST(BodyWashTest, EveryCarTypeCanBeFoamedWhole) {
    for (const char* type : {"1022000", "1009000", "1030000", "1017000"}) {
        SCOPED_TRACE(type);
        BodyRoom r;
        r.Car(Wash(), type);
        auto* tool = r.Tool<ComOpeBaseBubble>();
        ASSERT_NE(tool, nullptr);
        std::string line = r.Sweep(tool, 1.0f);
        // The ratios are gathered only when the tool did not finish, because finishing drops the
        // counters. The message below avoids calling Mean for the same reason.
        if (r.finishedEvents == 0)
            for (ComPaintHandler* t : tool->CountedTargets())
                line += " " + t->name() + "=" + std::to_string(t->SelfPaintCount->ratio());
        EXPECT_EQ(r.finishedEvents, 1) << line << " mean " << (tool && r.finishedEvents == 0 ? Mean(tool) : 1.0f);
    }
}

TEST(BodyWashTest, SprayOnTheFloorPaintsNothingButTheBarMoves) {
    BodyRoom r;
    r.Car(Wash());
    auto* tool = r.Tool<ComOpeBaseBubble>();
    const auto before = Versions(tool->CountedTargets());
    const glm::vec2 finger = FloorFinger(r, tool);
    r.Press(finger);
    r.Move(finger + glm::vec2(1, 0), 5);
    r.Release(finger);
    EXPECT_EQ(Versions(tool->CountedTargets()), before);
    // With no coverage the bar still rises to its head start: 0.1 + 0.
    EXPECT_NEAR(tool->BarValue(), 0.1f, 1e-4f);
}

TEST(BodyWashTest, APressDuringTheEntrySpraysNothingAndItsLiftShowsNoHandTip) {
    BodyRoom r;
    r.Car(Wash());
    auto* tool = r.Tool<ComOpeBaseBubble>(false);
    // Step -1 is the entry. The finger goes down, moves and lifts within it, and no texture
    // version may change.
    ASSERT_EQ(tool->CurStep, -1);
    const auto before = Versions(tool->CountedTargets());
    r.Press({384, 700});
    r.Move({390, 700}, 3);
    r.Release({390, 700});
    EXPECT_EQ(Versions(tool->CountedTargets()), before);
    ASSERT_TRUE(r.h().StepUntil([tool] { return tool->CurStep == 0; }, 3.0));
    ASSERT_TRUE(tool->HandTipTransform());
    // Hidden by hand first, so a tip found active after the half second below must have been
    // brought back since.
    tool->ShowHandTip(false, 0);
    r.Press({384, 700});
    r.Release({384, 700});
    r.h().Advance(0.5);
    EXPECT_FALSE(tool->HandTipTransform()->gameObject()->activeSelf());
}

TEST(BodyWashTest, TheEdgeOrbitTurnsTheCarAndKeepsThePitchInItsLimits) {
    BodyRoom r;
    r.Car(Wash());
    auto* tool = r.Tool<ComOpeBaseBubble>();
    auto pitch = [&] {
        // Euler angles come back as 0 to 360, so a slight upward tilt would read as a huge pitch.
        // 350 becomes -10, while 30 stays 30.
        float x = r.room->CamRotateX->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    };
    const float lift = tool->OffsetScreenY;
    // Adding the lift back to the first height gives 1364, and 2 is the opposite end. Going there
    // and back drives the pitch both ways, and each hold of 1.5 s must leave it between 25 and 50.
    for (float y : {1366.0f - lift - 2.0f, 2.0f, 1366.0f - lift - 2.0f}) {
        engine::Input::Press(0, {384, y});
        r.h().Advance(1.5);
        EXPECT_GE(pitch(), 25.0f - 1e-3f);
        EXPECT_LE(pitch(), 50.0f + 1e-3f);
        engine::Input::Release(0, {384, y});
        r.h().Step();
    }
    const float yaw = r.room->CamRotateY->localEulerAngles().y;
    engine::Input::Press(0, {2, 700});
    r.h().Advance(0.5);
    engine::Input::Release(0, {2, 700});
    r.h().Step();
    // The absolute difference accepts a turn in either direction.
    EXPECT_GT(std::abs(r.room->CamRotateY->localEulerAngles().y - yaw), 5.0f);
}

TEST(BodyWashTest, AWheelLostToAnEarlierChangeIsSkippedAndTheMeanCountsTheRest) {
    BodyRoom r;
    // The dent comes first so that the wheel can be destroyed before the foam tool gathers its
    // targets. That tool then has to cope with seven wheel targets instead of eight.
    r.Car({{OpeType::SheetMetal}, {OpeType::Bubble}, {OpeType::Water}});
    ASSERT_TRUE(r.Tool<ComOpeBaseSheetMatel>());
    engine::Destroy(r.handler->PaintHandlerWheel_2_1.Get());
    ASSERT_TRUE(body_test::PlayBodyTool(r.h(), r.ui()));
    auto* tool = r.Tool<ComOpeBaseBubble>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->TargetWheelHandles.size(), 7u);
    EXPECT_TRUE(r.h().log().Contains("跳过"));
    r.Sweep(tool, 0.3f);
    r.h().Advance(0.2);
    // Mean divides by the targets that are left, so the lost wheel does not hold the bar down. No
    // cap is needed here, as a sweep of 0.3 stays far below 1.
    EXPECT_NEAR(tool->MeanProgress(), 0.1f + Mean(tool), 1e-5f);
}

TEST(BodyWashTest, TheRinseUncoversTheRustOrTheCleanLayerAndTheWheelsAlwaysClean) {
    for (bool rust : {true, false}) {
        SCOPED_TRACE(rust ? "with rust" : "without");
        BodyRoom r;
        auto opes = Wash(rust);
        // With the foam already finished, the rinse is the first tool of the visit.
        opes[0].finished = true;
        r.Car(opes);
        auto* tool = r.Tool<ComOpeBaseWater>();
        ASSERT_NE(tool, nullptr);
        ComPaintHandler* body = r.handler->PaintHandlerBody.Get();
        ComPaintHandler* wheel = r.handler->PaintHandlerWheel_1_1.Get();
        // The body goes back to its rusty look while Rust is still to be done, and to the clean
        // layer otherwise. The wheels are compared with the clean layer in both rounds.
        const auto bodyWant = rust ? r.handler->BodyWithRustTexs.at(0) : r.handler->PaintLayerMat->GetTexture("_MainTex");
        const auto wheelWant = r.handler->PaintLayerMat->GetTexture("_MainTex");
        const auto bodyBefore = body->MainP3dTex->current()->GetPixels32();
        const int width = body->MainP3dTex->current()->width();
        const auto masked = engine::CounterWalk::Texels(*body->SelfPaintCount);
        r.Sweep(tool, 0.35f);
        // Every rinsed texel shows the layer beneath, texel for texel.
        const auto now = body->MainP3dTex->current()->GetPixels32();
        const auto want = bodyWant->GetPixels32();
        size_t rinsed = 0, other = 0;
        for (const auto& t : masked) {
            // Texels are stored row by row: at a width of 512, x 3 and y 2 give index 1027.
            const size_t i = static_cast<size_t>(t.y * width + t.x);
            // Texels that did not change are still foam and are skipped. A changed one must equal
            // the layer beneath exactly, so a half-blended colour lands in `other` and fails the
            // test.
            if (now[i] == bodyBefore[i]) continue;
            (now[i] == want[i] ? rinsed : other)++;
        }
        // Without a minimum, a sweep that rinsed nothing would pass the check on `other`.
        EXPECT_GT(rinsed, 200u);
        EXPECT_EQ(other, 0u);
        r.Sweep(tool, 1.0f);
        ASSERT_EQ(r.finishedEvents, 1);
        EXPECT_FLOAT_EQ(body_test::SameShare(*body->MainP3dTex->current(), *bodyWant), 1.0f);
        EXPECT_FLOAT_EQ(body_test::SameShare(*wheel->MainP3dTex->current(), *wheelWant), 1.0f);
    }
}

TEST(BodyWashTest, ARinseResumedInALaterVisitFliesToTheOverviewAndLeavesTheRigAtYawZero) {
    BodyRoom r;
    r.Car({{OpeType::Bubble, true}, {OpeType::Water}});
    auto* tool = r.Tool<ComOpeBaseWater>();
    ASSERT_NE(tool, nullptr);
    EXPECT_NEAR(r.room->CamRotateY->localEulerAngles().y, 0.0f, 1e-3f);
    const glm::vec3 overview = r.room->StartCamList[0]->position();
    EXPECT_LT(glm::distance(r.room->MainCam->transform()->position(), overview), 0.01f);
    EXPECT_EQ(r.room->MainCam->transform()->parent(), r.room->CamRotateX.Get());
    // Spin the rig at an edge, then finish: the yaw turns back before the next tool.
    engine::Input::Press(0, {2, 700});
    r.h().Advance(0.5);
    engine::Input::Release(0, {2, 700});
    r.h().Step();
    // Ends the rinse directly, with hardly any coverage, so the rig is still turned when the
    // finish begins.
    tool->ClickFinishBtn();
    EXPECT_EQ(r.finishedEvents, 1);
    ASSERT_TRUE(r.h().StepUntil([&] { return r.switchEvents == 1; }, 2.0));
    const float yaw = r.room->CamRotateY->localEulerAngles().y;
    // Yaw wraps at 360, so a rig that stops a hair before zero reads about 359.995 and counts as
    // turned back.
    EXPECT_TRUE(yaw < 0.01f || yaw > 359.99f) << yaw;
    // Unlike after the foam, the camera has left the orbit rig and now hangs beside it, under the
    // rig's own parent.
    EXPECT_EQ(r.room->MainCam->transform()->parent(), r.room->CamRotateY->parent());
}

}  // namespace
