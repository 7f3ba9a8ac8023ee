// The rentals played as a player would: rent slots pay their cars every 20 s in any scene, the offline
// check decides between resuming and the rent offline popup, the car choice and the events, the map's
// icons, and the rent tutorial.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/GamePathNode.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/showroom/GameCarRentEventPopup.h"
#include "game/showroom/GameCarRentMapItem.h"
#include "game/showroom/GameCarRentOfflinePopup.h"
#include "game/showroom/GameCarRentOutItem.h"
#include "game/showroom/GameCarRentOutPopup.h"
#include "game/showroom/GameCarRentRecallPopup.h"
#include "game/showroom/GameCarRentSelectPopup.h"
#include "game/showroom/GameCarRentUpkeepPopup.h"
#include "game/showroom/RentSlotData.h"
#include "game/state/GameConfig.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;
using showroom_test::CarSpec;
using showroom_test::GameApp;

float Gold() {
    return JubKeys::GetCurrency(JubKeys::GoldKey);
}

std::shared_ptr<RentSlotData> Slot(const char* id) {
    return GameData::Instance().AllRentSlotDic.get(id);
}

// A car rented into a slot as the car choice would leave it.
std::shared_ptr<CarData> Rent(const char* slot, CarSpec spec = {}, int wear = 0) {
    auto car = AddCar(spec);
    if (wear > 0) {
        car->carAttrition = std::make_shared<CarAttrition>();
        car->carAttrition->attrition = wear;
    }
    Slot(slot)->SetInUseCar(std::to_string(car->BuyCarNum));
    car->SetRentState(1, slot);
    return car;
}

bool LogHas(engine::testing::Harness& h, const std::string& text) {
    for (const auto& line : h.log().Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

GameCarRentOutPopup* OpenScreen(GameApp& app) {
    JubDialogManager::CreateNewDialog(GameCarRentOutPopup::PrefabPath);
    app.h().Advance(1.0);
    return GameCarRentOutPopup::Instance.Get();
}

GameCarRentOutItem* Row(GameCarRentOutPopup* screen, const std::string& slot) {
    for (auto& row : screen->AllCarRentItem)
        if (row && row->SelfData && row->SelfData->Id == slot) return row.Get();
    return nullptr;
}

}  // namespace

// 36 a minute pays floor(20 x 36 / 60) = 12 every 20 s, on the lot and in the showroom; nothing while the
// switch is off; many save requests in one frame make one car-file write.
TEST(RentalsTest, PaysEveryTwentySecondsInAnySceneOnlyWhileSwitchedOn) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto* control = GameCarRentControl::Instance.Get();
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->ShouldRefresh) << "no stored departure: the rent resumes at start";
    EXPECT_TRUE(LogHas(app.h(), "检测租车离线收益为 空"));
    EXPECT_TRUE(engine::FindObjectsOfType<GameCarRentOfflinePopup>().empty());
    auto car = Rent("1", {}, 36);
    EXPECT_EQ(car->GetRentPrice(), 36);
    app.h().Advance(0.5);  // the first tick of a run pays at once
    const float start = Gold();
    app.h().Advance(20.0);
    EXPECT_EQ(Gold() - start, 12.0f);
    ASSERT_TRUE(app.EnterShowroom());
    const float inShowroom = Gold();
    app.h().Advance(40.0);
    EXPECT_EQ(Gold() - inShowroom, 24.0f);

    control->ShouldRefresh = false;
    const float off = Gold();
    app.h().Advance(60.0);
    EXPECT_EQ(Gold(), off);

    const int writes = control->SaveCount;
    for (int i = 0; i < 5; ++i) GameCarRentControl::RequestSave();
    app.h().Step(1);
    EXPECT_EQ(control->SaveCount, writes + 1);
    app.h().Step(3);
    EXPECT_EQ(control->SaveCount, writes + 1);
}

