// The battery, engine-start, filter, bumper and wheel tools played in a repair visit as a player would:
// drags of the clamps, holds of named buttons, holds on the touch surface, the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/ComOpeBaseAddElectricity.h"
#include "game/operations/ComOpeBaseChangeAirChip.h"
#include "game/operations/ComOpeBaseChangeBumper.h"
#include "game/operations/ComOpeBaseChangeOilChip.h"
#include "game/operations/GameOpeUiHandler.h"
#include "game/frame/GameProgressBar.h"
#include "engine/ui/Image.h"
#include "game/operations/ComOpeBaseChangeWheel.h"
#include "game/operations/ComOpeBaseIgnition.h"
#include "game/operations/MiniGameEngineStartPopup.h"
#include "game/operations/OperationTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/PartData.h"
#include "tests/game/operations/ToolPlay.h"

namespace {

using repair_test::RepairApp;
using tool_play::Current;
using tool_play::WaitStep;

// Plays the app up to the lot, enters one car with the given operations and records when a tool
// reports that it has finished.
struct Visit {
    RepairApp app;
    std::shared_ptr<CarData> car;
    bool finished = false;

    explicit Visit(const std::vector<OpeType>& opes, const std::string& type = "1009000",
                   const std::function<void(CarData&)>& adjust = {}) {
        // A constructor cannot use ASSERT, so a failure here is recorded and the set-up carries
        // on.
        EXPECT_TRUE(app.PlayToLot());
        car = app.NewCar(type, opes);
        // Changes go in before the car is entered, so the tool and its popup already find them
        // when they are created.
        if (adjust) adjust(*car);
        // The handler captures this and is stored under the same key. The event is static and
        // outlives the visit, so the destructor must remove it or a later raise would call into a
        // dead object.
        JubEvents::OpeToolFinishedAc.Add(this, [this](std::shared_ptr<CarData>, std::shared_ptr<OpeData>) { finished = true; });
        app.EnterOnly(car);
    }
    ~Visit() { JubEvents::OpeToolFinishedAc.Remove(this); }
};

glm::vec2 Flat(const glm::vec3& p) {
    return {p.x, p.y};
}

// ---- Battery ----

TEST(PartToolsTest, BatteryClampsGoOnInEitherOrderAndTheHeldButtonCharges) {
    Visit v({OpeType::AddElectricity});
    ASSERT_TRUE(WaitStep<ComOpeBaseAddElectricity>(v.app, 0));
    auto* tool = Current<ComOpeBaseAddElectricity>();
    const glm::vec2 lift(0, tool->OffsetScreenY);
    // A dragged clamp hangs OffsetScreenY above the finger, so the finger must stop that much
    // below the terminal. With an offset of 100, a terminal at height 400 needs the finger at 300.
    auto terminal = [&](int i) { return Flat(tool->ScreenPoint((i == 1 ? tool->ToClip_1 : tool->ToClip_2).Get())) - lift; };
    // Projected anew on each call, so it gives the clamp's present place, also after a slide or a
    // snap.
    auto clamp = [&](int i) { return Flat(tool->ScreenPoint((i == 1 ? tool->ClipTrans_1 : tool->ClipTrans_2).Get())); };

    // Let go 150 units short of its terminal, clamp 2 slides back to its rest place.
    const glm::vec2 rest2 = clamp(2);
    v.app.ui().Drag(rest2, rest2 + glm::vec2(-120, -120), 0.5f);
    v.app.h().Advance(0.3);
    EXPECT_FALSE(tool->ClipOn(2));
    EXPECT_NEAR(glm::length(clamp(2) - rest2), 0.0f, 2.0f);
    // Clamp 2 first, snapping while the finger still moves; a drag on it afterwards moves nothing.
    v.app.ui().Drag(rest2, terminal(2), 0.5f);
    EXPECT_TRUE(tool->ClipOn(2));
    const glm::vec3 on2 = tool->ClipTrans_2->position();
    v.app.ui().Drag(clamp(2), clamp(2) + glm::vec2(200, 0), 0.5f);
    EXPECT_EQ(tool->ClipTrans_2->position(), on2);
    // One clamp is not enough: the step stays 0 until the other one is on as well, whichever came
    // first.
    EXPECT_EQ(tool->CurStep, 0);
    v.app.ui().Drag(clamp(1), terminal(1), 0.5f);
    EXPECT_TRUE(tool->ClipOn(1));
    ASSERT_TRUE(WaitStep<ComOpeBaseAddElectricity>(v.app, 2, 1.0));

    // 3D touches charge nothing; a held button charges 0.5 a second and a release keeps the charge.
    tool_play::Hold(v.app, 0.5f);
    EXPECT_EQ(tool->CurPercent, 0.0f);
    // One second at 0.5 a second gives 0.5; the tolerance of 0.03 leaves room for the frames at
    // which the hold begins and ends.
    ASSERT_TRUE(v.app.ui().HoldOn(ComOpeBaseAddElectricity::LeftBtn, 1.0f));
    EXPECT_NEAR(tool->CurPercent, 0.5f, 0.03f);
    v.app.h().Advance(1.0);
    EXPECT_NEAR(tool->CurPercent, 0.5f, 0.03f);
    // 1.1 seconds add 0.55 to the charge kept from before. Even from 0.47 that makes 1.02, so the
    // full charge is passed and the tool finishes.
    ASSERT_TRUE(v.app.ui().HoldOn(ComOpeBaseAddElectricity::RightBtn, 1.1f));
    EXPECT_TRUE(v.finished);
}

// ---- Engine start ----

MiniGameEngineStartPopup* EnginePopup(RepairApp& app) {
    MiniGameEngineStartPopup* pop = nullptr;
    // Finding the popup is not enough: handleBackEvent must be set too, before the tests start to
    // press. The search is repeated at each poll, and callers must check the result for null.
    app.h().StepUntil(
        [&pop] {
            pop = engine::FindObjectOfType<MiniGameEngineStartPopup>();
            return pop && pop->handleBackEvent;
        },
        25.0);
    return pop;
}

TEST(PartToolsTest, TheEngineStartsOnAReleaseInTheBandAndTheCheckListShowsTheCarsBayOperations) {
    // The two bay operations are marked finished, which leaves Ignition to be played, yet the
    // check list must still show them.
    Visit v({OpeType::AddOil, OpeType::AddElectricity, OpeType::Ignition}, "1009000", [](CarData& car) {
        car.AllOpeList[0]->IsFinished = true;
        car.AllOpeList[1]->IsFinished = true;
    });
    MiniGameEngineStartPopup* pop = EnginePopup(v.app);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->CheckOpeTypes, (std::vector<OpeType>{OpeType::AddOil, OpeType::AddElectricity}));
    // The icon states used here are -1 for a listed item that has not lit yet, 1 for one that has,
    // and 0 for an item the car has no operation for.
    EXPECT_EQ(pop->IconState(OpeType::AddOil), -1);
    EXPECT_EQ(pop->IconState(OpeType::GlassWater), 0);
    // An early release only lets the needle fall; the first item has lit by then.
    ASSERT_TRUE(v.app.ui().HoldOn(MiniGameEngineStartPopup::StartBtnName, 1.1f));
    EXPECT_FALSE(pop->Success);
    EXPECT_EQ(pop->IconState(OpeType::AddOil), 1);
    // The button is already up during this wait, so the second item lights although nobody is
    // holding it.
    v.app.h().Advance(0.3);
    EXPECT_EQ(pop->IconState(OpeType::AddElectricity), 1);
    for (OpeType other : {OpeType::GlassWater, OpeType::ChangeAirChip, OpeType::ChangeOilChip, OpeType::AntiFreeze})
        EXPECT_EQ(pop->IconState(other), 0);
    // Lets the needle fall back, so the next hold does not start from a raised angle.
    v.app.h().Advance(3.0);
    // Held past the band: the toast, and no button works until the needle is back at rest.
    ASSERT_TRUE(v.app.ui().HoldOn(MiniGameEngineStartPopup::StartBtnName, 6.0f));
    EXPECT_FALSE(pop->Success);
    EXPECT_FALSE(GameManager::Instance->CurEventSystem->enabled());
    EXPECT_TRUE(v.app.h().StepUntil([] { return GameManager::Instance->CurEventSystem->enabled(); }, 7.0));
    // PointEulrZ.x is the needle's rest angle. Buttons coming back earlier would let a new hold
    // start from partway up.
    EXPECT_NEAR(pop->CurEulrZ, pop->PointEulrZ.x, 0.5f);
    // A release inside the band starts the engine; the popup closes and the operation is done.
    ASSERT_TRUE(v.app.ui().HoldOn(MiniGameEngineStartPopup::StartBtnName, 3.5f));
    EXPECT_TRUE(pop->Success);
    EXPECT_TRUE(engine::Haptics::Get().FeltCount(engine::HapticKind::ContinuousStart) > 0);
    EXPECT_TRUE(v.app.h().StepUntil([&v] { return v.finished; }, 3.0));
    // The continuous vibration seen to start above must have been stopped by the time the
    // operation is done.
    EXPECT_FALSE(engine::Haptics::Get().IsContinuousPlaying());
}

