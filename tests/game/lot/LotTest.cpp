// The lot scene itself: what its entry resumes, the automatic popup queue, the level-up check, the
// ports' first build and countdown texts, and the camera under the player's fingers.

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GameBdTag.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/SceneId.h"
#include "game/showroom/CarRefitPort.h"
#include "game/showroom/ComCarPortBubbles.h"
#include "game/showroom/GameCarsPortManager.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/OpeData.h"
#include "tests/game/lot/LotTestSupport.h"

using namespace lot_test;

namespace {

// Plays the lot scene through the LotFlow harness: a test boots the game with a chosen step, gold
// and popularity, taps its way onto the lot, then changes stored state or sends touches and reads
// back ports, popups, texts and camera. Game state lives in singletons and statics such as
// GameData, JubKeys and GameCarsSellManager, so a test sets it directly without going through the
// UI. EnterLot has to come before Lot(), Port() or PortTag(), since Lot() dereferences the scene's
// Instance. Tests about stored data save it, call Restart and enter again.
constexpr const char* kCar = "1001000";

// Searching backwards from position 0 can match just at the start of the key, which makes this a
// prefix test. Keys keep the order of sending and their duplicates, so comparing the whole list
// also catches an event sent twice.
std::vector<std::string> EventsStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : JubAnalysisManager::Sent())
        if (e.key.rfind(prefix, 0) == 0) out.push_back(e.key);
    return out;
}

std::string CarFile() {
    return engine::Resources::DataPath() + "/carrecf.rec";
}

// The screen point of a UI element's centre.
glm::vec2 RectScreenPoint(engine::Component* c) {
    // Interface elements are projected with the dialog manager's UI camera. Objects standing on
    // the lot go through m_camera instead, as in TapPort; the wrong camera would put the tap
    // somewhere else.
    auto* cam = JubDialogManager::Instance->UiCamera.Get();
    const glm::vec3 p = cam->WorldToScreenPoint(c->transform()->position());
    return {p.x, p.y};
}

}  // namespace

// ---- Entry --------------------------------------------------------------------------------------------------

// A car left mid-repair (a quit, a kill) is the player's: the lot's entry and the next start take the
// player back to the repair room with it, and nothing of it is deleted.
TEST_F(LotFlow, ACarLeftMidRepairIsKeptAndItsRepairResumes) {
    EnterLot();
    // The two cars differ in the one entry put into this car's AllOpeList, which stands for repair
    // work still open. The second car is there to show that a finished one survives as well.
    auto unfinished = OwnCar(kCar);
    auto ope = std::make_shared<OpeData>();
    ope->Type = OpeType::Bubble;
    unfinished->AllOpeList.push_back(ope);
    auto repaired = OwnCar(kCar);
    // The open entry was added after OwnCar had already passed the car to BuyCar, so the record is
    // saved again for the restart to find it.
    GameData::Instance().SaveCarRecord();
    const std::string icon = GameCarScreenImage::CarScreenImage(*unfinished);
    ASSERT_TRUE(engine::Files::WriteAtomic(icon, std::string("png")));
    // Cars are compared by BuyCarNum because the test's pointers date from before the restart.
    // OwnCar hands out the highest number in use plus one, so the two cars cannot be confused.
    auto inRepairRoomWith = [&](const std::shared_ptr<CarData>& car) {
        EXPECT_TRUE(h_.StepUntil([] {
            return GameManager::CurSceneIndex == static_cast<int>(SceneId::Repair) && !GameManager::InLoading;
        }, 15.0));
        ASSERT_TRUE(GameData::CurCar);
        EXPECT_EQ(GameData::CurCar->BuyCarNum, car->BuyCarNum);
        const auto& cars = GameData::Instance().SaveData->AllCarDic;
        EXPECT_TRUE(cars.contains(std::to_string(car->BuyCarNum)));
        EXPECT_TRUE(cars.contains(std::to_string(repaired->BuyCarNum)));
        EXPECT_TRUE(engine::Files::Exists(icon));
    };

    // Entering the lot keeps the car, its record and its icon; the lot stays the lot.
    GameManager::EnterScene(SceneId::CarsSell);
    EXPECT_TRUE(h_.StepUntil([] { return GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell) && !GameManager::InLoading; }, 15.0));
    // Two more seconds on the lot give a late jump to the repair room time to show itself before
    // the scene is checked again.
    h_.Advance(2.0);
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsSell));
    EXPECT_TRUE(GameData::Instance().SaveData->AllCarDic.contains(std::to_string(unfinished->BuyCarNum)));
    EXPECT_TRUE(engine::Files::Exists(icon));

    // The next start resumes its repair.
    h_.Restart();
    // The start is written out here because EnterLot would wait for the lot's manager, while this
    // start ends in the repair room.
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
    ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
    inRepairRoomWith(unfinished);
}

