// The framework's small components: the snapping list as a finger drags it and as buttons step it,
// removal of a list's children, and the version texts as the player sees them on the loading screen and
// in the settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GameSettingPopup.h"
#include "game/frame/framework/JubExtensionTool.h"
#include "game/frame/framework/JubScrollRectHelper.h"
#include "tests/game/TutorialDone.h"

namespace ui = engine::ui;
using engine::testing::Harness;
using engine::testing::UiDriver;

namespace {

// A list of eleven items 100 canvas units apart.
class SnappingList : public ::testing::Test {
protected:
    // Also the width of the content panel and the unit of the drag distances below.
    static constexpr float kSpacing = 100.0f;

    // Builds the list around a running harness, with item i at x = 100 * i, so the last one lies
    // at 1000.
    SnappingList() {
        ui::EventSystem();
        ui::Node canvas = FrameUi::OverlayCanvas("Canvas", 0);
        ui::Node content = ui::Panel("Content").Size(kSpacing, 100);
        for (int i = 0; i < 11; ++i)
            content.Add(ui::Image("Item" + std::to_string(i)).Size(90, 90).Pos(kSpacing * static_cast<float>(i), 0).RaycastTarget(false));
        // The list image is the view, and its position is the origin that items snap to and that
        // Offset measures from.
        ui::Node view = ui::Image("List").Size(760, 200).Color(engine::Color(0, 0, 0, 0.2f)).Add(content);
        auto* scroll = view.go()->AddComponent<engine::ScrollRect>();
        scroll->content = content.rect();
        scroll->vertical = false;
        // The content is 100 wide while its items reach x = 1000. Unrestricted movement lets the
        // far items come to the origin without being held back by the content's bounds.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        helper = view.go()->AddComponent<JubScrollRectHelper>();
        // Keeps the reports in order, so a test can check the latest index and also that none
        // came.
        helper->curItemChangeAc = [this](int index) { reported.push_back(index); };
        canvas.Add(view);
        // Lets the new components run their first frames before a test calls them.
        h.Step(2);
    }
    // How far item i lies from the list's origin, in world units.
    float Offset(int i) const {
        // The items were added in index order, so child i is item i. World units differ from
        // canvas units, so compare a result with another Offset and not with kSpacing.
        return glm::length(helper->gridTrans->GetChild(i)->position() - helper->transform()->position());
    }

    // Declared first because the driver needs it, and the constructor body creates its objects in
    // the running harness.
    Harness h;
    UiDriver ui{h};
    JubScrollRectHelper* helper = nullptr;
    std::vector<int> reported;
};

}  // namespace

TEST_F(SnappingList, StepsStayWithinTheItemsAndGlideOntoTheirTarget) {
    helper->InitScroll(0);
    // The last index, one less than the eleven items.
    EXPECT_EQ(helper->maxIndex, 10);
    EXPECT_EQ(reported, std::vector<int>{0});
    helper->MovePos(-1);
    EXPECT_EQ(helper->getCurIndex(), 0);

    helper->InitScroll(9);
    EXPECT_NEAR(Offset(9), 0.0f, 1e-5f) << "the first placing is at once";
    // 9 + 3 = 12 is cut to 10, and the report carries the cut index.
    helper->MovePos(3);
    EXPECT_EQ(helper->getCurIndex(), 10);
    EXPECT_EQ(reported.back(), 10);
    // Read before a frame passes: item 9 is still at the origin, so item 10 is exactly one spacing
    // away in world units.
    const float spacing = Offset(10);
    h.Step(1);
    EXPECT_GT(Offset(10), 0.5f * spacing) << "a step glides";
    EXPECT_LT(Offset(10), spacing);
    h.Advance(2.0);
    EXPECT_FALSE(helper->checkSpeed);
    EXPECT_NEAR(Offset(10), 0.0f, 1e-5f) << "and ends on the item";
}

TEST_F(SnappingList, AReleaseNearAnItemSnapsToItAndOneFarFromAnySnapsBack) {
    helper->InitScroll(0);
    // Starting right of the centre leaves room for the long pull: at one pixel per canvas unit the
    // finger goes from 300 to -100, inside the list's half width of 380.
    const glm::vec2 press = ui.CenterOf("List") + glm::vec2(300, 0);
    // Pixels per canvas unit; taking the difference of two points cancels the canvas origin's own
    // position on the screen.
    const float pixel = engine::Canvas::CanvasToScreen({1, 0}).x - engine::Canvas::CanvasToScreen({0, 0}).x;
    // Four items to the left: item 4 ends near the origin.
    ui.Drag(press, press - glm::vec2(4 * kSpacing * pixel, 0), 0.4f);
    h.Advance(2.0);
    EXPECT_EQ(helper->getCurIndex(), 4);
    EXPECT_EQ(reported.back(), 4);
    EXPECT_NEAR(Offset(4), 0.0f, 1e-5f);
    // With inertia off, no speed left from the drag can carry the list away from its item.
    EXPECT_FALSE(helper->scrollRect->inertia);

    // Half an item further: no item near enough, back to item 4.
    reported.clear();
    // Items 4 and 5 now both lie about 50 units from the origin.
    ui.Drag(press, press - glm::vec2(0.5f * kSpacing * pixel, 0), 0.4f);
    h.Advance(2.0);
    EXPECT_EQ(helper->getCurIndex(), 4);
    // Going back to the current item is no change of index, so the callback stays silent.
    EXPECT_TRUE(reported.empty());
    EXPECT_NEAR(Offset(4), 0.0f, 1e-5f);
}