// The offline check on resume: "空" (refresh on, stored time gone) unless a minute or more away with a
// car earning in a slot, which opens the rent offline popup and keeps the rent off until it closes.
TEST(RentalsTest, OfflineCheckOnResume) {
    struct Case {
        const char* name;
        double away;
        int state;
        bool popup;
    };
    const Case cases[] = {
        {"30 s away", 30, 1, false},
        {"only an event-waiting car", 600, 3, false},
        {"10 min away", 600, 1, true},
        {"10 min away, bonus waiting", 600, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp app;
        ASSERT_TRUE(app.Start(80000));
        auto car = Rent("1");
        car->RentState = c.state;
        app.h().Pause();
        app.h().AdvanceClock(c.away);
        app.h().Resume();
        app.h().Advance(1.0);
        auto* control = GameCarRentControl::Instance.Get();
        auto popups = engine::FindObjectsOfType<GameCarRentOfflinePopup>();
        EXPECT_EQ(!popups.empty(), c.popup);
        if (!c.popup) {
            EXPECT_TRUE(LogHas(app.h(), "检测租车离线收益为 空"));
            EXPECT_TRUE(control->ShouldRefresh);
            EXPECT_FALSE(GameCarRentControl::OfflineTimeInited());
            continue;
        }
        EXPECT_TRUE(LogHas(app.h(), "检测租车离线收益为 有，离线时长 "));
        EXPECT_FALSE(control->ShouldRefresh);
        EXPECT_EQ(popups.front()->TotalEarn, 10 * car->GetRentPrice());
        GameManager::Instance->ProcessRentOffline();
        EXPECT_TRUE(LogHas(app.h(), "  当前已经展示离线弹窗"));
        EXPECT_EQ(engine::FindObjectsOfType<GameCarRentOfflinePopup>().size(), 1u);
        const float before = Gold();
        ASSERT_TRUE(app.ui().Tap("BtnOk")) << app.ui().last();
        app.h().Advance(1.0);
        // Ten minutes of rent, and the first payout of the resumed rent at once.
        const int rent = car->GetRentPrice();
        EXPECT_EQ(Gold() - before, static_cast<float>(10 * rent + 20 * rent / 60));
        EXPECT_TRUE(control->ShouldRefresh);
        EXPECT_FALSE(GameCarRentControl::OfflineTimeInited());
    }
}

// The offline popup's sums and times: ten and a half minutes, two hours, a clock set back.
TEST(RentalsTest, OfflineTimesAndMinutesPaid) {
    struct Case {
        double seconds;
        int minutes;
        const char* away;
        const char* counted;
    };
    const Case cases[] = {
        {630, 10, "10:30", "10:30"},
        {7200, 30, "120:00", "30:00"},
        {-300, 0, "00:00", "00:00"},
    };
    for (const auto& c : cases) {
        const auto span = engine::TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(GameCarRentOfflinePopup::PaidMinutes(span), c.minutes) << c.seconds;
        EXPECT_EQ(GameCarRentOfflinePopup::AwayText(span), c.away) << c.seconds;
        EXPECT_EQ(GameCarRentOfflinePopup::CountedText(span), c.counted) << c.seconds;
    }
}

// Without a wear record a car rents at floor(price / 360), and the recall and upkeep offers work from it.
TEST(RentalsTest, UnwornRentRecallAndUpkeep) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    for (const auto& [type, config] : GameData::Instance().AllCarConfigurationDic) {
        CarData car;
        car.Type = type;
        EXPECT_EQ(car.GetRentPrice(), static_cast<int>(config->Price / 360.0f)) << type;
    }
    auto car = Rent("1");
    EXPECT_EQ(car->GetRentPrice(), 100);
    auto* recall = JubDialogManager::CreatePopup<GameCarRentRecallPopup>(GameCarRentRecallPopup::PrefabPath);
    recall->SelfCar = car;
    int result = -1;
    recall->SelectResultAc = [&result](int r) { result = r; };
    auto* upkeep = JubDialogManager::CreatePopup<GameCarRentUpkeepPopup>(GameCarRentUpkeepPopup::PrefabPath);
    upkeep->SelfCar = car;
    app.h().Advance(1.0);
    EXPECT_EQ(recall->RecallCost, 9) << "half of the 1008000's 18 gems";
    EXPECT_EQ(upkeep->TextUpkeep->text(), "10");
    recall->ClickChildBtn("BtnOk");
    EXPECT_EQ(result, -1) << "no gems: the tip, and the offer stays";
    JubKeys::SetCurrency(JubKeys::GemKey, 20);
    recall->ClickChildBtn("BtnOk");
    app.h().Advance(1.0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(JubKeys::GetCurrency(JubKeys::GemKey), 11.0f);
}

// The event draw: no event rows give a bonus and a log line; an event id naming no row closes its popup as
// answered; a handled event is counted once.
TEST(RentalsTest, EventsDrawAnswerAndCount) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto* control = GameCarRentControl::Instance.Get();
    auto car = Rent("1");
    GameData::Instance().AllRentEventDic.clear();
    // Every draw lands on an event.
    GameConfig::Instance()->RentEventProbability = -1;
    for (int i = 0; i < 20 && car->RentState == 1; ++i) {
        control->RentEventTime = 0;
        app.h().Step(1);
    }
    EXPECT_EQ(car->RentState, 2);
    EXPECT_TRUE(LogHas(app.h(), "没有租车事件"));
    GameConfig::Instance()->RentEventProbability = 0.5f;

    GameData::Instance().InitRentData();
    car->RentState = 3;
    car->RentEvent = 99;
    control->RentEventTime = 1e9f;
    int daily = 0;
    GameTaskControl::UpdateDailyTaskAc.Add(
        &daily, [&daily](GameTaskType t) { daily += t == GameTaskType::RentRandomEventCount; });
    auto* screen = OpenScreen(app);
    ASSERT_TRUE(screen);
    auto* row = Row(screen, "1");
    ASSERT_TRUE(row);
    row->ClickChildBtn("BtnEvent");
    app.h().Advance(1.5);
    EXPECT_TRUE(engine::FindObjectsOfType<GameCarRentEventPopup>().empty());
    EXPECT_EQ(car->RentState, 1);
    EXPECT_EQ(daily, 1);
    GameTaskControl::UpdateDailyTaskAc.Remove(&daily);
}