TEST_F(LotFlow, EnteringTheLotWithEveryCarRepairedWritesNothing) {
    EnterLot();
    OwnCar(kCar);
    GameData::Instance().SaveCarRecord();
    // A write still waiting in the background could land after the marker below and wipe it out,
    // so the disk writer has to be idle first.
    engine::DiskWriter::Get().WaitIdle();
    // The extra newline is a marker. If the entry saved the car record again, the file would be
    // replaced and would no longer end with it.
    ASSERT_TRUE(engine::Files::WriteAtomic(CarFile(), *engine::Files::ReadText(CarFile()) + "\n"));
    h_.Restart();
    EnterLot();
    EXPECT_EQ(engine::Files::ReadText(CarFile())->back(), '\n') << "an entry with nothing to resume writes nothing";
}

TEST(LotAlone, TheLotLoadedWithoutTheMainControllerReloadsTheStartUp) {
    // A harness of its own is needed, since LotFlow starts through GameScenes::Boot. Here the
    // scenes are merely registered and the lot is loaded directly, so nothing has set up the main
    // controller before it.
    engine::testing::Harness h({}, [](engine::Runtime& rt) {
        GameScenes::RegisterAll();
        rt.scenes().LoadScene(static_cast<int>(SceneId::CarsSell));
    });
    h.Step(3);
    EXPECT_FALSE(GameCarsSellManager::Instance);
    auto* init = h.runtime().scenes().GetSceneByBuildIndex(static_cast<int>(SceneId::Init));
    EXPECT_TRUE(init && init->isLoaded());
}

class OfflineLot : public LotFlow {
protected:
    OfflineLot() : LotFlow(Player{.step = 90001, .gold = 0, .popularity = 0, .before = {}}) {}
};

// The two absences, 299 and 301 seconds, lie on either side of the 300-second limit. The time has
// to be reset after the short one, or short absences would add up: 299 + 301 would count as 600.
TEST_F(OfflineLot, AwayJustUnderFiveMinutesOpensNothingAndResetsTheTime) {
    EnterLot();
    h_.Away(4 * 60 + 59);
    h_.Step(2);
    EXPECT_FALSE(PopupOpen("GameOfflinePopup"));
    EXPECT_LT((engine::Clock::Now() - GameData::Instance().OfflineTime()).TotalSeconds(), 1.0);
    h_.Away(5 * 60 + 1);
    EXPECT_TRUE(WaitPopup("GameOfflinePopup"));
}

TEST_F(LotFlow, TheShowroomBubbleCollectsEveryShowPortsEarnings) {
    EnterLot();
    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    // Fatal on purpose: the lines below dereference the first and second port.
    ASSERT_GE(ports.size(), 2u);
    ports.begin()->second->SetEarningsPrice(70);
    std::next(ports.begin())->second->SetEarningsPrice(30);
    EXPECT_FALSE(Lot().portStateUI->gameObject()->activeSelf()) << "hidden on entry";
    // The bubble is hidden on entry, so it is switched on by hand once the earnings are set; its
    // text is then the sum, 70 + 30 = 100.
    Lot().SetRefitUI(true);
    EXPECT_EQ(Lot().portStateUI->PriceTxt->text(), "100");
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // Hiding the bubble is what pays out. Gold is read just before it, so the check measures the
    // gain of 100 and does not depend on the starting cash.
    Lot().portStateUI->Hide();
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), gold + 100);
    for (const auto& [i, port] : ports) EXPECT_EQ(port->EarningsPrice(), 0.0f);
    EXPECT_FALSE(Lot().portStateUI->gameObject()->activeSelf());
}

