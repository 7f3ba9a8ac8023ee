// Refit visits played as a player plays them: leaving to the showroom or the lot, the purchase in its
// cases, the preview on the model and the camera turning to the edited group.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/storage/Files.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubPopQue.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/platform/GameKestraEvent.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitConformPopup.h"
#include "game/repair/GameRefitPreviewItem.h"
#include "tests/game/repair/RefitTestSupport.h"

namespace {

using refit_test::RefitApp;
using refit_test::SceneLoaded;

// An unset reference reads as an empty string, so a missing label fails the comparison instead of
// stopping the test on a null access.
std::string TextOf(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : std::string();
}

// Counts the tip messages that exist at this moment, not the ones raised since the start, so it
// has to be called soon after the step that may raise one.
int Tips() {
    return static_cast<int>(engine::FindObjectsOfType<JubTipMessage>().size());
}

// Makes two visits with the same car for each way of entering. The first buys a paint and leaves
// through BtnOk, the second buys nothing and leaves through BtnBack. Both must save the picture
// and record, send the leave event and end in the expected scene, yet the daily task counts one
// refit in total.
TEST(RefitFlowTest, LeavingSavesCountsOnceAndEndsInTheShowroomOrTheLot) {
    struct Case {
        int refitState;
        SceneId scene;
        bool barnListQueued;
    };
    // State 0 returns to the showroom with no popup queued; state -1 returns to the lot, where the
    // barn list popup must be waiting.
    for (const Case c : {Case{0, SceneId::CarsPort, false}, Case{-1, SceneId::CarsSell, true}}) {
        SCOPED_TRACE(c.refitState);
        RefitApp app;
        ASSERT_TRUE(app.PlayToLot());
        auto car = app.Owned();
        int counted = 0;
        // The address of this local serves as the listener's key. The lambda holds a reference to
        // counted, so the listener has to be removed with the same key before the loop body ends.
        const int key = 0;
        GameTaskControl::UpdateDailyTaskAc.Add(&key, [&counted](GameTaskType t) {
            if (t == GameTaskType::RefitCarCount) ++counted;
        });
        JubKeys::SetCurrency(JubKeys::GoldKey, 10000);
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(app.EnterRefit(car, c.refitState));
            if (visit == 0) {
                ASSERT_TRUE(app.Preview("30004"));
                ASSERT_TRUE(app.ui().Tap("BtnBuyYes")) << app.ui().last();
                app.h().Step();
                EXPECT_EQ(RefitApp::Installed(*car, 3), "30004");
            }
            // The popup queue is static and the event log keeps growing. Emptying the one and
            // remembering the length of the other limits the checks below to what this visit adds.
            GameCarsSellManager::m_PopQue.clear();
            const size_t sent = GameKestraEvent::Sent().size();
            ASSERT_TRUE(app.ui().Tap(visit == 0 ? "BtnOk" : "BtnBack")) << app.ui().last();
            // Stops when loading begins, not when it ends, so the picture is checked before the
            // next scene has taken over.
            ASSERT_TRUE(app.h().StepUntil([] { return GameManager::InLoading; }, 10.0));
            // The car's picture is on disk before the switch.
            EXPECT_TRUE(engine::Files::Exists(GameCarScreenImage::CarScreenImage(*car)));
            const auto& events = GameKestraEvent::Sent();
            // The search starts at the remembered length; from the beginning, the second visit
            // would find the first visit's event and pass without sending its own.
            const auto leave = std::find_if(events.begin() + static_cast<std::ptrdiff_t>(sent), events.end(),
                                            [](const auto& e) { return e.label == "kestra_game_refit"; });
            ASSERT_NE(leave, events.end());
            EXPECT_EQ(leave->json, "{\"carid\":\"1008000\",\"gameresult\":\"1\"}");
            const bool queued = std::any_of(GameCarsSellManager::m_PopQue.begin(), GameCarsSellManager::m_PopQue.end(),
                                            [](const auto& q) { return q->Prefab == "_Popup/GameCarBarnListPopup" && q->Order == 100; });
            EXPECT_EQ(queued, c.barnListQueued);
            ASSERT_TRUE(app.h().StepUntil([&] { return SceneLoaded(c.scene) && !GameManager::InLoading; }, 15.0));
            // The current car and scene type are static state, so a value left behind here would
            // leak into the next visit.
            EXPECT_EQ(GameData::CurCar, nullptr);
            EXPECT_EQ(GameRepairRoomManager::CurSceneType, 0);
            EXPECT_TRUE(car->IsRefit);
            // The flag in memory does not prove a save, so the stored text is searched as well.
            EXPECT_NE(app.SavedRecord().find("\"IsRefit\":true"), std::string::npos);
        }
        // The second visit, on a car already marked as refitted and with nothing bought, adds
        // nothing to the count.
        EXPECT_EQ(counted, 1);
        GameTaskControl::UpdateDailyTaskAc.Remove(&key);
    }
}

