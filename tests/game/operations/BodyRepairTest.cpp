// The rust grinding, the scratch painting and the dent pulling played in the room as a player: the
// grinder's and the gun's bars counted from where the body stood at their start, the camera hand-overs
// between them, the spray's colour, and the dent's pull, spring-back and blend shapes.

#include "tests/game/operations/BodyToolTestSupport.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/paint/CounterWalk.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/frame/GameProgressBar.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/operations/CarRustCreater.h"
#include "game/state/PartData.h"

namespace {

using body_test::BodyRoom;

// Scratch stays unfinished beside Rust on purpose: with it finished, BodyWithMetalTexs is empty
// and the grinder ends without any grinding, as a later test here shows.
std::vector<body_test::Ope> RustAndScratch() {
    return {{OpeType::Rust}, {OpeType::Scratch}};
}

// Stands in for comparing pixels: tests read the version before and after some input and take an
// equal number to mean that nothing was painted on the body.
uint64_t BodyVersion(GameCarHandler* car) {
    return car->PaintHandlerBody->MainP3dTex->version();
}

TEST(BodyRepairTest, TheGrinderCountsFromTheStartAndOnlyNewMetalMovesTheBarAndSparks) {
    BodyRoom r;
    r.Car(RustAndScratch());
    auto* tool = r.Tool<ComOpeBaseRust>();
    ASSERT_NE(tool, nullptr);
    // Only the body is ground, however much of it was clean at the start.
    ASSERT_EQ(tool->CountedTargets().size(), 1u);
    EXPECT_EQ(tool->CountedTargets()[0], r.handler->PaintHandlerBody.Get());
    // Over nine tenths of the body counts as done before the first touch, yet the bar must read 0.
    // The bar is therefore the gain since the start and not the raw coverage.
    EXPECT_GT(tool->CountedTargets()[0]->StartPaintPercent(), 0.9f);
    EXPECT_FLOAT_EQ(tool->BarValue(), 0.0f);
    EXPECT_FLOAT_EQ(tool->RestoredProgress(), 0.0f);

    // Grinding metal that is already clean, far from the rust spot: neither the bar nor the sparks.
    ComPaintHandler* body = tool->CountedTargets()[0];
    // Rust is entry 0 of the operation list, and its first position picks the aiming transform.
    // The rust spot lies SpotStandOff ahead of that transform along its forward axis.
    const engine::Transform* aim = r.handler->RustCreater->PaintTools[static_cast<size_t>(r.car->AllOpeList[0]->PosList[0])].Get();
    const glm::vec3 spot = aim->position() + aim->forward() * CarTemplates::SpotStandOff;
    glm::vec2 clean{0.0f};
    // Looks for a finger position that grinds clean metal. Each counted texel is turned into a
    // finger position and a ray is cast back from it, because another part may stand in front of
    // the texel. The first one wins whose hit is on the body itself and more than 0.52 from the
    // rust spot.
    for (const auto& t : engine::CounterWalk::Texels(*body->SelfPaintCount)) {
        const glm::vec2 f = tool->FingerFor(t.world);
        const engine::Ray ray = tool->RayFor(f);
        engine::RaycastHit hit;
        if (f.x > 100 && f.x < 668 && f.y > 300 && f.y < 1000 &&
            engine::Physics::Raycast(ray.origin, ray.direction, hit, 50.0f, 1) &&
            hit.collider->gameObject() == body->gameObject() && glm::distance(hit.point, spot) > 0.52f) {
            clean = f;
            break;
        }
    }
    // Zero can only mean that the search found nothing, since an accepted finger has x above 100
    // and y above 300.
    ASSERT_NE(clean, glm::vec2(0.0f));
    const float ratio = body->SelfPaintCount->ratio();
    r.Press(clean);
    r.Move(clean + glm::vec2(14, 0), 3);
    r.Move(clean + glm::vec2(28, 0), 20);
    // Read while the finger is still down, because after the lift stopped effects would prove
    // nothing.
    EXPECT_FALSE(tool->EffectsRunning());
    EXPECT_FLOAT_EQ(body->SelfPaintCount->ratio(), ratio);
    EXPECT_FLOAT_EQ(tool->BarValue(), 0.0f);
    r.Release(clean);

    // The full sweep moves the tool to step 1 at once, but the finished event comes later: none
    // has arrived right after the sweep, and one has 0.45 s on.
    r.Sweep(tool, 1.0f);
    EXPECT_EQ(tool->CurStep, 1);
    EXPECT_EQ(r.finishedEvents, 0);
    r.h().Advance(0.45);
    EXPECT_EQ(r.finishedEvents, 1);
    // A share of 1 means every texel of the body equals the copy, including those the sweep did
    // not touch.
    EXPECT_FLOAT_EQ(body_test::SameShare(*body->MainP3dTex->current(), *r.handler->BodyWithMetalTexs[0]), 1.0f);
}

TEST(BodyRepairTest, APressDuringTheGrindersEntryPlaysItsSoundButPaintsNothing) {
    BodyRoom r;
    r.Car(RustAndScratch());
    auto* tool = r.Tool<ComOpeBaseRust>(false);
    ASSERT_NE(tool, nullptr);
    // The tool already takes fingers here while its step is still negative. That gap is the
    // subject of the test, so the next assertion makes sure the entry has not ended yet.
    ASSERT_TRUE(r.h().StepUntil([tool] { return tool->RegistOperate; }, 5.0));
    ASSERT_LT(tool->CurStep, 0);
    const uint64_t before = BodyVersion(r.handler);
    r.Press({384, 650});
    EXPECT_TRUE(tool->SelfAudio->isPlaying());
    r.Move({420, 650}, 3);
    r.Move({460, 650}, 3);
    EXPECT_EQ(BodyVersion(r.handler), before);
    r.Release({460, 650});
}

TEST(BodyRepairTest, WithoutTheBodysLookBeforeTheDamageBothToolsFinishAtOnce) {
    // Rust alone: the scratches were never painted, so the body has no copy to grind back to.
    BodyRoom r;
    // Marking Scratch as finished is what leaves the body without its metal copy. No finger is
    // used afterwards, so the finished event has to come from the tool itself.
    r.Car({{OpeType::Rust}, {OpeType::Scratch, true}});
    ASSERT_TRUE(r.handler->BodyWithMetalTexs.empty());
    ASSERT_TRUE(r.h().StepUntil([&] { return r.finishedEvents == 1; }, 5.0));
    EXPECT_TRUE(r.h().log().Contains("直接完成"));
}

TEST(BodyRepairTest, TheSprayStartsAtTheRustSpotAfterTheGrinderAndFliesThereWhenResumed) {
    {
        BodyRoom r;
        r.Car(RustAndScratch());
        ASSERT_TRUE(body_test::PlayBodyTool(r.h(), r.ui()));
        // Taken between the grinder's end and the gun's entry. Finding the camera at the same
        // place once the gun reaches step 0 shows that the gun starts from where the grinder left
        // it.
        const glm::vec3 at = r.room->MainCam->transform()->position();
        auto* gun = r.Tool<ComOpeBaseScratch>(false);
        ASSERT_NE(gun, nullptr);
        ASSERT_TRUE(r.h().StepUntil([gun] { return gun->CurStep == 0; }, 3.0));
        EXPECT_LT(glm::distance(r.room->MainCam->transform()->position(), at), 1e-3f);
        // It hands over only once the camera is back at the overview.
        r.Sweep(gun, 1.0f);
        // Two finished events are the grinder's and the gun's, while the single switch is the
        // grinder's. The gun's own switch is still due.
        EXPECT_EQ(r.finishedEvents, 2);
        EXPECT_EQ(r.switchEvents, 1);
        ASSERT_TRUE(r.h().StepUntil([&] { return r.switchEvents == 2; }, 3.0));
        EXPECT_LT(glm::distance(r.room->MainCam->transform()->localPosition(),
                                r.room->StartCamList[0]->localPosition()),
                  1e-3f);
    }
    {
        BodyRoom r;
        r.Car({{OpeType::Rust, true}, {OpeType::Scratch}});
        auto* gun = r.Tool<ComOpeBaseScratch>();
        ASSERT_NE(gun, nullptr);
        CarRustCreater* rig = r.handler->ScratchCreater.Get();
        // The finished Rust keeps its place in the list, so Scratch is still entry 1 and supplies
        // the index of the camera pose.
        const engine::Transform* pose = rig->PaintCameras[static_cast<size_t>(r.car->AllOpeList[1]->PosList[0])].Get();
        EXPECT_EQ(pose->parent(), rig->transform());
        EXPECT_LT(glm::distance(r.room->MainCam->transform()->localPosition(), pose->localPosition()), 1e-3f);
    }
}

TEST(BodyRepairTest, TheSprayTakesAStarredPaintsColourElseTheCarsConfiguredOne) {
    BodyRoom r;
    r.Car({{OpeType::Rust, true}, {OpeType::Scratch}});
    ASSERT_TRUE(r.Tool<ComOpeBaseScratch>(false));
    // A bare tool outside the scene is enough, as SprayColor is asked with nothing but SelfCar
    // set.
    ComOpeBaseScratch probe;
    probe.SelfCar = r.car;
    auto paint = std::make_shared<PartData>();
    paint->Star = 2;
    paint->Icon = "3366CC";
    r.car->CurPartDic.set(ComOpeBaseScratch::PaintGroup, paint);
    engine::Color c;
    ASSERT_TRUE(probe.SprayColor(c));
    EXPECT_EQ(engine::Color::ToHtmlStringRGB(c), "3366CC");
    // The car's dictionary was given this same shared pointer, so dropping the star here changes
    // the fitted paint without setting it again. The icon colour stays 3366CC but no longer
    // counts.
    paint->Star = 0;
    ASSERT_TRUE(probe.SprayColor(c));
    // The configured colour is looked up by car type first, then by the colour index written as
    // text, so index 3 has the key "3".
    const engine::Color* configured = GameData::CarColorDic.find(r.car->Type)->find(std::to_string(r.car->ColorIndex));
    ASSERT_NE(configured, nullptr);
    EXPECT_EQ(engine::Color::ToHtmlStringRGB(c), engine::Color::ToHtmlStringRGB(*configured));
}

// ---- Dent pulling ----

struct Puller {
    BodyRoom& r;
    ComOpeBaseSheetMatel* tool;
    // Read anew on each call, because the puller's point on the screen may have moved since the
    // last drag.
    glm::vec2 at() const { return tool->PullerScreenPoint(); }
    // A drag of `frames` frames moving by `step` each frame.
    void Drag(glm::vec2 step, int frames) {
        // Screen y grows upward, so a negative y step drags down. The finger stays pressed at the
        // end, which lets a test go on pulling or hold still; Lift must follow to let go. Drag({0,
        // -4}, 30) takes 31 frames and ends 120 px below its start.
        glm::vec2 p = at();
        engine::Input::Press(0, p);
        r.h().Step();
        for (int i = 0; i < frames; ++i) {
            p += step;
            engine::Input::Move(0, p);
            r.h().Step();
        }
    }
    void Lift() {
        engine::Input::Release(0, at());
        r.h().Step();
    }
};

TEST(BodyRepairTest, ADownwardDragPullsTheDentOutInASecondAndNothingElseDoes) {
    BodyRoom r;
    r.Car({{OpeType::SheetMetal, false, {2}}});
    auto* tool = r.Tool<ComOpeBaseSheetMatel>();
    ASSERT_NE(tool, nullptr);
    engine::SkinnedMeshRenderer* body = r.handler->PaintHandlerBody->TargetSmr.Get();
    // The position in the operation is also the blend shape's index, and weight 100 is the full
    // dent.
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(2), 100.0f);
    Puller p{r, tool};
    p.Drag({0, 6}, 30);
    p.Drag({8, 0}, 30);
    EXPECT_LT(tool->CurBlendValue, 5.0f) << "upward and sideways pull nothing";
    p.Lift();
    p.Drag({0, -4}, 30);
    // The pull and the dent add up to 100: a pull of 48 leaves the shape at weight 52 and the bar
    // at 0.48.
    EXPECT_NEAR(tool->CurBlendValue, 50.0f, 5.0f);
    EXPECT_NEAR(body->GetBlendShapeWeight(2), 100.0f - tool->CurBlendValue, 1e-3f);
    EXPECT_NEAR(tool->ProgressBar->Progress(), tool->CurBlendValue / 100.0f, 1e-3f);
    // Carries on with the finger that the last drag left down. The loop stops as soon as the step
    // leaves 0, and the limit of 40 frames keeps a stuck pull from running forever.
    for (int i = 0; i < 40 && tool->CurStep == 0; ++i) {
        engine::Input::Move(0, p.at() - glm::vec2(0, 4 * (i + 1)));
        r.h().Step();
    }
    EXPECT_EQ(tool->CurStep, 1);
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(2), 0.0f);
    p.Lift();
    ASSERT_TRUE(r.h().StepUntil([&] { return r.finishedEvents == 1; }, 2.0));
    // Checked again after the lift, since a dent that is fully out must not spring back.
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(2), 0.0f);
}