TEST(PartToolsTest, WithoutBayOperationsAllSixItemsStayNormalAndTheBackKeyCompletesTheStart) {
    Visit v({OpeType::Ignition});
    MiniGameEngineStartPopup* pop = EnginePopup(v.app);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->CheckOpeTypes.empty());
    // In the test above the first item had lit after a hold of 1.1 seconds, so 1.5 seconds is long
    // enough for zeros to mean that nothing lights.
    ASSERT_TRUE(v.app.ui().HoldOn(MiniGameEngineStartPopup::StartBtnName, 1.5f));
    for (OpeType t : MiniGameEngineStartPopup::AllCheckTypes()) EXPECT_EQ(pop->IconState(t), 0);
    // No release in the band has happened, so the back key alone has to complete the operation.
    v.app.ui().Back();
    EXPECT_TRUE(v.app.h().StepUntil([&v] { return v.finished; }, 3.0));
}

TEST(PartToolsTest, TheAutomaticVariantWithoutItemsStartsAtItsFirstTickAndTheCheckDisplayClosesByItself) {
    Visit v({OpeType::Ignition});
    MiniGameEngineStartPopup* pop = EnginePopup(v.app);
    ASSERT_NE(pop, nullptr);
    // Must be set before the hold. With no items to light, 0.6 seconds is then enough, where the
    // normal game needed a hold of 3.5.
    pop->SetAutoFinish(true);
    ASSERT_TRUE(v.app.ui().HoldOn(MiniGameEngineStartPopup::StartBtnName, 0.6f));
    EXPECT_TRUE(pop->Success);
    ASSERT_TRUE(v.app.h().StepUntil([&v] { return v.finished; }, 3.0));

    auto* check = JubDialogManager::CreatePopup<MiniGameEngineStartPopup>(MiniGameEngineStartPopup::PrefabPath);
    ASSERT_NE(check, nullptr);
    // Set before the first step, so the popup's first frame already runs as a display without the
    // engine button.
    check->IsCheck = true;
    // The popup destroys itself, after which the raw pointer dangles; the reference turns false
    // instead and can be polled.
    engine::Ref<MiniGameEngineStartPopup> ref(check);
    v.app.h().Step(2);
    EXPECT_FALSE(check->EngineBtn->activeSelf());
    EXPECT_TRUE(v.app.h().StepUntil([&ref] { return !ref; }, 10.0));
}

