/*
 * Checks layout groups, the size fitter and layout elements by the positions and sizes they give
 * their children. Each test builds a small tree, steps a frame so that the layout runs, and
 * compares edges with sums worked out by hand. Positions are read through TopLeft in the parent's
 * local space, so the parent's pivot decides where zero lies. The last test compares the
 * components' own interface answers with dynamic_cast.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class LayoutTest : public uitest::UiFixture {
protected:
    ui::Node Item(const char* name, float w, float h) { return ui::Image(name).Size(w, h); }
    static glm::vec2 TopLeft(const RectTransform* r) {
        const Rect rect = r->rect();
        // rect() is measured from the pivot and localPosition places that pivot in the parent, so
        // the sum is the corner in the parent's space. Y grows upwards, hence the added height.
        return glm::vec2(r->localPosition()) + glm::vec2(rect.x, rect.y + rect.height);
    }
};

TEST_F(LayoutTest, ColumnStacksChildrenAndTheFitterTakesTheirHeight) {
    ui::Node col =
        Put(ui::Column("List").Size(300, 10).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Spacing(10).Padding(5, 5, 20,
                                                                                                    20));
    // Fits the height and leaves the width alone, so the 10 units given above are a placeholder
    // that the first layout replaces.
    col.Fit(false, true);
    col.Add(Item("A", 100, 50)).Add(Item("B", 200, 80)).Add(Item("C", 100, 30));
    h.Step();
    // 20 + 50 + 10 + 80 + 10 + 30 + 20
    EXPECT_FLOAT_EQ(col.rect()->size().y, 220.0f);
    // Children centred (upper centre), from the top padding down.
    const RectTransform* b = col.Child("B").rect();
    // The column's pivot is its top centre, so y = 0 is its upper edge and x = 0 its middle; B,
    // 200 wide, therefore starts at -100.
    EXPECT_FLOAT_EQ(TopLeft(b).y, -20.0f - 50.0f - 10.0f);
    EXPECT_FLOAT_EQ(TopLeft(b).x, -100.0f);
    // Padding and spacing are writable; the next canvas update follows.
    col.Get<VerticalLayoutGroup>()->spacing = 0;
    h.Step();
    // Without the two gaps of 10, the height drops from 220 to 200.
    EXPECT_FLOAT_EQ(col.rect()->size().y, 200.0f);
}

TEST_F(LayoutTest, ControlledChildrenShareTheSpareRoomByFlexibility) {
    ui::Node row = Put(ui::Panel("Row").Size(400, 100));
    auto* g = row.go()->AddComponent<HorizontalLayoutGroup>();
    // With forced expansion off, the spare width is split by the flexible widths set below.
    g->childForceExpandWidth = false;
    g->spacing = 0;
    ui::Node a = Item("A", 0, 0);
    a.With<LayoutElement>([](LayoutElement& e) {
        e.SetPreferredWidth(100);
        e.SetFlexibleWidth(1);
    });
    ui::Node b = Item("B", 0, 0);
    b.With<LayoutElement>([](LayoutElement& e) {
        e.SetPreferredWidth(100);
        e.SetFlexibleWidth(3);
    });
    row.Add(a).Add(b);
    h.Step();
    // 200 spare units: A gets a quarter, B three quarters; heights fill the row.
    EXPECT_FLOAT_EQ(a.rect()->size().x, 150.0f);
    EXPECT_FLOAT_EQ(b.rect()->size().x, 250.0f);
    EXPECT_FLOAT_EQ(b.rect()->size().y, 100.0f);
    // The row's left edge is at -200, and A takes 150 of it, so B begins at -50.
    EXPECT_FLOAT_EQ(TopLeft(b.rect()).x, -50.0f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
    ui::Node grid = Put(ui::Grid("Grid", {100, 50}, {10, 10}).Size(330, 400));
    for (int i = 0; i < 5; ++i) grid.Add(Item(("Cell" + std::to_string(i)).c_str(), 1, 1));
    h.Step();
    // Three columns fit 330 units; the fourth cell starts the second row.
    const RectTransform* c3 = grid.Child("Cell3").rect();
    EXPECT_EQ(c3->size(), glm::vec2(100, 50));
    // The grid's pivot is its centre, so its left edge is -330 / 2 and its top 400 / 2. The second
    // row lies one cell and one gap lower, 50 + 10.
    EXPECT_FLOAT_EQ(TopLeft(c3).x, -165.0f);
    EXPECT_FLOAT_EQ(TopLeft(c3).y, 200.0f - 60.0f);
    grid.Get<GridLayoutGroup>()->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.Get<GridLayoutGroup>()->constraintCount = 2;
    grid.Get<GridLayoutGroup>()->cellSize = {80, 80};
    // Rebuilds at once, so the new constraint and cell size can be checked without stepping a
    // frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid.rect());
    // With two columns, Cell2 is the first of the second row, one 80 unit cell and a 10 unit gap
    // below the top.
    EXPECT_FLOAT_EQ(TopLeft(grid.Child("Cell2").rect()).y, 200.0f - 90.0f);
}

TEST_F(LayoutTest, FitterSizesATextToItsPreferredSize) {
    ui::Node label = Put(ui::Text("Tip", "abcd", 20));
    label.Fit(true, true);
    h.Step();
    // Four characters at 10 units each in this font size; halving the text below must halve the
    // width again.
    EXPECT_FLOAT_EQ(label.rect()->size().x, 40.0f);
    EXPECT_FLOAT_EQ(label.rect()->size().y, 23.0f);
    label.Get<engine::Text>()->SetText("ab");
    h.Step();
    EXPECT_FLOAT_EQ(label.rect()->size().x, 20.0f);
}

TEST_F(LayoutTest, InactiveAndIgnoringChildrenAreLeftOut) {
    ui::Node col = Put(ui::Column("List").Size(300, 400).Anchor({0.5f, 1}).Pivot({0.5f, 1}));
    ui::Node hidden = Item("Hidden", 100, 100);
    ui::Node free = Item("Free", 100, 100);
    free.With<LayoutElement>([](LayoutElement& e) { e.SetIgnoreLayout(true); });
    free.Pos(77, 0);
    col.Add(hidden).Add(free).Add(Item("Shown", 100, 40));
    // The child is switched off after being added but before the first layout, which must then
    // skip it.
    hidden.go()->SetActive(false);
    h.Step();
    // Either left-out child would push this one down by 100 if it still took up space.
    EXPECT_FLOAT_EQ(TopLeft(col.Child("Shown").rect()).y, 0.0f);
    // Ignoring the layout also means the position set by hand is kept.
    EXPECT_FLOAT_EQ(free.rect()->anchoredPosition().x, 77.0f);
}

// The layout finds its elements and controllers through the components' own answers, not casts: every
// layout component must give the interfaces it has.
TEST_F(LayoutTest, EveryLayoutComponentAnswersForTheInterfacesItHas) {
    GameObject* label = Put(ui::Text("Label", "ab", 20)).go();
    label->AddComponent<LayoutElement>();
    label->AddComponent<ContentSizeFitter>();
    GameObject* row = Put(ui::Image("Row")).go();
    row->AddComponent<HorizontalLayoutGroup>();
    GameObject* column = Put(ui::Image("Column")).go();
    column->AddComponent<VerticalLayoutGroup>();
    GameObject* grid = Put(ui::Image("Grid")).go();
    grid->AddComponent<GridLayoutGroup>();
    int checked = 0;
    for (GameObject* go : {label, row, column, grid})
        for (const auto& c : go->Components()) {
            // Names the component in a failure, since the checks below run for many of them in one
            // loop.
            SCOPED_TRACE(typeid(*c).name());
            // The cast is the reference: a component that implements an interface but doesn't
            // override its answer fails here, as does one that claims an interface it lacks.
            EXPECT_EQ(c->AsLayoutElement(), dynamic_cast<ILayoutElement*>(c.get()));
            EXPECT_EQ(c->AsLayoutController(), dynamic_cast<ILayoutController*>(c.get()));
            EXPECT_EQ(c->IsLayoutSelfController(), dynamic_cast<ILayoutSelfController*>(c.get()) != nullptr);
            EXPECT_EQ(c->AsLayoutIgnorer(), dynamic_cast<ILayoutIgnorer*>(c.get()));
            // A component with both interfaces counts once. The total guards against the loop
            // passing because it met too few components.
            if (dynamic_cast<ILayoutElement*>(c.get()) || dynamic_cast<ILayoutController*>(c.get())) ++checked;
        }
    // Text, layout element, fitter, three groups and the three images.
    EXPECT_EQ(checked, 9);
}

}  // namespace
