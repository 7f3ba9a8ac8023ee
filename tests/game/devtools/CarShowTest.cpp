// The demo car show: entered from the lot, it holds the loading screen until both cars are set up, shows
// two cars of the first stage's type, and its back button returns to the lot.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Scenes.h"
#include "game/devtools/GameCarsShowManager.h"
#include "game/frame/SceneId.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"
#include "game/state/CurGLD.h"
#include "tests/game/devtools/DevtoolsTestSupport.h"

namespace devtools_test {
namespace {

class CarShow : public DevtoolsFlow {
protected:
    void SetUp() override { EnterLot(); }

    void Enter() {
        GameManager::EnterScene(SceneId::CarsShow);
        ASSERT_TRUE(h_.StepUntil(
            [] { return GameCarsShowManager::Instance && !GameCarsShowManager::Instance->Cars.empty(); },
            10.0));
    }
};

TEST_F(CarShow, TwoCarsOfTheFirstStageHoldTheLoadingScreenUntilBothAreSetUp) {
    Enter();
    GameCarsShowManager& show = *GameCarsShowManager::Instance;
    const std::string type = GameData::Instance().AllCurGLDOder.get(1)->CarTypeID;
    ASSERT_EQ(show.Cars.size(), 2u);
    std::set<int> grades;
    for (const auto& car : show.Cars) {
        EXPECT_EQ(car->Type, type);
        EXPECT_EQ(car->BuyPrice, GameCarsShowManager::DemoBuyPrice);
        EXPECT_TRUE(car->AllOpeList.empty());
        ASSERT_TRUE(car->CarStar);
        EXPECT_GE(car->CarStar->Star, 1);
        EXPECT_LE(car->CarStar->Star, 4);
    }
    // While the loading screen is up, a car still being set up keeps it up.
    while (GameManager::InLoading) {
        const bool allReady = show.Handlers.size() == 2 && show.Handlers[0] && show.Handlers[0]->Inited() &&
                              show.Handlers[1] && show.Handlers[1]->Inited();
        if (!allReady) {
            ASSERT_TRUE(GameManager::WaitSceneInit);
        }
        h_.Step(1);
        ASSERT_LT(h_.runtime().time().time, 60.0);
    }
    ASSERT_EQ(show.Handlers.size(), 2u);
    EXPECT_FLOAT_EQ(show.Handlers[0]->transform()->localPosition().z, -2.0f);
    EXPECT_FLOAT_EQ(show.Handlers[1]->transform()->localPosition().z, 2.0f);

    // The scene's debug button opens the cheat panel over it.
    ASSERT_TRUE(ui_.Tap("DemoDebugBtn")) << ui_.last();
    ASSERT_TRUE(WaitShown());
    Tap("OkBtn");
    ASSERT_TRUE(h_.StepUntil([this] { return Panel() == nullptr; }, 3.0));

    // Leaving: the back button goes to the lot and the scene goes with its cars.
    ASSERT_TRUE(ui_.Tap("BackBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 15.0));
    EXPECT_EQ(GameCarsShowManager::Instance.Get(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<GameCarHandler>().empty());
}

TEST_F(CarShow, ADemoCarTakesRefitPartsFromTheTableAndSkipsMissingOnes) {
    const std::string type = GameData::Instance().AllCurGLDOder.get(1)->CarTypeID;
    for (int round = 0; round < 20; ++round) {
        auto car = GameCarsShowManager::MakeDemoCar(type);
        for (const auto& [group, part] : car->CurPartDic) {
            ASSERT_TRUE(part);
            EXPECT_EQ(group, std::to_string(part->Group));
        }
        // Each fitted part is the factory part of its group or one drawn from the ranges.
        for (const auto& [group, part] : car->CurPartDic) {
            const int id = std::stoi(part->Id);
            bool drawn = false;
            for (const auto& range : GameCarsShowManager::PartRanges)
                drawn = drawn || (id >= range.first && id < range.end);
            const auto factory = car->DefaultPartDic.get(group);
            EXPECT_TRUE(drawn || (factory && factory->Id == part->Id)) << part->Id;
        }
    }
}

TEST_F(CarShow, BackDuringTheLoadIsIgnored) {
    GameManager::EnterScene(SceneId::CarsShow);
    ASSERT_TRUE(h_.StepUntil([] { return GameCarsShowManager::Instance.Get() != nullptr; }, 10.0));
    ASSERT_TRUE(GameManager::InLoading);
    GameCarsShowManager::Instance->ClickChildBtn("BackBtn");
    ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 30.0));
    h_.Advance(1.0);
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsShow));
    EXPECT_NE(GameCarsShowManager::Instance.Get(), nullptr);
}

TEST(CarShowAlone, StartedWithoutTheMainControllerRestartsFromStartUp) {
    engine::testing::Harness h({}, [](engine::Runtime& rt) {
        GameScenes::RegisterAll();
        rt.scenes().LoadScene(static_cast<int>(SceneId::CarsShow));
    });
    h.Step(3);
    EXPECT_EQ(GameCarsShowManager::Instance.Get(), nullptr);
    ASSERT_TRUE(h.StepUntil([] { return engine::FindObjectOfType<GameManager>() != nullptr; }, 20.0));
}

}  // namespace
}  // namespace devtools_test
