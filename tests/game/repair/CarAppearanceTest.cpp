// What the car model builds from the record besides its damage: suspension, hood, engine bay, wheels,
// refit groups, colour and decals.

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/repair/GameDecalOffset.h"
#include "game/state/GameConfig.h"
#include "tests/game/repair/CarTestSupport.h"

namespace {

using car_test::CarApp;
using car_test::Ope;

// The tests spawn a car from a record, let the app build it and then compare mounts, transforms
// and texture bytes with what the record asks for. The record's CurPartDic maps a group number to
// a part and is read by the car handler, so a test changes the record first and then calls
// SetOutlookByData with that group. Colour changes go through InitCarColor, which also stamps the
// decals again. This helper returns a copy of a shipped part, so a test can alter it without
// touching the shared table.
std::shared_ptr<PartData> Part(const std::string& id) {
    return std::make_shared<PartData>(*GameData::Instance().PartDataAllDic.get(id));
}

TEST(CarAppearanceTest, UnsetSuspensionIsFilledFromTheTemplate) {
    CarApp app;
    auto fresh = CarApp::MakeCar("1002000", {});  // body height range (-0.04, 0.08), pivot at 0
    GameCarHandler* h = app.SpawnBuilt("1002000", {});
    // The built car is given an untouched record, so the filling can be seen from the unset marker
    // onward.
    h->SelfData = fresh;
    EXPECT_EQ(fresh->BodyHeight, CarData::UnsetSuspension);
    h->SetCarSuspension(true, true, true);
    // The pivot at 0 lies 0.04 above the bottom of a range 0.12 long: 0.04 / 0.12 * 1000 is 333.3,
    // stored as 333.
    EXPECT_EQ(fresh->BodyHeight, 333);
    EXPECT_EQ(fresh->DefaultBodyHeight, 333);
    EXPECT_EQ(fresh->WheelWide, 500);
    EXPECT_EQ(fresh->DefaultWheelWide, 500);
    EXPECT_EQ(fresh->WheelEulr, 500);
    // The whole number loses a little: -0.04 + 0.333 * 0.12 gives -0.00004 instead of 0.
    EXPECT_NEAR(h->CarBodyRoot->localPosition().y, -0.00004f, 1e-4f);
    EXPECT_NEAR(h->CreateRoot_WheelHub_2->transform()->localPosition().x, 0.0f, 1e-6f);

    // Values already set are kept and applied; outside 0..1000 they extrapolate.
    auto tuned = CarApp::MakeCar("1002000", {});
    // Height 1000 is the top of the range, 0.08. Width 0 is the lower end, -0.1. Angle 1500 lies
    // half a range past the top and is not cut back to 1000.
    tuned->BodyHeight = 1000;
    tuned->WheelWide = 0;
    tuned->WheelEulr = 1500;
    h->SelfData = tuned;
    h->SetCarSuspension(true, true, true);
    EXPECT_EQ(tuned->BodyHeight, 1000);
    // The default is filled in only together with an unset value, so a record with its own height
    // keeps the marker here.
    EXPECT_EQ(tuned->DefaultBodyHeight, CarData::UnsetSuspension);
    EXPECT_NEAR(h->CarBodyRoot->localPosition().y, 0.08f, 1e-6f);
    EXPECT_NEAR(h->CreateRoot_WheelTyre_4->transform()->localPosition().x, -0.1f, 1e-6f);
    EXPECT_NEAR(h->CreateRoot_WheelHub_1->transform()->localEulerAngles().z, 20.0f, 1e-3f);
}

TEST(CarAppearanceTest, HoodOpensByEngineLayoutAndSoundsOnlyWhenClosingAnOpenHood) {
    CarApp app;
    for (const char* type : {"1001000", "1022000"}) {
        SCOPED_TRACE(type);
        GameCarHandler* h = app.SpawnBuilt(type, {});
        h->InitEngine();
        // Euler angles are read back between 0 and 360, so 305 is a turn of -55: this hood opens
        // the other way from the one at 60.
        const float open = std::string(type) == "1022000" ? 60.0f : 305.0f;
        JubSoundManager::RegisterClips();
        // Counts the closing sounds since the last clear and checks the volume of each on the way.
        auto closeSounds = [] {
            int n = 0;
            for (const auto& p : engine::AudioSystem::Get().played())
                if (p.clip == GameCarHandler::CloseHoodSound) {
                    EXPECT_FLOAT_EQ(p.volume, 0.5f);
                    ++n;
                }
            return n;
        };
        engine::AudioSystem::Get().ClearPlayed();
        int opened = 0;
        // The engine model has to appear as soon as opening starts, while the callback waits for
        // the end of the move.
        h->SetCoverOpen(true, [&] { ++opened; });
        EXPECT_TRUE(h->EngineRootModel->activeSelf());
        app.harness().Advance(GameConfig::Instance()->HoodOpenTime + 0.1);
        EXPECT_EQ(opened, 1);
        EXPECT_NEAR(h->ModHood->transform()->localEulerAngles().x, open, 0.01f);
        EXPECT_EQ(closeSounds(), 0);
        h->SetCoverOpen(false, nullptr);
        app.harness().Advance(GameConfig::Instance()->HoodOpenTime + 0.1);
        // Checked after the closing time has passed, when the hood covers the engine bay again.
        EXPECT_FALSE(h->EngineRootModel->activeSelf());
        EXPECT_EQ(closeSounds(), 1);
        // The hood is already shut, so this call must add no second sound and the count stays at
        // 1.
        h->SetCoverOpen(false, nullptr);
        app.harness().Step();
        EXPECT_EQ(closeSounds(), 1);
        app.Remove(h);
    }
}

TEST(CarAppearanceTest, EngineBayOnlyForFuelCarsWithTheBatteryOfTheRecord) {
    CarApp app;
    // Even a battery job in the record creates no engine bay on this type.
    GameCarHandler* electric = app.SpawnBuilt("1003000", {{OpeType::AddElectricity}});
    electric->InitEngine();
    EXPECT_FALSE(electric->EngineRootModel);
    EXPECT_FALSE(electric->EngineHandler);
    app.Remove(electric);

    // A battery job in the record means a flat battery, shown by shifting the gauge texture by
    // -0.36. The car with only an oil job shows the unshifted gauge.
    for (bool flat : {true, false}) {
        GameCarHandler* h = app.SpawnBuilt("1001000", flat ? std::vector<Ope>{{OpeType::AddElectricity, true}}
                                                           : std::vector<Ope>{{OpeType::AddOil}});
        h->InitEngine();
        ASSERT_TRUE(h->EngineHandler);
        ASSERT_TRUE(h->CreateRoot_Engine);
        // The test puts no engine part into the record, so the standard model is mounted.
        EXPECT_EQ(h->CreateRoot_Engine->transform()->GetChild(0)->name(), "Refit_7_001");
        auto* gauge = h->EngineHandler->ElectricProgress->GetComponent<engine::Renderer>();
        EXPECT_EQ(gauge->sharedMaterial()->mainTextureOffset(),
                  flat ? glm::vec2(-0.36f, 0) : glm::vec2(0.0f));
        // A second call must reuse the engine that is there, not add another.
        h->InitEngine();
        EXPECT_EQ(h->gameObject()->GetComponentsInChildren<GameOpeEngineHandler>(true).size(), 1u);
        app.Remove(h);
    }
}

TEST(CarAppearanceTest, WornWheelOnlyWhereTheWheelChangeSays) {
    CarApp app;
    // The four hubs count from 0, so -1 and 4 lie outside on either side and must leave all four
    // wheels unworn.
    for (int index : {-1, 0, 2, 3, 4}) {
        GameCarHandler* h = app.SpawnBuilt("1010000", {{OpeType::ChangeWheel, false, index}});
        const auto hubs = h->WheelHubRoots();
        for (int i = 0; i < 4; ++i) {
            engine::Transform* model = (*hubs[static_cast<size_t>(i)])->transform()->GetChild(0);
            // Comparing the two conditions checks both directions at once: the worn model on the
            // named hub and on no other.
            EXPECT_EQ(model->name() == "Refit_6_000", i == index) << index << " hub " << i + 1;
            EXPECT_FALSE(model->GetChild(1)->gameObject()->activeSelf());
        }
        app.Remove(h);
    }
}

// A refit group rebuilds its own mount only; the other mounts keep the very models they had.
TEST(CarAppearanceTest, APartChangeRebuildsOnlyItsGroup) {
    CarApp app;
    auto car = CarApp::MakeCar("1020000", {});
    for (const char* id : {"10002", "20003", "40005", "110004"})
        car->CurPartDic.set(std::to_string(Part(id)->Group), Part(id));
    GameCarHandler* h = app.Spawn(car);
    h->InitEngine();
    app.Build(h);
    auto firstChild = [](const engine::Ref<engine::GameObject>& root) {
        return root->transform()->childCount() ? root->transform()->GetChild(0)->gameObject() : nullptr;
    };
    struct Case {
        const char* group;
        const char* newPart;
        // A pointer to member lets one loop read a different mount of the same handler for each
        // row.
        engine::Ref<engine::GameObject> GameCarHandler::*mount;
        const char* model;
    };
    const Case cases[] = {
        {"1", "10007", &GameCarHandler::CreateRoot_Cover, "Refit_10007"},
        {"2", "20001", &GameCarHandler::CreateRoot_Empennage, "Refit_20001"},
        {"4", "40002", &GameCarHandler::CreateRoot_Decal, "Refit_40002"},
        {"6", "60015", &GameCarHandler::CreateRoot_WheelHub_2, "Refit_6_015"},
        {"7", "70012", &GameCarHandler::CreateRoot_Engine, "Refit_7_012"},
        {"11", "110008", &GameCarHandler::CreateRoot_Bumper, "Refit_110008"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // Keeps the model object on each mount before the change. Comparing pointers, not names,
        // also catches a mount rebuilt with an identical model.
        std::map<std::string, engine::GameObject*> before;
        for (const Case& other : cases) before[other.group] = firstChild(h->*other.mount);
        // The record has to change first, because the rebuild reads the group's part from it.
        // Changes add up over the loop, so later cases also guard the models swapped in earlier.
        car->CurPartDic.set(c.group, Part(c.newPart));
        h->SetOutlookByData(c.group);
        EXPECT_EQ(firstChild(h->*c.mount)->name(), c.model);
        for (const Case& other : cases)
            if (other.group != c.group) {
                EXPECT_EQ(firstChild(h->*other.mount), before[other.group]) << other.group;
            }
        app.harness().Step();
    }
    // Suspension and groups without a model change nothing; a removed part empties its mount.
    const auto cover = firstChild(h->CreateRoot_Cover);
    h->SetOutlookByData("5");
    h->SetOutlookByData("8");
    EXPECT_EQ(firstChild(h->CreateRoot_Cover), cover);
    car->CurPartDic.erase("1");
    h->SetOutlookByData("1");
    EXPECT_EQ(h->CreateRoot_Cover->transform()->childCount(), 0);
}

TEST(CarAppearanceTest, AMissingPartModelLeavesItsMountEmpty) {
    CarApp app;
    auto car = CarApp::MakeCar("1001000", {});
    // Only the copy's Id is changed. It stays under group 1, so the build looks for a cover model
    // that does not exist.
    auto odd = Part("10001");
    odd->Id = "19999";
    car->CurPartDic.set("1", odd);
    engine::LogCapture log;
    GameCarHandler* h = app.Spawn(car);
    EXPECT_EQ(app.Build(h), 3);
    // The message names the path that was tried, made from the car type and the part id.
    EXPECT_TRUE(log.Contains("模型预设不存在！_Refit/1001000/Refit_19999"));
    EXPECT_EQ(h->CreateRoot_Cover->transform()->childCount(), 0);
}

TEST(CarAppearanceTest, CoversOpenWithTheHoodButOnTheOneFixedType) {
    CarApp app;
    for (const char* type : {"1022000", "1024000"}) {
        GameCarHandler* h = app.SpawnBuilt(type, {});
        const bool fixed = std::string(type) == "1022000";
        // On the fixed type the cover hangs from the body and stays still when the hood moves; on
        // the other it is a child of the hood and turns with it.
        EXPECT_EQ(h->CreateRoot_Cover->transform()->parent(),
                  fixed ? h->CarBodyRoot.Get() : h->ModHood->transform());
        app.Remove(h);
    }
}

// Colours start from the uncoloured base each time, so repainting never multiplies colours together, and
// an installed decal is stamped again over the new colour.
TEST(CarAppearanceTest, ColourRepaintsFromTheBaseAndRestampsDecals) {
    CarApp app;
    auto car = CarApp::MakeCar("1001000", {});
    car->CurPartDic.set("4", Part("40002"));
    GameCarHandler* h = app.Spawn(car);
    app.Build(h);
    // A reference to the live texture, so each later comparison sees the latest repaint.
    auto& body = *h->DecalPH_Body->MainP3dTex->current();
    const auto base = h->BodyBaseTex;
    ASSERT_TRUE(base);

    auto red = Part("30005");
    h->InitCarColor(red);
    // This must be a real copy, because the next repaint overwrites the live texture. Red, another
    // colour and red again then have to give the same bytes.
    const auto once = std::make_shared<engine::Texture2D>(body);
    h->InitCarColor(Part("30004"));
    h->InitCarColor(red);
    EXPECT_EQ(h->BodyBaseTex, base);
    EXPECT_EQ(body.raw(), once->raw());
    // The decal shows: the body differs from the plain coloured base where the stripes are.
    EXPECT_GT(car_test::CountDiffering(body, *h->BodyBaseTex_Create), 30);

    // A matt colour takes the matt metal texture, a glossy one the plain.
    auto* renderer = h->DecalPH_Body->TargetRender.Get();
    h->InitCarColor(Part("30009"));
    EXPECT_EQ(renderer->sharedMaterials()[0]->GetTexture("_MetallicGlossMap")->name, "CarTex_1001000_1");
    h->InitCarColor(red);
    EXPECT_EQ(renderer->sharedMaterials()[0]->GetTexture("_MetallicGlossMap")->name, "CarTex_1001000");
    h->SetOutlookByData("4");
    // With the part gone from the record, rebuilding the group must leave the plain coloured base
    // without a trace of the stripes.
    car->CurPartDic.erase("4");
    h->SetOutlookByData("4");
    EXPECT_EQ(body.raw(), h->BodyBaseTex_Create->raw());
}

TEST(CarAppearanceTest, SmallTexturesForListsAndIcons) {
    CarApp app;
    GameCarHandler* h = app.Spawn(CarApp::MakeCar("1005000", {{OpeType::Water}}), true, 128);
    app.Build(h);
    // The size of 128 given at spawning has to reach all three painted parts, not just the body.
    for (const auto* d : {&h->DecalPH_Body, &h->DecalPH_Hood, &h->DecalPH_Bumper}) {
        EXPECT_EQ((*d)->MainP3dTex->current()->width(), 128);
        EXPECT_EQ((*d)->MainP3dTex->current()->height(), 128);
    }
    EXPECT_TRUE(h->UseSmallTex());
}

TEST(CarAppearanceTest, DecalOffsetsTurnEveryDecalButTheTopOnesAndDoNotAccumulate) {
    CarApp app;
    auto car = CarApp::MakeCar("1030000", {});  // decal corrections (0.06, 0.02, 0), 3 degrees, +0.02
    car->CurPartDic.set("4", Part("40003"));
    GameCarHandler* h = app.Spawn(car);
    app.Build(h);
    auto* offset = h->CreateRoot_Decal->GetComponentInChildren<GameDecalOffset>();
    ASSERT_NE(offset, nullptr);
    auto painters = h->CreateRoot_Decal->GetComponentsInChildren<engine::DecalPainter>();
    ASSERT_EQ(painters.size(), 3u);
    struct Seen {
        glm::vec3 pos;
        float angle, radius;
    };
    // Copies the values out of the painters, so a later repaint cannot alter the first snapshot.
    auto snapshot = [&] {
        std::vector<Seen> out;
        for (auto* p : painters) out.push_back({p->transform()->localPosition(), p->angle, p->radius});
        return out;
    };
    const auto first = snapshot();
    // The correction of 3 degrees is applied with opposite signs to the first two decals and not
    // at all to the top one.
    EXPECT_FLOAT_EQ(first[0].angle, 3.0f);
    EXPECT_FLOAT_EQ(first[1].angle, -3.0f);
    EXPECT_FLOAT_EQ(first[2].angle, 0.0f);  // "Decal_Top_Hood"
    // Each repaint applies the corrections again. If they were added to the current values, the
    // first angle would go from 3 to 6 and then 9.
    h->InitCarColor(nullptr);
    h->InitCarColor(nullptr);
    const auto again = snapshot();
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].pos, first[i].pos);
        EXPECT_EQ(again[i].angle, first[i].angle);
        EXPECT_EQ(again[i].radius, first[i].radius);
    }
}

}  // namespace