// ---- The popup queue -----------------------------------------------------------------------------------------

TEST_F(LotFlow, TheQueueOpensByOrderOneAtATimeAndDropsWhatCannotOpen) {
    EnterLot();
    h_.Advance(1);
    // Popups opened by the entry itself would hold up the queue, so they are closed first, newest
    // first, with half a second for each to go.
    while (JubDialogManager::hasPopup()) {
        JubDialogManager::Instance->existPopupList.back()->ClosePopup();
        h_.Advance(0.5);
    }
    // The entry with the lowest order is queued first and still has to open last, which shows that
    // the order value outranks the time of queueing. Of the four entries one is dropped and one
    // opens in the first frame, leaving two.
    GameCarsSellManager::AddPop(std::make_shared<JubPopQue>("_Popup/GameOfflinePopup", -1));
    GameCarsSellManager::AddPop(std::make_shared<JubPopQue>("_Popup/NoSuchPopup", 100));
    GameCarsSellManager::AddPop(std::make_shared<JubPopQue>(GameCarsSellManager::LevelUpgradePopupPath, 100));
    GameCarsSellManager::AddPop(std::make_shared<JubPopQue>("_Popup/GameSellCarListPopup", 100));
    h_.Step(1);
    // The missing one went, and the first of order 100 opened in the same frame.
    EXPECT_TRUE(PopupOpen("GameCurLevelUpgradePopup"));
    EXPECT_EQ(GameCarsSellManager::m_PopQue.size(), 2u);
    // PopupOpen is true as soon as the popup is listed. WaitPopup also waits for handleBackEvent,
    // so the popup has finished showing before it is closed.
    ASSERT_TRUE(WaitPopup("GameCurLevelUpgradePopup"));
    JubDialogManager::Instance->existPopupList.back()->ClosePopup();
    ASSERT_TRUE(WaitPopup("GameSellCarListPopup")) << "equal orders open in the order queued";
    JubDialogManager::Instance->existPopupList.back()->ClosePopup();
    EXPECT_TRUE(WaitPopup("GameOfflinePopup")) << "the lowest order comes last";
}

// ---- The level-up check ------------------------------------------------------------------------------------

TEST_F(LotFlow, RisingFromLevelOneToThreeQueuesOnePopupAndOnlyTheStoryOfLevelThree) {
    EnterLot();
    // Whatever the entry queued is removed, so that the size checked below counts level-up popups
    // alone.
    GameCarsSellManager::m_PopQue.clear();
    JubKeys::SetCurrency(JubKeys::PopKey, 1060);  // the threshold of level 3
    GameCarsSellManager::CurGamePopup();
    // The second call finds the level already raised to 3 and must add nothing. Level 2, passed
    // over on the way, gets neither an event nor a story of its own.
    GameCarsSellManager::CurGamePopup();
    EXPECT_EQ(GameCarsSellManager::m_PopQue.size(), 1u);
    EXPECT_EQ(GameCarsSellManager::CurLevel(), 3);
    EXPECT_EQ(EventsStartingWith("Levelup_"), std::vector<std::string>{"Levelup_3"});
    EXPECT_EQ(GameManager::NeedAddMessages(), std::vector<std::string>{"S_Crash_4S"});

    // The level never goes down, and a fall in popularity queues nothing.
    JubKeys::SetCurrency(JubKeys::PopKey, 0);
    GameCarsSellManager::CurGamePopup();
    EXPECT_EQ(GameCarsSellManager::CurLevel(), 3);
}