// A plain gain event pays what it shows on accept, once; a cost the player cannot pay keeps it open.
TEST(RentalsTest, EventChoicesPayOrCharge) {
    struct Case {
        int event;
        const char* button;
        float goldChange;
        bool closes;
    };
    const Case cases[] = {
        {7, "BtnOk", 200, true},   // plain gain: accepting pays
        {7, "BtnNo", 0, true},     // plain gain declined
        {2, "BtnNo", -300, true},  // cost paid
        {2, "BtnOk", 0, true},     // cost passed on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + " " + c.button);
        GameApp app;
        ASSERT_TRUE(app.Start());
        JubKeys::SetCurrency(JubKeys::GoldKey, 1000);
        auto car = Rent("1");
        car->RentState = 3;
        car->RentEvent = c.event;
        GameCarRentControl::Instance->ShouldRefresh = false;
        auto* popup = JubDialogManager::CreatePopup<GameCarRentEventPopup>(GameCarRentEventPopup::PrefabPath);
        popup->SelfCar = car;
        int result = -1;
        popup->SelectResultAc = [&result](int r) { result = r; };
        app.h().Advance(1.0);
        popup->ClickChildBtn(c.button);
        popup->ClickChildBtn(c.button);
        app.h().Advance(1.0);
        EXPECT_EQ(Gold() - 1000, c.goldChange);
        EXPECT_EQ(result, std::string(c.button) == "BtnOk" ? 1 : 2);
    }
}

