// The all-cars popup played as a player: tabs, the pull-up and the filter, the empty-tab tips, the count
// with the barn upgrade and what closing keeps.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/DiskWriter.h"
#include "engine/ui/Canvas.h"
#include "engine/storage/Files.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/progression/GameDailyReWardPopup.h"
#include "game/showroom/GameAllCarsGroup.h"
#include "game/showroom/GameAllCarsItem.h"
#include "game/showroom/GameAllCarsPopup.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/GameCarBarnUpgradePopup.h"
#include "game/state/OpeData.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;
using showroom_test::CarSpec;
using showroom_test::GameApp;

// On the lot with its own popups out of the way: the login calendar it opens also lifts the top bar.
bool StartOnLot(GameApp& app) {
    if (!app.Start()) return false;
    // Gives the login calendar time to open, so that the search below finds it.
    app.h().Advance(1.0);
    if (auto* daily = engine::FindObjectOfType<GameDailyReWardPopup>()) daily->ClosePopup();
    app.h().Advance(0.5);
    // A day without a calendar passes as well; what matters is that none is left to cover the list
    // or hold the top bar up.
    return !engine::FindObjectOfType<GameDailyReWardPopup>();
}

GameAllCarsPopup* OpenAllCars(GameApp& app) {
    auto* popup = JubDialogManager::CreatePopup<GameAllCarsPopup>(GameAllCarsPopup::PrefabPath);
    // Lets the opening animation finish, so positions and taps refer to the resting layout.
    app.h().Advance(0.5);
    return popup;
}

// Reopened in a run where the player left it in tab `state` (1 needs preparation, 2 refittable).
GameAllCarsPopup* OpenInTab(GameApp& app, int state) {
    // ShowState is static and read as the popup opens, so it has to be set before the popup is
    // created.
    GameAllCarsPopup::ShowState = state;
    return OpenAllCars(app);
}

// A car with one repair operation still to do.
std::shared_ptr<CarData> AddWornCar(CarSpec spec = {}) {
    auto car = AddCar(spec);
    auto ope = std::make_shared<OpeData>();
    ope->Type = OpeType::Bubble;
    // The pending operation is what puts the car in the repair group; a car straight from AddCar
    // is listed under refit.
    car->AllOpeList.push_back(ope);
    return car;
}

// Built from the purchase number, which lets a test tap the item of one particular car.
std::string ItemName(const CarData& car) { return "GameAllCarsItem_" + std::to_string(car.BuyCarNum); }

// A world position, to be compared with the world positions of ScrollTopTrans and
// ScrollBottomTrans.
float ScrollY(GameAllCarsPopup& p) { return p.ScrollView()->transform()->position().y; }

// The items the player sees, by name.
std::vector<std::string> ShownItems(GameAllCarsPopup& p) {
    std::vector<std::string> names;
    // Goes by group and then by item, so the names come in list order. Checking the whole
    // hierarchy also leaves out items whose folded grid or hidden group is switched off above
    // them.
    for (const auto& group : p.AllCarGroups)
        for (const auto& item : group->AllCarItems)
            if (item->gameObject()->activeInHierarchy()) names.push_back(item->gameObject()->name());
    return names;
}