// Previews the parts in order, checks the total and button label, then saves and compares the car,
// the owned units, both currencies and the tips. A part that cannot be paid for must leave the
// preview too, while the parts paid before it stay installed.
TEST(RefitFlowTest, PurchasePaysGroupByGroupAndRevertsWhatItCannotPay) {
    // The total and label are the texts expected before saving. The entries of installed run
    // parallel to parts.
    struct Case {
        const char* name;
        std::vector<std::string> parts;
        int owned;        // units of each part owned before
        float gold, gem;  // before the purchase
        const char* total;
        const char* label;
        std::vector<bool> installed;
        float goldAfter, gemAfter;
        int tips;
    };
    // In the third case 3000 gold meets a total of 5,800: 30004 takes 2800 and leaves 200, too
    // little for the 3000 of 10001, so the hood is refused with one tip. In the gem case 1000
    // falls to 340, a price of 660, while the gold total stays 0 and the button reads Apply.
    const Case cases[] = {
        {"all owned", {"30004", "10001"}, 1, 0, 0, "0", "Apply", {true, true}, 0, 0, 0},
        {"gem-priced", {"60023"}, 0, 0, 1000, "0", "Apply", {true}, 0, 340, 0},
        {"gold for the first only", {"30004", "10001"}, 0, 3000, 0, "5,800", "Buy", {true, false}, 200, 0, 1},
        // A shock absorber keeps its sheet price; only the adjustable suspension goes by the level.
        {"shock absorber", {"50004"}, 0, 60000, 0, "50K", "Buy", {true}, 10000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefitApp app;
        ASSERT_TRUE(app.PlayToLot());
        auto car = app.Owned();
        // Set even when the count is 0, so that the case does not depend on units held from
        // elsewhere.
        for (const auto& id : c.parts) GameData::SetPartAmount(id, c.owned);
        JubKeys::SetCurrency(JubKeys::GoldKey, c.gold);
        JubKeys::SetCurrency(JubKeys::GemKey, c.gem);
        ASSERT_TRUE(app.EnterRefit(car));
        for (const auto& id : c.parts) ASSERT_TRUE(app.Preview(id)) << id;
        GameRefitUiControl* s = RefitApp::Screen();
        EXPECT_EQ(TextOf(s->PreviewGold_Outlook), c.total);
        EXPECT_EQ(TextOf(s->PreviewBuy_Outlook), c.label);
        // Over the total the shortage popup would open; the purchase is asked for directly.
        s->SaveRefitData();
        app.h().Step();
        for (size_t i = 0; i < c.parts.size(); ++i) {
            const auto part = GameData::Instance().PartDataAllDic.get(c.parts[i]);
            EXPECT_EQ(RefitApp::Installed(*car, part->Group) == c.parts[i], c.installed[i]) << c.parts[i];
            if (!c.installed[i]) {
                // The slot may be empty or hold another part after the refusal; what it may not
                // hold is the refused one. The first get guards the second against an empty slot.
                EXPECT_FALSE(car->PreviewPartDic.get(std::to_string(part->Group)) &&
                             car->PreviewPartDic.get(std::to_string(part->Group))->Id == c.parts[i]);
                if (part->Type == PartType::Cover) {
                    // The refused hood must also be off the model, where the cover root is
                    // expected to be empty.
                    EXPECT_EQ(GameManager::Instance->CurCarHandler->CreateRoot_Cover->transform()->childCount(), 0);
                }
            }
            // Holds in both directions: an owned unit is used up by installing it, and a bought or
            // refused part leaves no spare unit behind.
            EXPECT_EQ(GameData::GetPartAmount(c.parts[i]), 0);
        }
        EXPECT_FLOAT_EQ(RefitApp::Gold(), c.goldAfter);
        EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GemKey), c.gemAfter);
        EXPECT_EQ(Tips(), c.tips);
        if (c.parts[0] == "50004") {
            const auto row = GameData::Instance().PartDataAllDic.get("50004");
            EXPECT_EQ(row->CostValue, 50000) << "a preview never changes the sheet";
            EXPECT_EQ(row->CostType, JubKeys::Cost_Cash);
        }
    }
}