TEST(BodyRepairTest, AReleasedDentSpringsBackUnlessTheFingerIsDown) {
    BodyRoom r;
    r.Car({{OpeType::SheetMetal, false, {0}}});
    auto* tool = r.Tool<ComOpeBaseSheetMatel>();
    ASSERT_NE(tool, nullptr);
    Puller p{r, tool};
    p.Drag({0, -4}, 38);
    const float pulled = tool->CurBlendValue;
    EXPECT_NEAR(pulled, 60.0f, 4.0f);
    // Held still: it stays.
    r.h().Advance(0.3);
    EXPECT_FLOAT_EQ(tool->CurBlendValue, pulled);
    p.Lift();
    r.h().Advance(0.15);
    // The dent is still partly out 0.15 s after the lift, so it returns gradually and there is
    // something left for the next press to stop.
    EXPECT_GT(tool->CurBlendValue, 0.0f);
    // A new press stops it where it is.
    engine::Input::Press(0, p.at());
    r.h().Step();
    const float held = tool->CurBlendValue;
    r.h().Advance(0.3);
    EXPECT_FLOAT_EQ(tool->CurBlendValue, held);
    p.Lift();
    r.h().Advance(0.3);
    EXPECT_FLOAT_EQ(tool->CurBlendValue, 0.0f);
}