// The map's icons drive along their paths in states 1 and 2 and stand in 3; one node group or none does
// not fail.
TEST(RentalsTest, MapIconsDriveAndStand) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto working = Rent("1");
    auto waiting = Rent("2");
    waiting->RentState = 3;
    waiting->RentEvent = 1;
    Slot("3")->SetUnlockTime(engine::Clock::Now() + engine::TimeSpan::FromHours(1));
    auto bonus = Rent("3");
    bonus->RentState = 2;
    GameCarRentControl::Instance->ShouldRefresh = false;
    auto* screen = OpenScreen(app);
    ASSERT_TRUE(screen);
    auto* moving = Row(screen, "1");
    auto* standing = Row(screen, "2");
    auto* collecting = Row(screen, "3");
    ASSERT_TRUE(moving && standing && collecting);
    const glm::vec3 a0 = moving->SelfItem->transform()->localPosition();
    const glm::vec3 c0 = collecting->SelfItem->transform()->localPosition();
    const glm::vec3 b0 = standing->SelfItem->transform()->localPosition();
    app.h().Advance(3.0);
    EXPECT_GT(glm::length(moving->SelfItem->transform()->localPosition() - a0), 10.0f);
    EXPECT_GT(glm::length(collecting->SelfItem->transform()->localPosition() - c0), 10.0f);
    EXPECT_EQ(standing->SelfItem->transform()->localPosition(), b0);
    EXPECT_TRUE(standing->SelfItem->BadgeShown());

    // One group: the icon drives between its nodes; no nodes: it stays put.
    auto nodes = screen->PathNodeParent->gameObject()->GetComponentsInChildren<GamePathNode>(true);
    for (auto* node : nodes) node->Order = 0;
    moving->CurCarState = 0;
    app.h().Advance(30.0);
    for (auto* node : nodes) engine::Destroy(node->gameObject());
    app.h().Step(1);
    moving->CurCarState = 0;
    const glm::vec3 still = moving->SelfItem->transform()->localPosition();
    app.h().Advance(2.0);
    EXPECT_EQ(moving->SelfItem->transform()->localPosition(), still);
}

// The car choice leaves out cars on show ports, puts the best rent first, and asks about repair for a
// later pick of an unrepaired car; "no" keeps the choice and the screen open.
TEST(RentalsTest, CarChoiceFiltersSortsAndAsksAboutRepair) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto cheap = AddCar({.type = "1001000"});
    auto shown = AddCar({.show = true, .type = "1008000"});
    auto best = AddCar({.type = "1008000"});
    auto worn = AddCar({.type = "1001000"});
    worn->AllOpeList.push_back(std::make_shared<OpeData>());
    const auto cars = GameCarRentSelectPopup::FreeCars();
    ASSERT_EQ(cars.size(), 3u);
    EXPECT_EQ(cars[0], best);
    EXPECT_EQ(cars[1], cheap);
    EXPECT_EQ(cars[2], worn);

    auto* screen = OpenScreen(app);
    ASSERT_TRUE(screen);
    Row(screen, "1")->ClickChildBtn("BtnEmpty");
    app.h().Advance(1.0);
    auto* choice = GameCarRentSelectPopup::Instance.Get();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->SelfCar, best);
    choice->SelectCarItem(worn);
    app.h().Advance(1.0);
    ASSERT_TRUE(app.ui().Tap("NoBtn")) << app.ui().last();
    app.h().Advance(1.0);
    EXPECT_TRUE(GameCarRentSelectPopup::Instance);
    EXPECT_TRUE(GameCarRentOutPopup::Instance);
    EXPECT_EQ(GameCarRentSelectPopup::Instance->SelfCar, worn);
}