TEST_F(LotFlow, TheLevelIsTheLastRowReachedAndTheBadgeShowsItsProgress) {
    EnterLot();
    struct Case {
        float popularity;
        int level;
    };
    const auto& rows = GameData::Instance().AllCarPopularityLevelGLDList;
    const float last = static_cast<float>(rows.back()->CarPopularity);
    // Each threshold is tried one below and exactly on it: 459 is still level 1 and 460 is level
    // 2, so a row counts as reached at equality. The last case goes a million past the final row
    // and must stay on it.
    const Case cases[] = {{459, 1}, {460, 2}, {1059, 2}, {1060, 3}, {last + 1e6f, rows.back()->Level}};
    for (const auto& c : cases) {
        JubKeys::SetCurrency(JubKeys::PopKey, c.popularity);
        EXPECT_EQ(GameCurPopularityLevel::CarPopularityLevel(), c.level) << c.popularity;
    }
    auto* badge = engine::FindObjectOfType<GameCurPopularityLevel>();
    ASSERT_NE(badge, nullptr);
    // Popularity still holds the value of the last case in the loop, so the badge is now beyond
    // the final row.
    badge->UpdateLevelTxt();
    EXPECT_EQ(ui_.TextOf("ProgressText"), engine::Format("{0}/{0}", rows.back()->Delta)) << "capped at the last row";
    // 500 lies between the thresholds 460 and 1060: 500 - 460 = 40 points gained out of 1060 - 460
    // = 600.
    JubKeys::SetCurrency(JubKeys::PopKey, 500);
    badge->UpdateLevelTxt();
    EXPECT_EQ(ui_.TextOf("LevelTxt"), "2");
    EXPECT_EQ(ui_.TextOf("ProgressText"), "40/600");
}

TEST_F(LotFlow, ClosingTheLevelUpPopupRefreshesThePortsStillLocked) {
    EnterLot();
    std::vector<int> refreshed;
    // The address of the local vector serves as the listener's key. The lambda refers to that
    // vector, so the listener has to be removed under the same key before the vector goes out of
    // scope.
    GameCarsSellManager::UpdateSellCarPortAc.Add(&refreshed, [&refreshed](int i) { refreshed.push_back(i); });
    JubKeys::SetCurrency(JubKeys::PopKey, 460);
    GameCarsSellManager::CurGamePopup();
    ASSERT_TRUE(WaitPopup("GameCurLevelUpgradePopup", 5));
    h_.Advance(1.5);  // the number rolls up from the old level
    EXPECT_EQ(ui_.TextOf("LevelTxt"), "2");
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    // Ports 0 and 1 are open from the first build, which leaves 2 to 5 as the locked ones to
    // refresh.
    EXPECT_EQ(refreshed, (std::vector<int>{2, 3, 4, 5}));
    GameCarsSellManager::UpdateSellCarPortAc.Remove(&refreshed);
}

// ---- Ports ------------------------------------------------------------------------------------------------------