TEST(BodyRepairTest, TwoDentsOneAfterTheOtherAndNoFlightBackBeforeAnUnfinishedRust) {
    BodyRoom r;
    r.Car({{OpeType::SheetMetal, false, {0, 1}}, {OpeType::Rust}, {OpeType::Scratch}});
    auto* tool = r.Tool<ComOpeBaseSheetMatel>();
    ASSERT_NE(tool, nullptr);
    Puller p{r, tool};
    p.Drag({0, -5}, 70);
    p.Lift();
    // Index 1 at step 0 means the second dent is ready for pulling. Pull and bar start again from
    // 0, while the first shape has to stay at weight 0.
    ASSERT_TRUE(r.h().StepUntil([&] { return tool->CurMetalIndex == 1 && tool->CurStep == 0; }, 5.0));
    EXPECT_FLOAT_EQ(tool->CurBlendValue, 0.0f);
    EXPECT_FLOAT_EQ(tool->ProgressBar->Progress(), 0.0f);
    EXPECT_FLOAT_EQ(tool->SheetMetalSmr->GetBlendShapeWeight(0), 0.0f);
    p.Drag({0, -5}, 70);
    p.Lift();
    ASSERT_TRUE(r.h().StepUntil([&] { return r.finishedEvents == 1; }, 3.0));
    // Taken after the finish but before the switch, so any flight of the camera between the two
    // would show up in the distance below.
    const glm::vec3 at = r.room->MainCam->transform()->position();
    ASSERT_TRUE(r.h().StepUntil([&] { return r.switchEvents == 1; }, 3.0));
    EXPECT_LT(glm::distance(r.room->MainCam->transform()->position(), at), 1e-3f);
    // The car keeps the turn the puller gave it, and the grinder's pose still frames the body.
    EXPECT_NEAR(r.handler->CarModelRoot->localEulerAngles().y, 90.0f, 1e-3f);
    ASSERT_TRUE(r.Tool<ComOpeBaseRust>());
}

TEST(BodyRepairTest, ADentOperationWithoutDentsIsLoggedAndFinished) {
    BodyRoom r;
    // The explicit empty list replaces the default of one position at 0. Both events must then
    // arrive without a touch, or the visit would stay on this operation.
    r.Car({{OpeType::SheetMetal, false, {}}});
    ASSERT_TRUE(r.h().StepUntil([&] { return r.finishedEvents == 1 && r.switchEvents == 1; }, 5.0));
    EXPECT_TRUE(r.h().log().Contains("没有凹陷位置"));
}

}  // namespace