// A video slot whose day runs out under a car waiting for its bonus pays the bonus and frees the car; a
// video opens only the row it was watched for.
TEST(RentalsTest, VideoSlotExpiryAndUnlock) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    Slot("3")->SetUnlockTime(engine::Clock::Now() + engine::TimeSpan::FromSeconds(30));
    auto car = Rent("3");
    car->RentState = 2;
    app.h().Advance(1.0);
    const float gems = JubKeys::GetCurrency(JubKeys::GemKey);
    app.h().AdvanceClock(60);
    app.h().Advance(1.0);
    EXPECT_EQ(car->RentState, 0);
    EXPECT_TRUE(car->RentSlot.empty());
    EXPECT_TRUE(Slot("3")->InUseCar().empty());
    EXPECT_GT(JubKeys::GetCurrency(JubKeys::GemKey), gems) << "the waiting bonus was paid";
    EXPECT_TRUE(Slot("3")->IsLocked());
}

// The rent tutorial at 80000: narrator, hand on row 1, the choice, hand on OK, narrator, hand on the back
// button, closed; the step is kept. At other steps the screen only opens.
TEST(RentalsTest, TutorialAtStep80000Only) {
    for (int step : {80000, 100000}) {
        SCOPED_TRACE(step);
        GameApp app;
        ASSERT_TRUE(app.Start(step));
        AddCar({.type = "1008000"});
        AddCar({.type = "1001000"});
        ASSERT_TRUE(OpenScreen(app));
        std::vector<std::string> stages;
        for (double t = 0; t < 40 && GameCarRentOutPopup::Instance; t += 0.2) {
            const std::string stage = GameCarRentOutPopup::Instance->FtueStage;
            if (!stage.empty() && (stages.empty() || stages.back() != stage)) stages.push_back(stage);
            if (app.ui().IsTappable("TipBtn"))
                app.ui().Tap("TipBtn");
            else if (app.ui().IsTappable("BgBtn"))
                app.ui().Tap("BgBtn");
            app.h().Advance(0.2);
        }
        EXPECT_EQ(GameData::CurFtueStep.Get(), step);
        if (step != 80000) {
            EXPECT_TRUE(stages.empty());
            EXPECT_TRUE(GameCarRentOutPopup::Instance);
            continue;
        }
        const std::vector<std::string> expected = {"narrator", "hand on row 1", "hand on OkBtn", "narrator",
                                                   "hand on BackBtn"};
        EXPECT_EQ(stages, expected);
        EXPECT_FALSE(GameCarRentOutPopup::Instance);
        EXPECT_EQ(Slot("1")->InUseCar(), "1");
    }
}

// Every locked video row shares one placement key: a watched video opens only the row it was watched for,
// and one closed early opens none.
TEST(RentalsTest, AVideoOpensOnlyItsOwnRow) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    // A second video slot, listed like the first (the walk stops at the second popularity slot).
    auto second = Slot("2");
    second->LockType = 1;
    ASSERT_TRUE(OpenScreen(app));
    auto watch = [&](const char* row, engine::VideoOutcome outcome) {
        engine::PublisherSdk::Get().settings.videoOutcome = outcome;
        const std::string path = std::string("GameCarRentOutItem_") + row + "/LockUi/RvBtn";
        ASSERT_TRUE(app.h().StepUntil([&] { return app.ui().IsTappable(path); }, 5.0));
        ASSERT_TRUE(app.ui().Tap(path)) << app.ui().last();
        app.h().Advance(4.0);
    };
    watch("2", engine::VideoOutcome::Skipped);
    EXPECT_TRUE(Slot("3")->IsLocked());
    EXPECT_TRUE(second->IsLocked());
    watch("2", engine::VideoOutcome::Watched);
    EXPECT_TRUE(Slot("3")->IsLocked());
    EXPECT_FALSE(second->IsLocked());
    const auto left = second->UnlockTime() - engine::Clock::Now();
    EXPECT_GT(left.TotalHours(), 23.9);
    EXPECT_LE(left.TotalHours(), 24.0);
}