// ---- Air filter ----

TEST(PartToolsTest, TheLidOpensOnlyOnAReleaseOverIt) {
    Visit v({OpeType::ChangeAirChip});
    ASSERT_TRUE(WaitStep<ComOpeBaseChangeAirChip>(v.app, 0));
    auto* tool = Current<ComOpeBaseChangeAirChip>();
    const glm::vec2 lid = Flat(tool->LidScreenPoint());
    // The press is on the lid but the release is 250 units beside it, and it is the release point
    // that decides.
    v.app.ui().Drag(lid, lid + glm::vec2(250, 0), 0.3f);
    EXPECT_EQ(tool->CurStep, 0);
    v.app.ui().TapAt(lid);
    EXPECT_EQ(tool->CurStep, 1);
    // The tap only brings step 1; step 2 must follow by itself, without further touches.
    ASSERT_TRUE(WaitStep<ComOpeBaseChangeAirChip>(v.app, 2, 2.0));
}

// ---- Bumper ----

TEST(PartToolsTest, AHammerHeldOverTheBumperKeepsSwingingAndTheSixthHitKnocksItOff) {
    Visit v({OpeType::ChangeBumper});
    ASSERT_TRUE(WaitStep<ComOpeBaseChangeBumper>(v.app, 0));
    auto* tool = Current<ComOpeBaseChangeBumper>();
    // Brought over the bumper and held still there, the hammer swings again and again.
    glm::vec2 target = Flat(tool->HammerFingerTarget());
    // The touch is driven by hand because the finger has to stay down and still after it arrives,
    // which a finished drag would not give.
    engine::Input::Press(0, target - glm::vec2(30, 0));
    for (int i = 1; i <= 10; ++i) {
        // Closes in by 3 units a frame: at i = 4 the finger is 18 units to the left, at i = 10 on
        // the target.
        engine::Input::Move(0, target - glm::vec2(30.0f - 3.0f * static_cast<float>(i), 0));
        v.app.h().Step();
    }
    v.app.h().Advance(2.0);
    engine::Input::Release(0, target);
    v.app.h().Step();
    EXPECT_GE(tool->HitCount(), 3);
    // Following the loosening bumper, the sixth hit knocks it off.
    for (int i = 0; i < 20 && tool->CurStep == 0; ++i) {
        // Each hit shifts the bumper, so the target is worked out anew for every pass. The loop
        // ends when step 0 is left, and after 20 passes at the latest.
        target = Flat(tool->HammerFingerTarget());
        v.app.ui().Drag(target - glm::vec2(8, 0), target + glm::vec2(8, 0), 1.0f);
    }
    // The count must be exactly six, because the step changes on that hit and the loop then stops.
    EXPECT_EQ(tool->HitCount(), 6);
    EXPECT_LE(std::abs(tool->CurRotateZ), 4.0f);
    ASSERT_TRUE(WaitStep<ComOpeBaseChangeBumper>(v.app, 2, 3.0));
    EXPECT_FALSE(tool->UseNewLogic);
    // Dragged towards the car it never goes past its seat, and seats within reach.
    v.app.ui().Drag(Flat(tool->BumperScreenPoint()), Flat(tool->SeatScreenPoint()), 1.0f);
    // A smaller local z would be beyond the seat; 1e-4 allows for float rounding.
    EXPECT_GE(tool->Bumper()->localPosition().z, tool->RecLocalPos.z - 1e-4f);
    EXPECT_TRUE(v.app.h().StepUntil([&v] { return v.finished; }, 2.0));
}