namespace {

// Without decal mode the colour goes to the paint material of body, hood and bumper, and decals onto
// the damage layer.
TEST(CarAppearanceTest, WithoutDecalModeTheColourIsTheMaterials) {
    CarApp app;
    auto car = CarApp::MakeCar("1001000", {{OpeType::Scratch, false, 1, {0}}});
    car->CurPartDic.set("3", Part("30005"));
    car->CurPartDic.set("4", Part("40002"));
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load<engine::Template>("_Car/Car_1001000"));
    auto* h = go->GetComponent<GameCarHandler>();
    // The mode has to be chosen before InitCar, so the car is instantiated by hand here instead of
    // through Spawn.
    h->UseDecalOnMat0 = false;
    h->InitCar(car, false, 64);
    app.Build(h);
    EXPECT_FALSE(h->DecalPH_Body);
    engine::Color red;
    ASSERT_TRUE(engine::Color::TryParseHtmlString("#D7263D", red));
    // With no decal painter on the body, the colour must be found on the material of all three
    // parts.
    for (const auto* p : {&h->PaintHandlerBody, &h->PaintHandlerHood, &h->PaintHandlerBumper})
        EXPECT_EQ((*p)->TargetRender->sharedMaterial()->color(), red);
    // Decals go onto the body's layer (only when asked: preparation stamps them in decal mode alone), and
    // cleaning paints the clean layer back.
    auto& layer = *h->PaintHandlerBody->MainP3dTex->current();
    // The layer starts identical to the body's first metal texture, so the differences counted
    // after InitDecals come from the decals.
    EXPECT_EQ(layer.raw(), h->BodyWithMetalTexs[0]->raw());
    h->InitDecals(nullptr);
    EXPECT_GT(car_test::CountDiffering(layer, *h->BodyWithMetalTexs[0]), 30);
    h->CleanDecals();
    EXPECT_EQ(layer.raw(), h->PaintLayerMat->GetTexture("_MainTex")->raw());
}

}  // namespace