TEST(SmallUiTest, AnEmptyListDoesNothingButSayItIsEmpty) {
    Harness h;
    ui::Node canvas = FrameUi::OverlayCanvas("Canvas", 0);
    ui::Node content = ui::Panel("Content");
    ui::Node view = ui::Image("List").Size(400, 100).Add(content);
    view.go()->AddComponent<engine::ScrollRect>()->content = content.rect();
    auto* helper = view.go()->AddComponent<JubScrollRectHelper>();
    canvas.Add(view);
    // Has to exist before the two calls, as it counts their messages.
    engine::LogCapture log;
    helper->InitScroll(0);
    helper->MovePos(1);
    // No children give 0 - 1 = -1.
    EXPECT_EQ(helper->maxIndex, -1);
    EXPECT_FALSE(helper->checkSpeed);
    EXPECT_EQ(log.Count("JubScrollRectHelper"), 2);
}

TEST(SmallUiTest, RemovingAllChildrenEmptiesTheParentAtOnce) {
    Harness h;
    auto* parent = engine::GameObject::Create("List");
    // A Ref turns false when its object is destroyed, which tells a row that is only detached from
    // one that is gone.
    std::vector<engine::Ref<engine::GameObject>> rows;
    for (int i = 0; i < 3; ++i) rows.emplace_back(engine::GameObject::Create("Row", parent->transform()));
    JubExtensionTool::RemoveAllChildren(parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 0) << "a refill in the same frame starts from nothing";
    EXPECT_TRUE(rows[0]) << "the objects go at the end of the frame";
    h.Step(1);
    for (const auto& row : rows) EXPECT_FALSE(row);
    // An empty parent and a null one are both accepted; getting past these calls is the check.
    JubExtensionTool::RemoveAllChildren(parent->transform());
    JubExtensionTool::RemoveAllChildren(nullptr);
}

namespace {

class VersionTexts : public ::testing::Test {
protected:
    VersionTexts()
        : h_({},
             [](engine::Runtime& rt) {
                 // Runs before Boot, so the scenes already start with the tutorial done.
                 test_player::TutorialDone();
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {}
    Harness h_;
    UiDriver ui_;
};

}  // namespace

TEST_F(VersionTexts, TheLoadingScreenShowsTheVersionAndQuickTapsInTheSettingsShowTheBuild) {
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    EXPECT_EQ(ui_.TextOf("GameLoadingPopup/VersionText"), "v 1.0.0");
    ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn));
    ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
    h_.Step(2);
    ASSERT_TRUE(ui_.Tap("SettingBtn")) << ui_.last();
    // Instance is tested first, so the flag is read only once the popup exists.
    ASSERT_TRUE(h_.StepUntil([] { return GameSettingPopup::Instance && GameSettingPopup::Instance->handleBackEvent; }, 3.0));

    const std::string build = "v1.0.0 build1 GooglePlay brevalto_gp a";
    // Taps are 0.2 s apart, well under the 0.6 s pause that restarts the count. The lambda returns
    // nothing, as ASSERT_TRUE requires.
    auto quickTaps = [this](int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(ui_.Tap("VersionView")) << ui_.last();
            h_.Advance(0.2);
        }
    };
    EXPECT_EQ(ui_.TextOf("VersionView"), "");
    quickTaps(8);
    EXPECT_EQ(ui_.TextOf("VersionView"), "") << "eight quick taps show nothing";
    quickTaps(1);
    EXPECT_EQ(ui_.TextOf("VersionView"), build);

    // A pause of 0.6 s starts the count again: the text stays, but nine more taps are needed to show it anew.
    ui_.Tap("VersionView");
    h_.Advance(0.6);
    // Cleared by hand, since the old text would otherwise stay and hide whether the next eight
    // taps had written it again.
    GameSettingPopup::Instance->gameObject()->Find("Content/VersionView")->GetComponent<engine::Text>()->SetText("");
    quickTaps(8);
    EXPECT_EQ(ui_.TextOf("VersionView"), "");
    quickTaps(1);
    EXPECT_EQ(ui_.TextOf("VersionView"), build) << "the ninth and every further quick tap shows it";
    quickTaps(1);
    EXPECT_EQ(ui_.TextOf("VersionView"), build);
}