TEST_F(LotFlow, TheFirstBuildOpensTheFirstTwoPortsAndGivesEveryPortASlot) {
    EnterLot();
    // 0 is an open port without a car, -1 a locked one. Locked ports still own a slot in
    // AllSellCarDic, keyed by the port number as text.
    const int expected[] = {0, 0, -1, -1, -1, -1};
    for (int i = 0; i < GameCarsSellManager::PortCount; ++i) EXPECT_EQ(Port(i).State(), expected[i]) << i;
    const auto keys = GameData::Instance().SaveData->AllSellCarDic.keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(LotFlow, ACarParkedEarlierStandsOnItsPortAtOnceAndKeepsItsTime) {
    EnterLot();
    auto car = OwnCar(kCar);
    // Parking moves the car: it leaves the owned cars and goes into the slot of port 0, so it is
    // not held in both places.
    GameData::Instance().SaveData->AllCarDic.erase(std::to_string(car->BuyCarNum));
    GameCarsSellManager::SetSellCarDate("0", car);
    Port(0).SetState(CarSellPort::OnSale);
    // The time goes through its text form once, because it is stored as text. Without this,
    // fractions lost in storing could break the exact comparison after the restart.
    const engine::DateTime at = engine::DateTime::Parse(engine::Clock::Now().AddSeconds(61).ToString(), {});
    Port(0).SetTimer(at);
    h_.Restart();
    EnterLot();
    h_.Advance(0.5);
    EXPECT_TRUE(PortTag(0).StateUIShown) << "no drive-in";
    EXPECT_EQ(Port(0).Timer(), at) << "the time is not restarted";
    // Loading has brought the 61 seconds below one minute. How far below depends on the load, so
    // the seconds are left out of the comparison.
    EXPECT_EQ(PortTag(0).TimerText.substr(0, 6), "00:00:");
}

TEST_F(FirstTutorialSale, TheCountdownShowsTheHoursOfTheDayOnlyAndTheLongTimeIsKept) {
    EnterLot();
    auto car = OwnCar(kCar);
    GameData::Instance().SaveData->AllCarDic.erase(std::to_string(car->BuyCarNum));
    GameCarsSellManager::SetSellCarDate("0", car);
    Port(0).SetState(CarSellPort::OnSale);
    // 25 h 3 min 0.5 s, less the time spent loading and waiting, must fall between 25:02:50 and
    // 25:03:00. The whole day is dropped from the display, giving 01:02:5x; the last digit is not
    // compared.
    const engine::DateTime at = engine::Clock::Now().AddHours(25).AddMinutes(3).AddSeconds(0.5);
    Port(0).SetTimer(at);
    h_.Restart();
    EnterLot();
    h_.Advance(3);
    EXPECT_TRUE(PortTag(0).StateUIShown);
    EXPECT_EQ(PortTag(0).TimerText.substr(0, 7), "01:02:5") << "25 h 3 min less the load shows 01 hours";
}

TEST_F(LotFlow, AnUnreadableSaleTimeSellsAtOnce) {
    EnterLot();
    auto car = OwnCar(kCar);
    GameData::Instance().SaveData->AllCarDic.erase(std::to_string(car->BuyCarNum));
    GameCarsSellManager::SetSellCarDate("1", car);
    Port(1).SetState(CarSellPort::OnSale);
    // SetTimer takes a DateTime, so the broken text is written straight into the stored value of
    // port 1. A time that cannot be read counts as run out, and the log names the key concerned.
    engine::Prefs::SetString("CarSellTimer_1", "not a date");
    h_.Step(2);
    EXPECT_EQ(Port(1).State(), CarSellPort::Sold);
    EXPECT_TRUE(h_.log().Contains("CarSellTimer_1"));
}

TEST_F(LotFlow, ALockedPortBelowItsLevelShowsTheLevelToastAndOpensNothing) {
    EnterLot();
    TapPort(2);
    EXPECT_FALSE(PopupOpen("GameSellCarPortLockPopup"));
    auto tips = engine::FindObjectsOfType<JubTipMessage>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->TipText->text(), "该车位2级解锁");

    // 460 is the threshold of level 2, which this port asks for. The port itself is still locked,
    // but the same tap now gets past the level check and offers the unlocking.
    JubKeys::SetCurrency(JubKeys::PopKey, 460);
    TapPort(2);
    EXPECT_TRUE(WaitPopup("GameSellCarPortLockPopup"));
}

TEST_F(LotFlow, UnlockingWithExactlyTheGoldLeavesNone) {
    EnterLot();
    JubKeys::SetCurrency(JubKeys::PopKey, 460);
    // Gold equal to the price is the boundary: it must be enough, and paying must end at exactly
    // zero. The popularity set above is needed too, or the tap would show the level toast.
    JubKeys::SetCurrency(JubKeys::GoldKey, static_cast<float>(Port(2).UnlockMoney()));
    TapPort(2);
    ASSERT_TRUE(WaitPopup("GameSellCarPortLockPopup"));
    ASSERT_TRUE(ui_.Tap("MoneyUnLockBtn")) << ui_.last();
    EXPECT_EQ(Port(2).State(), CarSellPort::Empty);
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 0.0f);
}