TEST(PartToolsTest, TheTimingGameNeedsEveryZoneCaughtStrictlyInsideAndEndsAfterThreeCycles) {
    Visit v({OpeType::ChangeBumper});
    // Waits only for the tool to exist, not for step 0, because UseNewLogic has to be switched off
    // before that step begins.
    ASSERT_TRUE(v.app.h().StepUntil([] { return Current<ComOpeBaseChangeBumper>() != nullptr; }, 25.0));
    auto* tool = Current<ComOpeBaseChangeBumper>();
    tool->UseNewLogic = false;
    ASSERT_TRUE(WaitStep<ComOpeBaseChangeBumper>(v.app, 0));
    // Stops the marker, so that it stays where pressAt puts it.
    tool->MoveSpeed = 0;
    // Replaces the zones with known ones and shows one marker line for each. With the single start
    // 0.4, the second line is hidden.
    auto zones = [tool](std::vector<float> starts) {
        tool->StartLineValue = starts;
        for (size_t i = 0; i < 2; ++i) tool->CheckLines[i]->gameObject()->SetActive(i < starts.size());
    };
    auto pressAt = [&](float percent) {
        // Positions are fractions of the bar: on a bar 400 long, 0.22 puts the marker at 88.
        tool->MoveLine->SetLocalPosition({percent * tool->BgLineLength, 0, 0});
        // The tool needs a frame with the marker in its new place before the button goes down.
        v.app.h().Step();
        // A failed ASSERT leaves only this lambda; the test itself goes on to its next check.
        ASSERT_TRUE(v.app.ui().HoldOn("HammerBtn", 0.1f)) << v.app.ui().last();
        v.app.h().Advance(1.0);  // the cool-down
    };
    zones({0.2f, 0.6f});
    pressAt(0.2f);
    EXPECT_TRUE(tool->CheckLines[0]->gameObject()->activeSelf()) << "a marker on the edge is outside";
    // A hit zone is hidden, and the cycle counts once no zone is left. 0.22 falls in the zone
    // starting at 0.2, and 0.62 in the one at 0.6.
    pressAt(0.22f);
    EXPECT_FALSE(tool->CheckLines[0]->gameObject()->activeSelf());
    EXPECT_EQ(tool->ProgressDots[0]->sprite(), tool->DotSprites[0]) << "one of two zones completes no cycle";
    pressAt(0.62f);
    EXPECT_EQ(tool->ProgressDots[0]->sprite(), tool->DotSprites[1]);
    // Starts at 1 because dot 0 is already filled. Zones are set again for each cycle, since the
    // last hit used them up.
    for (int cycle = 1; cycle < 3; ++cycle) {
        zones({0.4f});
        pressAt(0.45f);
        EXPECT_EQ(tool->ProgressDots[static_cast<size_t>(cycle)]->sprite(), tool->DotSprites[1]) << cycle;
    }
    EXPECT_TRUE(WaitStep<ComOpeBaseChangeBumper>(v.app, 2, 3.0));
}

