// Named canvas groups that fade and slide on the bus, and UI layers that popups lift above themselves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/framework/JubCanvasGroup.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubUiLayer.h"

namespace {

// Tests build their groups, step the app once so the components can start, and then talk to them
// through the bus alone.
class CanvasGroupTest : public ::testing::Test {
protected:
    engine::testing::Harness app;

    // The object's name and the name the bus uses are the same. The default hidden place lies 300
    // units below the shown one.
    JubCanvasGroup* Group(const std::string& name, glm::vec3 hidePos = glm::vec3(0, -300, 0)) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::CanvasGroup>();
        auto* group = go->AddComponent<JubCanvasGroup>();
        group->SelfName = name;
        group->HidePos = hidePos;
        return group;
    }
    // Reads the engine component on the same object, where the effect of a request on alpha and
    // touches shows.
    static engine::CanvasGroup* Canvas(JubCanvasGroup* g) { return g->GetComponent<engine::CanvasGroup>(); }
};

class UiLayerTest : public ::testing::Test {
protected:
    engine::testing::Harness app;

    // The object is inactive while its ids and offset are set, so the layer wakes with them in
    // place. The canvas is returned because its sorting order is what the tests look at.
    engine::Canvas* Layer(const std::string& group, int order, int offset, const std::string& id = "") {
        auto* go = engine::GameObject::Create("Layer_" + std::to_string(order));
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->sortingOrder = order;
        go->SetActive(false);
        auto* layer = go->AddComponent<JubUiLayer>();
        layer->GroupId = group;
        layer->UnqueId = id;
        layer->OffsetLayer = offset;
        go->SetActive(true);
        return canvas;
    }
};

}  // namespace

TEST_F(CanvasGroupTest, FadeByNameAndTouchesComeBackAtTheEndOfAShow) {
    auto* buy = Group("BuyUiParent");
    auto* list = Group("RepairList");
    app.Step();

    // The values are the name, whether the group is shown, the target alpha and the duration.
    JubEvents::SetCanvasAlphaAc.Raise("BuyUiParent", false, 0.0f, 0.2f);
    // Touches go off with the request itself, before the fade has moved.
    EXPECT_FALSE(Canvas(buy)->blocksRaycasts);
    app.Advance(0.25);
    EXPECT_FLOAT_EQ(Canvas(buy)->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Canvas(list)->alpha(), 1.0f);
    EXPECT_TRUE(Canvas(list)->blocksRaycasts);

    JubEvents::SetCanvasAlphaAc.Raise("BuyUiParent", true, 1.0f, 0.2f);
    app.Advance(0.1);
    // Halfway through a fade of 0.2 the group is partly visible but must not take touches yet.
    EXPECT_FALSE(Canvas(buy)->blocksRaycasts);
    EXPECT_GT(Canvas(buy)->alpha(), 0.0f);
    // Brings the total to 0.25, just past the end of the fade.
    app.Advance(0.15);
    EXPECT_FLOAT_EQ(Canvas(buy)->alpha(), 1.0f);
    EXPECT_TRUE(Canvas(buy)->blocksRaycasts);
}