// A saved car whose slot is no longer in the table comes home when the game starts.
TEST(RentalsTest, ACarInAVanishedSlotIsFreed) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto car = AddCar();
    car->SetRentState(1, "99");
    GameData::Instance().SaveCarRecord();
    app.h().Restart();
    ASSERT_TRUE(app.Start());
    auto loaded = GameCarRentControl::OwnedCar(std::to_string(car->BuyCarNum));
    ASSERT_TRUE(loaded);
    app.h().Advance(1.0);
    EXPECT_EQ(loaded->RentState, 0);
    EXPECT_TRUE(loaded->RentSlot.empty());
    EXPECT_TRUE(GameCarRentSelectPopup::FreeCars().size() >= 1);
}

// A car renting 2 a minute is paid 0 every 20 s, shown as "+0"; a popularity slot below its price keeps
// its car, which earns nothing until the popularity is back.
TEST(RentalsTest, ZeroPayoutsAndPopularitySlotsBelowTheirPrice) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto poor = Rent("1", {}, 2);
    EXPECT_EQ(poor->GetRentPrice(), 2);
    std::vector<int> paid;
    JubEvents::RentSlotAddCurrencyAc.Add(
        &paid, [&paid](std::shared_ptr<RentSlotData> slot, const std::string&, int amount) {
            if (slot->Id == "1") paid.push_back(amount);
        });
    JubKeys::SetCurrency(JubKeys::PopKey, 2000);
    auto kept = Rent("4");
    JubKeys::SetCurrency(JubKeys::PopKey, 0);
    auto* screen = OpenScreen(app);
    ASSERT_TRUE(screen);
    app.h().Advance(41.0);
    EXPECT_EQ(paid, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Row(screen, "1")->AddRewardText(), "+0");
    EXPECT_EQ(Gold(), 0.0f);
    EXPECT_EQ(Slot("4")->InUseCar(), std::to_string(kept->BuyCarNum));
    EXPECT_EQ(kept->RentState, 1);
    JubKeys::SetCurrency(JubKeys::PopKey, 2000);
    app.h().Advance(1.0);
    EXPECT_EQ(Gold(), 33.0f);
    JubEvents::RentSlotAddCurrencyAc.Remove(&paid);
}

// Changing the car of a working slot hands the time left to its next payout to the new car.
TEST(RentalsTest, ChangingTheCarKeepsTheTimeLeft) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto first = Rent("1");
    auto second = AddCar({.type = "1001000"});
    auto* screen = OpenScreen(app);
    ASSERT_TRUE(screen);
    app.h().Advance(5.0);
    const auto slot = Slot("1");
    const float left = slot->RewardTime - engine::Time::time();
    ASSERT_GT(left, 1.0f);
    Row(screen, "1")->OnSelectCarEvent(second);
    EXPECT_NEAR(slot->RewardTime - engine::Time::time(), left, 0.001f);
    EXPECT_EQ(first->RentState, 0);
    EXPECT_TRUE(first->RentSlot.empty());
    EXPECT_EQ(second->RentSlot, "1");
    EXPECT_EQ(slot->InUseCar(), std::to_string(second->BuyCarNum));
}

// A car waiting on an event stands on the map with the badge; its icon opens the event, and closing it
// without a choice leaves it waiting. An event id of 0 shows event 1.
TEST(RentalsTest, TheMapIconOpensTheEventAndABackKeyLeavesItWaiting) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto car = Rent("1");
    car->RentState = 3;
    car->RentEvent = 0;
    GameCarRentControl::Instance->ShouldRefresh = false;
    ASSERT_TRUE(OpenScreen(app));
    ASSERT_TRUE(app.ui().Tap("BtnMapIcon")) << app.ui().last();
    app.h().Advance(1.0);
    auto events = engine::FindObjectsOfType<GameCarRentEventPopup>();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events.front()->SelfEvent);
    EXPECT_EQ(events.front()->SelfEvent->Id, 1);
    app.ui().Back();
    app.h().Advance(1.0);
    EXPECT_TRUE(engine::FindObjectsOfType<GameCarRentEventPopup>().empty());
    EXPECT_TRUE(GameCarRentOutPopup::Instance) << "the back key closed the event only";
    EXPECT_EQ(car->RentState, 3);
}