// Goes through the buy button, unlike the purchase cases that save directly. With 1000 gold
// against a price of 2800, the button opens the popup and neither the paint nor the balance
// changes.
TEST(RefitFlowTest, BuyingOverTheGoldOpensTheShortagePopupAndBuysNothing) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.Owned();
    JubKeys::SetCurrency(JubKeys::GoldKey, 1000);
    ASSERT_TRUE(app.EnterRefit(car));
    ASSERT_TRUE(app.Preview("30004"));
    ASSERT_TRUE(app.ui().Tap("BtnBuyYes")) << app.ui().last();
    app.h().Step();
    EXPECT_NE(engine::FindObjectOfType<GameCurrencyNotEnoughPopup>(), nullptr);
    EXPECT_EQ(RefitApp::Installed(*car, 3), "30000");
    EXPECT_FLOAT_EQ(RefitApp::Gold(), 1000);
}

// Saves twice with plenty of gold. Without an owned unit nothing is installed; with one unit the
// same part goes on, and the gold stays at 100000 both times.
TEST(RefitFlowTest, APartWithoutCurrencyInstallsOnlyFromOwnedUnits) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.Owned();
    auto part = GameData::Instance().PartDataAllDic.get("10002");
    const std::string cost = part->CostType;
    // This edits the row held in the shared part table, so the previous currency is kept in cost
    // and put back at the end.
    part->CostType = "配件币";
    JubKeys::SetCurrency(JubKeys::GoldKey, 100000);
    ASSERT_TRUE(app.EnterRefit(car));
    ASSERT_TRUE(app.Preview("10002"));
    EXPECT_FALSE(RefitApp::Tile("10002")->CostUiRoot->activeSelf());
    RefitApp::Screen()->SaveRefitData();
    EXPECT_EQ(RefitApp::Installed(*car, 1), "");
    GameData::SetPartAmount("10002", 1);
    ASSERT_TRUE(app.Preview("10002"));
    RefitApp::Screen()->SaveRefitData();
    EXPECT_EQ(RefitApp::Installed(*car, 1), "10002");
    EXPECT_FLOAT_EQ(RefitApp::Gold(), 100000);
    part->CostType = cost;
}

TEST(RefitFlowTest, SuspensionShortOfGoldPutsTheModelBackWithoutATip) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.Owned();
    JubKeys::SetCurrency(JubKeys::GoldKey, 0);
    ASSERT_TRUE(app.EnterRefit(car));
    app.OpenGroup(5);
    GameRefitUiControl* s = RefitApp::Screen();
    GameCarHandler* model = GameManager::Instance->CurCarHandler.Get();
    // Taken before the drag, as the height the model has to return to when the purchase fails.
    const float height = model->CarBodyRoot->localPosition().y;
    engine::Slider* body = s->SuspensionSliders[0].Get();
    ASSERT_TRUE(app.ui().DragFrom("SliderBodyHeight", {120.0f, 0.0f})) << app.ui().last();
    app.h().Step();
    // Guards the rest of the test: a drag too short to change the whole-number value would leave
    // nothing pending, and the checks after saving would pass without meaning anything.
    ASSERT_NE(static_cast<int>(body->value()), car->BodyHeight);
    EXPECT_NE(model->CarBodyRoot->localPosition().y, height);
    EXPECT_TRUE(s->PreviewUiDic_Outlook.contains(GameRefitUiControl::SuspensionKey));
    s->SaveRefitData();
    app.h().Step();
    // With no gold the save moves the model back to its earlier height, and it does so silently,
    // unlike a part that cannot be paid for.
    EXPECT_FLOAT_EQ(model->CarBodyRoot->localPosition().y, height);
    EXPECT_EQ(Tips(), 0);
    // The slider and the record still disagree, so the slider's height was not written to the car.
    EXPECT_NE(static_cast<int>(body->value()), car->BodyHeight);
}