TEST(AllCarsPopup, FirstOpeningShowsTheFullListThatOnlyATabOrTheUpButtonMoves) {
    GameApp app;
    ASSERT_TRUE(StartOnLot(app));
    auto ready = AddCar();
    auto worn = AddWornCar();
    auto* p = OpenAllCars(app);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GameAllCarsPopup::ShowState, 0);
    // The full list is state 0 both here and after a pull-up; OnTop tells the two apart.
    EXPECT_FALSE(p->OnTop);
    ASSERT_NE(p->Group(GameAllCarsPopup::NeedRepairTag), nullptr);
    EXPECT_EQ(p->Group(GameAllCarsPopup::NeedRepairTag)->gameObject()->name(), "GameAllCarsGroup_repair");
    EXPECT_EQ(p->Group(GameAllCarsPopup::NeedRefitTag)->gameObject()->name(), "GameAllCarsGroup_refit");
    // The worn car was bought second but is listed first, because the repair group stands above
    // the refit group.
    EXPECT_EQ(ShownItems(*p), (std::vector<std::string>{ItemName(*worn), ItemName(*ready)}));
    EXPECT_TRUE(p->FilterUiRoot->activeSelf());
    EXPECT_FALSE(p->RepairTagBtn->activeSelf());
    // A group's title folds its grid and opens it again.
    ASSERT_TRUE(app.ui().Tap("GameAllCarsGroup_refit/TitleUiRoot/SelectBtn")) << app.ui().last();
    EXPECT_EQ(ShownItems(*p), std::vector<std::string>{ItemName(*worn)});
    app.h().Advance(0.5);
    ASSERT_TRUE(app.ui().Tap("GameAllCarsGroup_refit/TitleUiRoot/SelectBtn")) << app.ui().last();
    EXPECT_EQ(ShownItems(*p).size(), 2u);
    // The item of the current car takes the current car's background when the items are told to look.
    GameData::CurCar = ready;
    // Items do not watch CurCar themselves; they compare themselves with it when this event is
    // raised.
    GameAllCarsPopup::CarItemSelectAc.Raise();
    auto* readyItem = p->Group(GameAllCarsPopup::NeedRefitTag)->AllCarItems[0].Get();
    EXPECT_TRUE(readyItem->IsSelect);
    EXPECT_EQ(readyItem->ImageBg->sprite(), readyItem->ImageSprites[0]);
    // Cleared again because a current car also changes how the popup behaves, as the empty tab
    // tips show.
    GameData::CurCar = nullptr;

    // Kept to show that neither the close button nor the back key moves the list.
    const float y = ScrollY(*p);
    ASSERT_TRUE(app.ui().Tap("BtnClose")) << app.ui().last();
    app.h().Advance(0.5);
    app.ui().Back();
    app.h().Advance(0.5);
    EXPECT_EQ(GameAllCarsPopup::Instance.Get(), p) << "the back key is taken, and closes nothing";
    EXPECT_EQ(GameAllCarsPopup::ShowState, 0);
    EXPECT_FLOAT_EQ(ScrollY(*p), y);

    // Tapping a car in the full list opens the tab it belongs to, here the repair tab, state 1.
    ASSERT_TRUE(app.ui().Tap(ItemName(*worn) + "/ShowCarMsg")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_EQ(GameAllCarsPopup::ShowState, 1);
    EXPECT_EQ(ShownItems(*p), std::vector<std::string>{ItemName(*worn)});
    EXPECT_FALSE(p->FilterUiRoot->activeSelf());
    EXPECT_FALSE(p->Group(GameAllCarsPopup::NeedRepairTag)->TitleUiRoot->activeSelf()) << "a tab shows no title";
    EXPECT_FALSE(p->ProcessBackKeyEvent()) << "in a tab the back key passes on";
    ASSERT_TRUE(app.ui().Tap("BtnToRefit")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_EQ(ShownItems(*p), std::vector<std::string>{ItemName(*ready)});
}

// One situation on the lot and what its empty tab must show. The tip is 0 for none, 1 for the
// market button, 2 for the refit tab and 3 for the repair tab.
struct TipCase {
    const char* name;
    int step;
    bool readyCar, wornCar, current;
    const char* tab;
    int tip;
    bool notice;
};

TEST(AllCarsPopup, AnEmptyTabShowsItsNoticeAndPointsTheWayToACar) {
    const TipCase cases[] = {
        {"no car at all", 100000, false, false, false, "BtnToRepair", 1, true},
        {"no car, in the tutorial", 70000, false, false, false, "BtnToRepair", 0, true},
        {"nothing to repair", 100000, true, false, false, "BtnToRepair", 2, true},
        {"nothing to refit", 100000, false, true, false, "BtnToRefit", 3, true},
        {"nothing to repair, a current car", 100000, true, false, true, "BtnToRepair", 0, true},
        {"a car in the tab", 100000, false, true, false, "BtnToRepair", 0, false},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A game per row, because the rows differ in which cars are owned and in static state such
        // as the tutorial step.
        GameApp app;
        ASSERT_TRUE(StartOnLot(app));
        GameData::CurFtueStep.Set(c.step);
        std::shared_ptr<CarData> car;
        if (c.readyCar) car = AddCar();
        if (c.wornCar) car = AddWornCar();
        // The row with a current car owns one ready car, so that is the car made current.
        if (c.current) GameData::CurCar = car;
        // Opens in the other tab, so the tap below is a real switch and not a tap on the tab
        // already shown.
        auto* p = OpenInTab(app, std::string(c.tab) == "BtnToRepair" ? 2 : 1);
        ASSERT_TRUE(app.ui().Tap(c.tab)) << app.ui().last();
        app.h().Advance(1.0);
        EXPECT_EQ(p->EmptyTipType, c.tip);
        EXPECT_EQ(p->TopEmptyTipBtn->alpha() > 0.0f, c.notice) << "the notice";
        // Visibility and touch go together: a faded notice must not keep blocking the cars under
        // it.
        EXPECT_EQ(p->TopEmptyTipBtn->blocksRaycasts, c.notice);
        // The notice can stand without the hand, as in the tutorial or with a current car.
        EXPECT_EQ(p->HandTip->activeSelf(), c.tip != 0);
        const glm::vec3 hand = p->HandTip->transform()->position();
        if (c.tip == 1) {
            EXPECT_NEAR(p->RoleUi->localPosition().x, GameAllCarsPopup::RoleShowX, 0.01f);
            EXPECT_NEAR(p->DialogUiRoot->localScale().x, 1.0f, 0.01f);
            EXPECT_EQ(p->DialogText->text(), GameLocalization::Get(GameAllCarsPopup::NoCarTipKey));
            // The hand rests 60 to the right of the market button's origin, measured in the
            // button's own space and then turned into a world position.
            const glm::vec3 want = GameManager::Instance->Btn_CarMarket->transform()->TransformPoint({60, 0, 0});
            EXPECT_NEAR(glm::distance(hand, want), 0.0f, 0.01f);
        } else {
            EXPECT_NEAR(p->RoleUi->localPosition().x, GameAllCarsPopup::RoleHideX, 0.01f);
        }
        if (c.tip == 2 || c.tip == 3) {
            // Nothing to repair points at the second tab image and nothing to refit at the first,
            // 30 below its origin in either case.
            const glm::vec3 want = p->TabImages[c.tip == 2 ? 1 : 0]->transform()->TransformPoint({0, -30, 0});
            EXPECT_NEAR(glm::distance(hand, want), 0.0f, 0.01f);
        }
        EXPECT_FALSE(p->InAnim());
    }
}

// The main UI's top bar as a layer of the group the list lifts while it is up.
engine::Canvas* TopBar() {
    auto* go = engine::GameObject::Create("TopBarLayer");
    auto* canvas = go->AddComponent<engine::Canvas>();
    // A resting order that differs from the lifted 90, so both the rise and the return can be
    // seen.
    canvas->sortingOrder = 5;
    auto* layer = go->AddComponent<JubUiLayer>();
    layer->GroupId = JubKeys::UiLayer_TopCenter;
    // Entered in the static group table under the id just set, which is where lifting the group
    // finds this canvas.
    JubUiLayer::UiLayerGroupDic[layer->GroupId].emplace_back(layer);
    return canvas;
}

// A finger that presses on a car of the tab, moves through `path` (offsets from the press) and lifts at
// `release`.
void DragFinger(GameApp& app, glm::vec2 from, const std::vector<glm::vec2>& path, glm::vec2 release) {
    engine::Input::Press(0, from);
    // The press gets a frame of its own, so the first move is seen as movement of a finger already
    // down.
    app.h().Step();
    for (const glm::vec2& d : path) {
        // Offsets count from the press and not from the previous point: 60 followed by 41 is a
        // movement of 19 down.
        engine::Input::Move(0, from + d);
        app.h().Step(3);
    }
    // Where the release differs from the last point it adds a final movement, as in the first row,
    // from -40 to -35.
    engine::Input::Release(0, from + release);
    app.h().Step();
}

// A finger path and whether it must pull the tab up. Positive y is upward.
struct DragCase {
    const char* name;
    std::vector<glm::vec2> path;
    glm::vec2 release;
    bool up;
};

TEST(AllCarsPopup, ADragThatEndsUpwardOrHigherThanTenPullsTheTabUp) {
    const DragCase cases[] = {
        {"last movement upward, ending below", {{0, -20}, {0, -40}}, {0, -35}, true},
        // The drag starts at the first move past the threshold, 30 above the press.
        {"ending 11 above, last movement down", {{0, 30}, {0, 60}, {0, 41}}, {0, 41}, true},
        {"ending 10 above, last movement down", {{0, 30}, {0, 60}, {0, 40}}, {0, 40}, false},
        {"ending below", {{0, -30}, {0, -60}}, {0, -60}, false},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp app;
        ASSERT_TRUE(StartOnLot(app));
        auto car = AddCar();
        engine::Ref<engine::Canvas> bar(TopBar());
        // The ready car belongs to the refit tab, so state 2 has an item to press on.
        auto* p = OpenInTab(app, 2);
        ASSERT_TRUE(p->ScrollOpeCtrl) << "the tab's own touch surface";
        DragFinger(app, app.ui().CenterOf(ItemName(*car)), c.path, c.release);
        app.h().Advance(0.5);
        EXPECT_EQ(p->OnTop, c.up);
        EXPECT_EQ(GameAllCarsPopup::ShowState, c.up ? 0 : 2);
        // A drag that falls short leaves the tab as it was, so the checks below apply to a pull-up
        // alone.
        if (!c.up) continue;
        // The tab that was left is remembered here, so moving down can return to it.
        EXPECT_EQ(GameAllCarsPopup::RecordState, 2);
        EXPECT_FALSE(p->ScrollOpeCtrl) << "the full list scrolls instead";
        EXPECT_TRUE(p->ScrollView()->vertical);
        EXPECT_NEAR(ScrollY(*p), p->ScrollTopTrans->position().y, 0.001f);
        EXPECT_NEAR(p->ScrollBg->localPosition().y, GameAllCarsPopup::ScrollBgTopY, 0.01f);
        EXPECT_NEAR(p->FilterUiRoot->transform()->localScale().x, 1.0f, 0.01f);
        EXPECT_EQ(bar->sortingOrder, 90) << "the currency bars rise over the list";
    }
}

TEST(AllCarsPopup, MovingDownResetsTheFilterAndReturnsToTheTabWithItsTip) {
    GameApp app;
    ASSERT_TRUE(StartOnLot(app));
    auto worn = AddWornCar();
    engine::Ref<engine::Canvas> bar(TopBar());
    auto* p = OpenInTab(app, 1);
    // The one car is worn, so the refit tab is empty and its tip shows before the list moves up.
    ASSERT_TRUE(app.ui().Tap("BtnToRefit")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_EQ(p->EmptyTipType, 3);
    ASSERT_TRUE(app.ui().Tap("BtnMoveTop")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_FALSE(p->HandTip->activeSelf()) << "no tip over the full list";
    ASSERT_TRUE(app.ui().Tap("BtnS")) << app.ui().last();
    app.h().Advance(0.2);
    EXPECT_EQ(p->CurGrade(), "S");
    // An empty result shows the filter at work, so the reset to All after moving down is a real
    // change.
    EXPECT_TRUE(ShownItems(*p).empty()) << "the worn car is a grade C";

    // In the list pulled up from a tab this button moves down again. On a first opening, without a
    // tab to return to, it does nothing.
    ASSERT_TRUE(app.ui().Tap("BtnClose")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_FALSE(p->OnTop);
    EXPECT_EQ(p->CurGrade(), GameAllCarsPopup::AllGrade);
    EXPECT_EQ(GameAllCarsPopup::ShowState, 2);
    EXPECT_NEAR(ScrollY(*p), p->ScrollBottomTrans->position().y, 0.001f);
    EXPECT_NEAR(p->ScrollBg->localPosition().y, p->ScrollBgHidePosY, 0.01f);
    EXPECT_EQ(p->EmptyTipType, 3);
    EXPECT_TRUE(p->HandTip->activeSelf()) << "the tip again";
    // Moving down also gives the bar back its own order.
    EXPECT_EQ(bar->sortingOrder, 5);
}

struct GradeCase {
    const char* level;
    const char* shownUnder;  // the one filter besides All that shows the car; null for none
};

TEST(AllCarsPopup, TheFilterGoesByGradeFamily) {
    const GradeCase cases[] = {{"B+", "B"}, {"SS", "S"}, {"SSS", "S"}, {"D", "D"}, {"E", nullptr}};
    const char* filters[] = {"BtnAll", "BtnD", "BtnC", "BtnB", "BtnA", "BtnS"};
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(c.level);
        GameApp app;
        ASSERT_TRUE(StartOnLot(app));
        // Copies an existing configuration, so changing the type and the grade leaves the original
        // row alone.
        auto config = std::make_shared<CarConfiguration>(*GameData::Instance().AllCarConfigurationDic.get("1008000"));
        config->Type = "9990001";
        config->Level = c.level;
        // Registered before the car is added, since AddCar is asked for a car of this new type.
        GameData::Instance().AllCarConfigurationDic.set(config->Type, config);
        auto car = AddCar({.type = config->Type});
        auto* p = OpenAllCars(app);
        ASSERT_TRUE(app.ui().Tap("BtnMoveTop")) << app.ui().last();
        app.h().Advance(0.6);
        for (const char* filter : filters) {
            ASSERT_TRUE(app.ui().Tap(filter)) << app.ui().last();
            app.h().Step(2);
            // "SS", for example, must show under BtnAll and BtnS and under none of the other four;
            // "E" has no button of its own and shows under BtnAll alone.
            const bool shown = std::string(filter) == "BtnAll" ||
                               (c.shownUnder && std::string(filter) == std::string("Btn") + c.shownUnder);
            EXPECT_EQ(!ShownItems(*p).empty(), shown) << filter;
            // The button of the chosen grade carries the selected colour, so CurGrade and the
            // buttons are checked together.
            EXPECT_EQ(p->BtnsDic[p->CurGrade()]->color(), p->SelectColors[0]) << filter;
        }
    }
}

TEST(AllCarsPopup, TheCountReadsEveryOwnedCarOverTheCapacityAndFollowsAnUpgrade) {
    GameApp app;
    ASSERT_TRUE(StartOnLot(app));
    for (int i = 0; i < 5; ++i) AddCar();
    // These two cars differ in their channel and still count: 5 + 1 + 1 = 7 over a capacity of 4.
    // Owning more than the capacity is shown as it is.
    AddCar({.chanel = 1});
    AddCar({.chanel = 2});
    // Gold and popularity are set up front so that the upgrade can be bought.
    JubKeys::SetCurrency(JubKeys::GoldKey, 50000);
    JubKeys::SetCurrency(JubKeys::PopKey, 2000);
    auto* p = OpenAllCars(app);
    EXPECT_EQ(p->CarBarnTxt->text(), "7/4");
    ASSERT_TRUE(app.ui().Tap("CarBarnUpgrade")) << app.ui().last();
    app.h().Advance(0.5);
    ASSERT_TRUE(app.ui().Tap("CarBarnUpgradeBtn")) << app.ui().last();
    app.h().Advance(0.2);
    // The list is still open under the upgrade popup, and its count follows without being
    // reopened.
    EXPECT_EQ(p->CarBarnTxt->text(), "7/6");
    // The upgrade's close is the popup base's "BaseClosePop": every popup closes on it.
    ASSERT_TRUE(app.ui().Tap("GameCarBarnUpgradePopup/Content/CloseBtn")) << app.ui().last();
    app.h().Advance(0.6);
    EXPECT_FALSE(GameAllCarsPopup::Instance);
    EXPECT_FALSE(engine::FindObjectOfType<GameCarBarnUpgradePopup>());
}

struct MarketCase {
    const char* name;
    const char* tab;  // null: the full list
    int state;        // afterwards
    bool leaves;
};

TEST(AllCarsPopup, GoCarMarketStepsFromTheRefitTabToTheRepairTabAndFromThereToTheLot) {
    const MarketCase cases[] = {{"refit tab", "BtnToRefit", 1, false}, {"repair tab", "BtnToRepair", 1, true}};
    for (const MarketCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp app;
        ASSERT_TRUE(StartOnLot(app));
        // Starts in the opposite tab, so the tap on the row's tab is a real switch.
        auto* p = OpenInTab(app, std::string(c.tab) == "BtnToRefit" ? 1 : 2);
        ASSERT_TRUE(app.ui().Tap(c.tab)) << app.ui().last();
        app.h().Advance(0.5);
        ASSERT_TRUE(app.ui().Tap("BtnGoCarMarket")) << app.ui().last();
        EXPECT_EQ(GameAllCarsPopup::ShowState, c.state);
        // Read straight after the tap, before time passes, so a started loading is still running.
        EXPECT_EQ(GameManager::InLoading, c.leaves);
        // Leaving takes a scene load, hence 5 s; a change of tab is done in half a second.
        app.h().Advance(c.leaves ? 5.0 : 0.5);
        EXPECT_EQ(GameAllCarsPopup::Instance.Get(), p) << "the popup stays open over the lot";
    }
    GameApp app;
    ASSERT_TRUE(StartOnLot(app));
    auto* p = OpenAllCars(app);
    // Calls the handler by the button's name instead of tapping, which tests its own check of the
    // state.
    p->ClickChildBtn("BtnGoCarMarket");
    EXPECT_EQ(GameAllCarsPopup::ShowState, 0) << "the full list has no way to the market";
    EXPECT_FALSE(GameManager::InLoading);
}

TEST(AllCarsPopup, ClosingClearsTheNewCarMarksOnceKeepsTheStateAndPutsTheBarsBack) {
    for (bool marks : {true, false}) {
        SCOPED_TRACE(marks ? "new cars" : "no new car");
        GameApp app;
        ASSERT_TRUE(StartOnLot(app));
        auto a = AddCar();
        auto b = AddWornCar();
        a->IsAlerts = b->IsAlerts = marks;
        // Saves the marks as they are now, so a write after the delete below comes from closing
        // the popup.
        GameData::Instance().SaveCarRecord();
        GameCarBarnListPopup::BarnRedPoint();
        EXPECT_EQ(GameManager::Instance->RedPoint_CarBarn->activeSelf(), marks);
        engine::Ref<engine::Canvas> bar(TopBar());
        auto* p = OpenInTab(app, 2);
        // Moves from refit to repair before the pull-up, so the remembered tab must be 1 and not
        // the 2 it was opened with.
        ASSERT_TRUE(app.ui().Tap("BtnToRepair")) << app.ui().last();
        app.h().Advance(0.5);
        ASSERT_TRUE(app.ui().Tap("BtnMoveTop")) << app.ui().last();
        app.h().Advance(0.5);
        ASSERT_EQ(bar->sortingOrder, 90);

        const std::string file = engine::Resources::DataPath() + "/carrecf.rec";
        // A write still queued could bring the file back after the delete and look like a save
        // made on closing.
        engine::DiskWriter::Get().WaitIdle();
        // Requiring the delete to succeed also proves that the record was there.
        ASSERT_TRUE(engine::Files::Delete(file));
        // CloseBtn closes the whole popup even while the list is up, whereas BtnClose moves it
        // down.
        ASSERT_TRUE(app.ui().Tap("CloseBtn")) << app.ui().last();
        app.h().Advance(0.6);
        // Waits again, so a save queued by the close is on disk before the file is looked for.
        engine::DiskWriter::Get().WaitIdle();
        EXPECT_FALSE(GameAllCarsPopup::Instance);
        EXPECT_FALSE(a->IsAlerts || b->IsAlerts);
        EXPECT_EQ(engine::Files::Exists(file), marks) << "saved only when a mark was cleared";
        EXPECT_FALSE(GameManager::Instance->RedPoint_CarBarn->activeSelf());
        EXPECT_EQ(bar->sortingOrder, 5) << "closed while up, the bars come back down";

        p = OpenAllCars(app);
        EXPECT_EQ(GameAllCarsPopup::ShowState, 0) << "it was closed in the full list";
        // Both statics outlive the popup, so the new one still knows the repair tab, but it opens
        // at rest instead of pulled up.
        EXPECT_EQ(GameAllCarsPopup::RecordState, 1);
        EXPECT_FALSE(p->OnTop);
    }
}

}  // namespace
