// The lot's part of the tutorial as one chain: a new player from the first start, with the steps the other
// scenes write (buy scene, repair, chat) written for them, restarting the app between the parts. Each start
// opens the scene of the stored step, each lot branch writes the next step, and the publisher's guide
// events arrive in step order across the runs.

#include <set>
#include <string>
#include <vector>

#include "game/frame/SceneId.h"
#include "game/messages/ComDialogPopup.h"
#include "tests/game/lot/LotTutorialSupport.h"

namespace {

using namespace lot_test;

constexpr const char* kCar = "1001000";

class LotChain : public LotTutorial {
protected:
    LotChain() : LotTutorial(Player{.step = 0, .gold = 0, .popularity = 0, .before = {}}) {}

    // Kills the app and starts it again on the same data folder at a stored step.
    void RestartAt(int step) {
        player_.step = step;
        h_.Restart();
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 15.0));
        h_.Step(2);
    }

    void PlayOpening() {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(FtuePaperPopup::BgBtn); }, 5.0));
        ASSERT_TRUE(ui_.Tap(FtuePaperPopup::BgBtn)) << ui_.last();
        Acknowledge();
        Acknowledge();
        TapHand(GameDialogPopup::HandBtn);
        for (int line = 0; line < 4; ++line) Acknowledge();
        TapHand(GameDialogPopup::HandBtn);
    }
    void PlaySale() {
        Acknowledge();
        TapHand(GameDialogPopup::HandBtn);
        TapHand(GameFtueHandPopup::TipBtn);
    }
    void PlaySellNow() {
        Acknowledge();
        TapHand(GameDialogPopup::HandBtn);
        TapHand(GameFtueHandPopup::TipBtn);
        Acknowledge();
    }
    // Up to the customer's chat, which pays its reward once its order is done.
    void PlayMessage(bool explained) {
        Acknowledge();
        TapHand(GameDialogPopup::HandBtn);
        if (explained) {
            Acknowledge();
            Acknowledge();
            TapHand(GameDialogPopup::HandBtn);
        } else {
            TapHand(GameFtueHandPopup::TipBtn);
        }
        ASSERT_TRUE(h_.StepUntil([] { return ComDialogPopup::Instance && ComDialogPopup::Instance->DialogOpen(); }, 5.0));
    }
    bool StepIs(int step) {
        return h_.StepUntil([step] { return GameData::CurFtueStep.Get() == step; }, 10.0);
    }
};

TEST_F(LotChain, EachStartOpensTheStepsSceneAndEachLotBranchWritesTheNextStep) {
    EnterLot();
    PlayOpening();
    ASSERT_TRUE(StepIs(10000));
    ASSERT_TRUE(InScene(SceneId::BuyScene));

    RestartAt(10000);
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::BuyScene)) << "the first purchase is played again";

    // The buy scene and the first repair's evaluation: a repaired car and 30000.
    OwnCar(kCar);
    RestartAt(30000);
    ASSERT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsSell));
    PlaySale();
    ASSERT_TRUE(StepIs(30001));
    PlaySellNow();
    ASSERT_TRUE(StepIs(30002));
    PlayMessage(true);

    // Killed in the chat: the message branch plays again.
    RestartAt(30002);
    ASSERT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsSell));
    PlayMessage(true);

    // The chat's reward wrote 40000.
    RestartAt(40000);
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    TapHand(GameFtueHandPopup::TipBtn);
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(StepIs(50000));
    ASSERT_TRUE(InScene(SceneId::BuyScene));

    // The second purchase and repair: 70000.
    OwnCar(kCar);
    RestartAt(70000);
    PlaySale();
    ASSERT_TRUE(StepIs(70001));
    PlayMessage(false);

    // The task tutorial, the third purchase and its repair: 88000.
    RestartAt(88000);
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(StepIs(89000));
    ASSERT_TRUE(InScene(SceneId::CarsPort));

    // The lot's guides; the other scenes' own come between them.
    const std::set<int> lot = {0, 1, 2, 30000, 30001, 30002, 40000, 70000, 70001, 88000};
    std::vector<int> logged;
    for (int id : LoggedGuideIds(h_.dataDir()))
        if (lot.contains(id)) logged.push_back(id);
    EXPECT_EQ(logged, (std::vector<int>{0, 1, 2, 30000, 30001, 30002, 30002, 40000, 70000, 70001, 88000}));
}

// A kill anywhere in the chain restarts in the scene of the stored step.
TEST_F(LotChain, ARestartOpensTheSceneOfTheStoredStep) {
    EnterLot();
    // The tutorial's five-star car of the third purchase, which its repair and the refit work on.
    GameData::FtueCar_86000.Set(std::to_string(OwnCar(kCar, 5)->BuyCarNum));
    const struct {
        int step;
        SceneId scene;
    } cases[] = {{0, SceneId::CarsSell},      {10000, SceneId::BuyScene}, {20000, SceneId::Repair},
                 {30000, SceneId::CarsSell},  {30001, SceneId::CarsSell}, {30002, SceneId::CarsSell},
                 {40000, SceneId::CarsSell},  {50000, SceneId::BuyScene}, {60000, SceneId::Repair},
                 {70000, SceneId::CarsSell},  {70001, SceneId::CarsSell}, {80000, SceneId::CarsSell},
                 {86000, SceneId::BuyScene},  {87000, SceneId::Repair},   {88000, SceneId::CarsSell},
                 {89000, SceneId::CarsPort},  {89100, SceneId::CarsPort}, {100000, SceneId::CarsSell}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        RestartAt(c.step);
        EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(c.scene));
    }
}

}  // namespace