// Leaves with one change already made, the removed hood, and one merely previewed, the paint.
// Confirming goes to the showroom without the paint and without spending gold; dismissing the
// popup stays on the screen with the preview intact.
TEST(RefitFlowTest, BackAsksFirstWhenSomethingIsPending) {
    struct Case {
        bool confirm;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.confirm);
        RefitApp app;
        ASSERT_TRUE(app.PlayToLot());
        auto car = app.Owned();
        // The car gets its own copy of the row, so changes to the installed part cannot reach the
        // shared table.
        car->CurPartDic.set("1", std::make_shared<PartData>(*GameData::Instance().PartDataAllDic.get("10001")));
        JubKeys::SetCurrency(JubKeys::GoldKey, 100000);
        ASSERT_TRUE(app.EnterRefit(car));
        // The hood goes back to the factory (none): that removal is made at once.
        app.OpenGroup(1);
        // The first tile belongs to the group being shown, so group 1 has to be open before this
        // click.
        RefitApp::Screen()->AllItemUis[0]->ClickChildBtn("BtnReset");
        EXPECT_EQ(RefitApp::Installed(*car, 1), "");
        ASSERT_TRUE(app.Preview("30004"));
        ASSERT_TRUE(app.ui().Tap("BtnBack")) << app.ui().last();
        ASSERT_TRUE(app.h().StepUntil([] { return engine::FindObjectOfType<GameRefitConformPopup>() != nullptr; }, 5.0));
        app.h().Advance(0.5);
        if (c.confirm) {
            ASSERT_TRUE(app.ui().Tap("BtnYes")) << app.ui().last();
            ASSERT_TRUE(app.h().StepUntil([] { return SceneLoaded(SceneId::CarsPort) && !GameManager::InLoading; }, 15.0));
            EXPECT_EQ(RefitApp::Installed(*car, 3), "30000");
            // The removal was final when the reset was clicked, so dropping the pending preview
            // does not bring the hood back.
            EXPECT_EQ(RefitApp::Installed(*car, 1), "");
            EXPECT_FLOAT_EQ(RefitApp::Gold(), 100000);
        } else {
            app.ui().Back();
            app.h().Advance(1.0);
            ASSERT_NE(RefitApp::Screen(), nullptr);
            EXPECT_TRUE(SceneLoaded(SceneId::Repair));
            // Going back from the popup must also clear the leaving state, not just close the
            // window.
            EXPECT_FALSE(RefitApp::Screen()->m_InBack);
            EXPECT_EQ(car->PreviewPartDic.get("3")->Id, "30004");
        }
    }
}

// An installed part whose id is not in the table is reported on entry but must survive a purchase
// in another group; a save that rebuilt the parts from known rows would lose it.
TEST(RefitFlowTest, AnUnknownInstalledPartIsLoggedAndKept) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.Owned();
    auto unknown = std::make_shared<PartData>();
    unknown->Id = "19999";
    unknown->Group = 2;
    unknown->Type = PartType::Empennage;
    car->CurPartDic.set("2", unknown);
    JubKeys::SetCurrency(JubKeys::GoldKey, 10000);
    ASSERT_TRUE(app.EnterRefit(car));
    EXPECT_TRUE(app.h().log().Contains("未知配件19999"));
    ASSERT_TRUE(app.Preview("30004"));
    RefitApp::Screen()->SaveRefitData();
    EXPECT_EQ(RefitApp::Installed(*car, 3), "30004");
    EXPECT_EQ(RefitApp::Installed(*car, 2), "19999");
}