// ---- Camera -------------------------------------------------------------------------------------------------------

TEST_F(LotFlow, APressWithoutDragIsATapAndADragIsNot) {
    EnterLot();
    auto* market = engine::FindObjectOfType<GameBdTag>();
    for (auto* b : engine::FindObjectsOfType<GameBdTag>())
        if (b->buildType == BuildType::CarMarket) market = b;
    const glm::vec3 s = Lot().m_camera->WorldToScreenPoint(market->transform()->position());
    ui_.Drag({s.x, s.y}, {s.x + 40, s.y}, 0.3f);
    h_.Step(2);
    EXPECT_FALSE(GameManager::InLoading) << "a drag moves the camera, it enters nothing";
    // Eight seconds cover the five quiet ones and the glide home, so the camera rests again. The
    // market's screen point is then worked out anew.
    h_.Advance(8);
    const glm::vec3 t = Lot().m_camera->WorldToScreenPoint(market->transform()->position());
    ui_.TapAt({t.x, t.y});
    h_.Step(2);
    EXPECT_TRUE(GameManager::InLoading) << "a tap on the market enters the buy scene";
}

TEST_F(LotFlow, APortsBubbleTakesTheTapForItsPortAndShowsItsState) {
    EnterLot();
    auto* bubble = PortTag(0).SelfUIState.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->SelfState, CarSellPort::Empty);
    EXPECT_EQ(PortTag(2).SelfUIState->LockLevelTxt->text(), "2级解锁");
    // This tap goes to the bubble in the interface, not to the 3D port as TapPort does; both have
    // to reach the same port.
    ui_.TapAt(RectScreenPoint(bubble));
    EXPECT_TRUE(WaitPopup("GameSellCarListPopup"));
}

TEST_F(LotFlow, APinchMayOvershootTheLimitsAndEasesBackAfterRelease) {
    EnterLot();
    auto& cam = *Lot().m_camera;
    // Fingers moving apart zoom in, which makes the orthographic size smaller. The size is read
    // right after the gesture, before the easing back to the limit has begun.
    ui_.Pinch({384, 683}, 100, 600, 0.3f);
    EXPECT_FLOAT_EQ(cam.orthographicSize, Lot().CamPinchLimit.x - 2) << "held at the smallest size less two";
    h_.Advance(0.5);
    EXPECT_NEAR(cam.orthographicSize, Lot().CamPinchLimit.x, 0.01f);
    ui_.Pinch({384, 683}, 700, 20, 0.5f);
    EXPECT_FLOAT_EQ(cam.orthographicSize, Lot().CamPinchLimit.y + 4);
    h_.Advance(0.5);
    EXPECT_NEAR(cam.orthographicSize, Lot().CamPinchLimit.y, 0.01f);
}

TEST_F(LotFlow, AfterFiveQuietSecondsTheCameraGlidesHomeInFourFifthsOfASecond) {
    EnterLot();
    auto& lot = Lot();
    engine::Transform* t = lot.m_camera->transform();
    const glm::vec3 home = lot.CarmrePos;
    ui_.Drag({384, 683}, {200, 500}, 0.3f);
    // If the drag had not moved the camera, finding it at home later would prove nothing.
    ASSERT_NE(t->position(), home);
    h_.Advance(4.9);
    EXPECT_NE(t->position(), home);
    // 4.9 s is still inside the quiet time; 0.2 s more passes the five seconds and 0.8 s covers
    // the glide. The position is compared exactly, so the glide must end on home itself and not
    // merely near it.
    h_.Advance(0.2 + 0.8);
    EXPECT_EQ(t->position(), home);
    EXPECT_FLOAT_EQ(lot.m_camera->orthographicSize, lot.CamPinchLimit.z);
}