TEST(PartToolsTest, AnOilFilterCountsOnlyTheTurnsOfItsStep) {
    Visit v({OpeType::ChangeOilChip});
    ASSERT_TRUE(WaitStep<ComOpeBaseChangeOilChip>(v.app, 0));
    auto* tool = Current<ComOpeBaseChangeOilChip>();
    ASSERT_TRUE(tool_play::Circle(v.app, 1.0f, 1.0f));
    const float turned = tool->DragRotateAngle;
    // This step's bar runs over three turns and the bar of the whole operation over six: one turn
    // of 360 degrees shows as 0.333 and 0.167. Both are checked against the measured angle, since
    // the played circle need not come to exactly 360.
    EXPECT_NEAR(tool->OpeUiHandler->CoverProgressBar->Progress(), turned / 1080.0f, 1e-4f);
    EXPECT_NEAR(tool->CurProgressBar->Progress(), turned / 2160.0f, 1e-4f);
    EXPECT_NEAR(turned, 360.0f, 10.0f);
    ASSERT_TRUE(tool_play::Circle(v.app, 0.5f, -1.0f));
    // Compared exactly, because turning back must neither add to the angle nor take from it.
    EXPECT_EQ(tool->DragRotateAngle, turned) << "a clockwise wiggle adds nothing while unscrewing";
}

// ---- Wheel ----

class WheelHubTest : public ::testing::TestWithParam<int> {};