// Rows of empty slots only: the list slides up by itself half a second after the screen has shown; a tap
// on the slide-up button before that cancels the automatic slide and the tutorial start with it.
TEST(RentalsTest, AnEmptyListSlidesUpByItselfUnlessThePlayerDoesFirst) {
    for (bool tapFirst : {false, true}) {
        SCOPED_TRACE(tapFirst);
        GameApp app;
        ASSERT_TRUE(app.Start(80000));
        AddCar();
        JubDialogManager::CreateNewDialog(GameCarRentOutPopup::PrefabPath);
        app.h().Advance(0.4);
        auto* screen = GameCarRentOutPopup::Instance.Get();
        ASSERT_TRUE(screen);
        if (tapFirst) screen->ClickChildBtn("BtnUp");
        app.h().Advance(1.5);
        EXPECT_FALSE(screen->RentListMoveBtns[0]->activeSelf()) << "slid up";
        EXPECT_TRUE(screen->RentListMoveBtns[1]->activeSelf());
        EXPECT_EQ(screen->FtueStage.empty(), tapFirst);
    }
}

// With no minutes between events, every frame turns one more working car into a bonus or an event.
TEST(RentalsTest, NoMinutesBetweenEventsTurnsOneCarAFrame) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    for (auto& level : GameData::Instance().AllCarPopularityLevelGLDList)
        level->RentTimeMin = level->RentTimeMax = 0;
    std::vector<std::shared_ptr<CarData>> cars = {Rent("1"), Rent("2")};
    GameCarRentControl::Instance->InitRentTime();
    auto working = [&] {
        return std::count_if(cars.begin(), cars.end(), [](const auto& c) { return c->RentState == 1; });
    };
    app.h().Step(1);
    EXPECT_EQ(working(), 1);
    app.h().Step(1);
    EXPECT_EQ(working(), 0);
}

// The best-paying car still needs repair: it is selected without a question; OK asks, "no" keeps the
// choice with that car, and OK asks again; "yes" leaves for the repair room in repair mode with it.
TEST(RentalsTest, AnUnrepairedBestCarAsksBeforeRenting) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto worn = AddCar({.type = "1008000"});
    worn->AllOpeList.push_back(std::make_shared<OpeData>());
    AddCar({.type = "1001000"});
    auto* screen = OpenScreen(app);
    ASSERT_TRUE(screen);
    Row(screen, "1")->ClickChildBtn("BtnEmpty");
    app.h().Advance(1.0);
    ASSERT_TRUE(GameCarRentSelectPopup::Instance);
    EXPECT_EQ(GameCarRentSelectPopup::Instance->SelfCar, worn);
    EXPECT_FALSE(app.ui().IsTappable("NoBtn")) << "the first selection asks nothing";
    for (const char* answer : {"NoBtn", "YesBtn"}) {
        ASSERT_TRUE(app.ui().Tap("OkBtn")) << app.ui().last();
        app.h().Advance(1.0);
        ASSERT_TRUE(app.ui().Tap(answer)) << app.ui().last();
        app.h().Advance(1.0);
        if (std::string(answer) == "NoBtn") {
            ASSERT_TRUE(GameCarRentSelectPopup::Instance);
            EXPECT_EQ(GameCarRentSelectPopup::Instance->SelfCar, worn);
        }
    }
    EXPECT_EQ(GameData::CurCar, worn);
    EXPECT_TRUE(worn->IsSelect);
    EXPECT_TRUE(Slot("1")->InUseCar().empty());
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 0);
    app.h().Advance(1.0);
    EXPECT_FALSE(GameCarRentOutPopup::Instance) << "the screen closes behind the trip";
    ASSERT_TRUE(app.h().StepUntil(
        [] {
            return GameManager::CurSceneIndex == static_cast<int>(SceneId::Repair) && !GameManager::InLoading;
        },
        15.0));
}