TEST_F(CanvasGroupTest, AllCanvasSlidesEveryGroupAndANewRequestCancelsTheRunningOne) {
    std::vector<JubCanvasGroup*> groups{Group("BuyUiParent"), Group("ShowUiParent"), Group("CarUiParent")};
    app.Step();
    // For a single name, "AllCanvas" stands for all groups, and the move ends at each group's
    // HidePos.
    JubEvents::MoveCanvasAc.Raise("AllCanvas", false, 0.2f);
    for (auto* g : groups) EXPECT_FALSE(Canvas(g)->blocksRaycasts);
    app.Advance(0.25);
    for (auto* g : groups) EXPECT_EQ(g->transform()->localPosition(), glm::vec3(0, -300, 0));

    JubEvents::MoveCanvasAc.Raise("CarUiParent", true, 0.4f);
    app.Advance(0.1);
    // Three requests overlap: a show of 0.4 that has run for 0.1, then a hide, then a show. If an
    // older move kept running, the group would not rest at its shown place after 0.25.
    JubEvents::MoveCanvasAc.Raise("CarUiParent", false, 0.2f);
    JubEvents::MoveCanvasAc.Raise("CarUiParent", true, 0.2f);
    app.Advance(0.25);
    EXPECT_EQ(groups[2]->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(Canvas(groups[2])->blocksRaycasts);
    // The later requests named one group, so the others stay hidden and closed to touches.
    EXPECT_FALSE(Canvas(groups[0])->blocksRaycasts);
}

TEST_F(CanvasGroupTest, ListFormsNameGroupsAndAllCanvasMeansNothingThere) {
    auto* buy = Group("BuyUiParent");
    auto* list = Group("RepairList");
    app.Step();
    // In a list "AllCanvas" is compared like an ordinary name and matches no group here, while
    // "RepairList" beside it still works.
    JubEvents::SetListCanvasAlphaAc.Raise({"RepairList", "AllCanvas"}, false, 0.0f, 0.0f);
    JubEvents::MoveListCanvasAc.Raise({"AllCanvas"}, false, 0.0f);
    app.Step(2);
    EXPECT_FLOAT_EQ(Canvas(list)->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Canvas(buy)->alpha(), 1.0f);
    EXPECT_EQ(buy->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(Canvas(buy)->blocksRaycasts);
}

TEST_F(CanvasGroupTest, ADestroyedGroupStopsListening) {
    auto* buy = Group("BuyUiParent");
    const size_t before = JubEvents::MoveCanvasAc.Count();
    engine::Destroy(buy->gameObject());
    app.Step();
    EXPECT_EQ(JubEvents::MoveCanvasAc.Count(), before - 1);
    // Clears earlier messages, so the check below concerns this raise alone.
    app.log().Clear();
    JubEvents::MoveCanvasAc.Raise("AllCanvas", false, 0.1f);
    EXPECT_FALSE(app.log().Contains("destroyed"));
}

TEST_F(UiLayerTest, TwoPopupsLiftAGroupAndTheLastOneToCloseRestoresIt) {
    auto* bar = Layer("TopCenter", 12, 2);
    auto* icons = Layer("TopCenter", 5, 0);
    app.Step();
    JubUiLayer::SetAsTopLayerByGroup("TopCenter", 90);
    // A second lift raises the counter but does not add up: the bar goes to 90 + 2 = 92 both
    // times, not to 94.
    JubUiLayer::SetAsTopLayerByGroup("TopCenter", 90);
    EXPECT_EQ(bar->sortingOrder, 92);
    EXPECT_EQ(icons->sortingOrder, 90);
    EXPECT_TRUE(bar->overrideSorting);

    JubUiLayer::SetAsLowLayerByGroup("TopCenter");
    // One popup is still open, so the group keeps its lifted order until the counter reaches zero.
    EXPECT_EQ(JubUiLayer::AsTopCount, 1);
    EXPECT_EQ(bar->sortingOrder, 92);
    JubUiLayer::SetAsLowLayerByGroup("TopCenter");
    EXPECT_EQ(bar->sortingOrder, 12);
    EXPECT_EQ(icons->sortingOrder, 5);

    // One lowering too many: the counter goes below zero, and the next lift and lowering still work.
    JubUiLayer::SetAsLowLayerByGroup("TopCenter");
    EXPECT_EQ(JubUiLayer::AsTopCount, -1);
    JubUiLayer::SetAsTopLayerByGroup("TopCenter", 90);
    // The counter went from -1 to 0 with this lift and returns to -1 with the next lowering.
    // Restoring therefore has to work below zero as well, not just at exactly zero.
    EXPECT_EQ(bar->sortingOrder, 92);
    JubUiLayer::SetAsLowLayerByGroup("TopCenter");
    EXPECT_EQ(bar->sortingOrder, 12);

    // A group without layers leaves the counter alone, so no matching lowering is owed.
    JubUiLayer::SetAsTopLayerByGroup("Nowhere", 90);
    EXPECT_EQ(JubUiLayer::AsTopCount, -1);
}

TEST_F(UiLayerTest, LayersById) {
    auto* first = Layer("", 3, 0, "Gold");
    app.Step();
    JubUiLayer::SetAsTopLayerById("Gold", 95);
    EXPECT_EQ(first->sortingOrder, 95);
    JubUiLayer::SetAsLowLayerById("Gold");
    EXPECT_EQ(first->sortingOrder, 3);
    JubUiLayer::SetAsTopLayerById("Unknown", 95);

    // A later layer with the same id takes it over; destroying the first keeps the second registered.
    auto* second = Layer("", 7, 0, "Gold");
    app.Step();
    // By now the entry belongs to the second layer. The first may remove it only if it is still
    // its own; erasing by id alone would lose the second.
    engine::Destroy(first->gameObject());
    app.Step();
    JubUiLayer::SetAsTopLayerById("Gold", 95);
    EXPECT_EQ(second->sortingOrder, 95);
    engine::Destroy(second->gameObject());
    app.Step();
    // When the layer that holds the id goes, the entry goes too, so no pointer to a destroyed
    // layer is left behind.
    EXPECT_FALSE(JubUiLayer::UiLayerDic.contains("Gold"));
}

TEST_F(UiLayerTest, ALiftBeforeTheLayerStartedStillRestoresItsOwnOrder) {
    auto* bar = Layer("TopCenter", 12, 2);
    // The lift comes before the first step. A layer that noted its order only at its start would
    // note 92 as its own, and the lowering would leave the bar there instead of at 12.
    JubUiLayer::SetAsTopLayerByGroup("TopCenter", 90);
    app.Step();
    EXPECT_EQ(bar->sortingOrder, 92);
    JubUiLayer::SetAsLowLayerByGroup("TopCenter");
    EXPECT_EQ(bar->sortingOrder, 12);
}