TEST_P(WheelHubTest, EightPressesChangeTheChosenWheelAndTheNutsFallAway) {
    const int index = GetParam();
    Visit v({OpeType::ChangeWheel}, "1009000", [index](CarData& car) {
        // Index chooses the wheel to change, and must lead to the hub root of the same index in
        // the car.
        car.AllOpeList[0]->Index = index;
        // A refitted hub comes back as its own model.
        auto hub = std::make_shared<PartData>();
        hub->Type = PartType::WheelHub;
        // Group and order return in the name of the fitted model: 6 and 2 give Refit_6_002, with
        // the order padded to three digits.
        hub->Group = 6;
        hub->Order = 2;
        car.CurPartDic.set("6", hub);
    });
    ASSERT_TRUE(WaitStep<ComOpeBaseChangeWheel>(v.app, 0));
    auto* tool = Current<ComOpeBaseChangeWheel>();
    GameCarHandler* car = tool->CurCarHandler.Get();
    EXPECT_EQ(tool->WheelRoot.Get(), car->WheelHubRoots()[static_cast<size_t>(index)]->Get()->transform());
    ASSERT_EQ(tool->NailModels.size(), 4u);
    engine::Ref<engine::Transform> first(tool->NailModels[0].Get());
    // The tool may be gone once the operation ends, so the wait looks at finished first, then at
    // this reference, and only then reads CurStep.
    engine::Ref<ComOpeBaseChangeWheel> alive(tool);
    int presses = 0;
    // Eight presses are expected; the limit of 12 keeps a wheel that never finishes from looping
    // forever.
    while (presses < 12) {
        // Presses are given only in steps 0 and 2. The other steps are waited out, so no press is
        // wasted and the count stays exact.
        ASSERT_TRUE(v.app.h().StepUntil(
            [&] { return v.finished || (alive && (alive->CurStep == 0 || alive->CurStep == 2)); }, 4.0))
            << presses;
        // Leaves before another hold, which would otherwise be counted as a ninth press.
        if (v.finished) break;
        tool_play::Hold(v.app, 0.55f);
        ++presses;
        if (presses == 1) {
            ASSERT_TRUE(first);
            // The first press must turn the nut into a physics body, which is what makes it sink
            // during the next 0.2 seconds.
            EXPECT_NE(first->GetComponent<engine::Rigidbody>(), nullptr);
            const float y = first->position().y;
            v.app.h().Advance(0.2);
            EXPECT_LT(first->position().y, y) << "a dropped nut falls";
        }
    }
    EXPECT_EQ(presses, 8);
    EXPECT_FALSE(first) << "the dropped nuts go with the old wheel";
    engine::Transform* hub = car->WheelHubRoots()[static_cast<size_t>(index)]->Get()->transform();
    // Exactly one child means that the old wheel is gone and the new one was not added twice.
    ASSERT_EQ(hub->childCount(), 1);
    // Searching backwards from position 0 tests for a prefix, so whatever follows in the name does
    // not matter.
    EXPECT_EQ(hub->GetChild(0)->gameObject()->name().rfind("Refit_6_002", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hubs, WheelHubTest, ::testing::Values(0, 3));

// ---- Templates ----

// Every operation type builds its own tool class; no template serves a placeholder.
TEST(PartToolsTest, EveryToolTemplateIsARealTool) {
    engine::testing::Harness h;
    OperationTemplates::Register();
    for (OpeType type : OperationTemplates::ToolTypes()) {
        auto prefab = engine::Resources::Load<engine::Template>(engine::Format(ComOpeBase::ToolPrefabPath, OpeTypeName(type)));
        ASSERT_TRUE(prefab) << OpeTypeName(type);
        engine::GameObject* go = engine::Instantiate(prefab, nullptr);
        ComOpeBase* tool = go->GetComponent<ComOpeBase>();
        ASSERT_NE(tool, nullptr) << OpeTypeName(type);
        // Applied to the object, typeid gives its real class, so a template carrying just the
        // plain base fails here although GetComponent found it.
        EXPECT_NE(typeid(*tool), typeid(ComOpeBase)) << OpeTypeName(type);
        engine::Destroy(go);
    }
}

}  // namespace