// Walks one car through a chain of choices, so the steps depend on their order: the hood reset
// needs the hood previewed before it, and the repaint needs the decal.
TEST(RefitFlowTest, PreviewShowsChoicesOnTheModel) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.Owned();
    car->CurPartDic.set("1", std::make_shared<PartData>(*GameData::Instance().PartDataAllDic.get("10001")));
    ASSERT_TRUE(app.EnterRefit(car));
    GameRefitUiControl* s = RefitApp::Screen();
    GameCarHandler* model = GameManager::Instance->CurCarHandler.Get();

    // The previewed tile again changes nothing.
    ASSERT_TRUE(app.Preview("10002"));
    const auto* cover = model->CreateRoot_Cover->transform();
    ASSERT_EQ(cover->childCount(), 1);
    // The address is kept because a child count of 1 would also hold if the model had been
    // destroyed and built again. Comparing the pointer shows that the second selection left it
    // alone.
    const engine::Transform* hood = cover->GetChild(0);
    JubEvents::RefitSelectItemAc.Raise(GameData::Instance().PartDataAllDic.get("10002"));
    app.h().Step();
    ASSERT_EQ(cover->childCount(), 1);
    EXPECT_EQ(cover->GetChild(0), hood);

    // Resetting the hood without a factory hood takes the model off and records the clean part.
    s->AllItemUis[0]->ClickChildBtn("BtnReset");
    app.h().Step();
    EXPECT_EQ(cover->childCount(), 0);
    EXPECT_FALSE(car->PreviewPartDic.contains("1"));
    EXPECT_EQ(RefitApp::Installed(*car, 1), "");
    // The removal is recorded under the group number as text, as an entry marked clean, so it can
    // be told apart from a group that was never touched.
    ASSERT_TRUE(GameRefitUiControl::PartChangeDic.contains("1"));
    EXPECT_TRUE(GameRefitUiControl::PartChangeDic.get("1")->IsClean);

    // A repaint keeps the previewed decal.
    ASSERT_TRUE(app.Preview("40003"));
    ASSERT_TRUE(app.Preview("30005"));
    EXPECT_EQ(car->PreviewPartDic.get("4")->Id, "40003");
    // Exactly one child shows that the decal was neither lost nor added a second time by the
    // repaint.
    EXPECT_EQ(model->CreateRoot_Decal->transform()->childCount(), 1);

    // A factory wheel is shown but not pending; a graded one is.
    s->OnSelectItemEvent(GameData::Instance().PartDataAllDic.get("60005"));
    // The pending entries decide what there is to buy, so showing the factory wheel must not
    // create one.
    EXPECT_FALSE(s->PreviewUiDic_Outlook.contains("6"));
    ASSERT_TRUE(app.Preview("60013"));
    EXPECT_TRUE(s->PreviewUiDic_Outlook.contains("6"));
}

// Compares whole lists, so the order of the categories counts as well as their presence. Against
// the first car, 1003000 lacks groups 7 and 9, and 1031000 lacks group 11.
TEST(RefitFlowTest, CategoriesFollowTheKindOfCar) {
    struct Case {
        const char* type;
        std::vector<int> groups;
    };
    const Case cases[] = {{"1008000", {3, 4, 11, 2, 1, 6, 5, 7, 9}},
                          {"1003000", {3, 4, 11, 2, 1, 6, 5}},
                          {"1031000", {3, 4, 2, 1, 6, 5, 7, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        RefitApp app;
        ASSERT_TRUE(app.PlayToLot());
        ASSERT_TRUE(app.EnterRefit(app.Owned(c.type)));
        std::vector<int> shown;
        for (const auto& cate : RefitApp::Screen()->AllCateUis) shown.push_back(cate->SelfGroup);
        EXPECT_EQ(shown, c.groups);
    }
}

TEST(RefitFlowTest, TheCameraTurnsToTheGroupTheShortWay) {
    for (const char* type : {"1008000", "1022000"}) {
        SCOPED_TRACE(type);
        RefitApp app;
        ASSERT_TRUE(app.PlayToLot());
        auto car = app.Owned(type);
        ASSERT_TRUE(app.EnterRefit(car));
        GameRefitUiControl* s = RefitApp::Screen();
        engine::PitchYawOrbit* orbit = s->CamRotateYawX.Get();
        ASSERT_NE(orbit, nullptr);
        app.OpenGroup(4);
        // A yaw of 350 is the same heading as -10. One frame into the turn the value must already
        // lie between -11 and 0, so the turn continues from the negative form and has barely
        // moved.
        orbit->SetYaw(350);
        s->AdjustCameraByGroup(3);
        app.h().Step();
        EXPECT_LT(orbit->yaw, 0.0f);
        EXPECT_GT(orbit->yaw, -11.0f);
        EXPECT_TRUE(s->CameraTurning());
        // The turn takes several frames but must be over after 0.7 seconds; the exact yaw is
        // compared once it has stopped.
        app.h().Advance(0.7);
        EXPECT_FALSE(s->CameraTurning());
        EXPECT_NEAR(orbit->yaw, 220.0f, 0.01f);
        app.OpenGroup(7);
        app.h().Advance(0.7);
        // The two expected yaws are 180 degrees apart, so group 7 is viewed from opposite sides
        // depending on whether the engine is in the rear.
        EXPECT_NEAR(orbit->yaw, car->RearEngine() ? 70.0f : -110.0f, 0.01f);
    }
}

}  // namespace
