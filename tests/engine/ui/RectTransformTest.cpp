/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a local
 * rectangle and a local position, and that the values can be read back. The tests hang children
 * under a 400 x 200 parent or under the fixture's canvas, set layout values through the builder or
 * the setters, and compare the results with numbers worked out by hand. A position runs from the
 * anchored position through the anchor point in the parent to the local position, and one test
 * drives it the other way. Later tests cover templates, reparenting and the canvas's own
 * rectangle.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public uitest::UiFixture {
protected:
    // A 400 x 200 parent at the canvas centre.
    RectTransform* Parent(glm::vec2 pivot = glm::vec2(0.5f)) {
        ui::Node p = Put(ui::Panel("Parent").Size(400, 200).Pivot(pivot));
        return p.rect();
    }
};

// One row of the placement table. The size is the anchor span in the parent plus sizeDelta. rect
// is measured from the child's own pivot, while local runs from the parent's pivot to the child's.
struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    glm::vec2 parentPivot;
    Rect rect;        // expected local rectangle
    glm::vec2 local;  // expected local position in the parent
};

// In the bottom strip the anchors span the full width and none of the height, so the size is 400 +
// 0 by 0 + 30. The anchor line lies at y = -100, and an anchored y of 5 gives a local y of -95.
// With the parent's pivot at its bottom-left corner, the parent's centre is at (200, 100) instead
// of (0, 0).
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {0.5f, 0.5f},
         {-50, -25, 100, 50},
         {10, 20}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {0, 0},
         {0.5f, 0.5f},
         {-100, -50, 100, 50},
         {200, 100}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {0.5f, 0.5f},
         {-190, -80, 380, 160},
         {0, 0}},
        {"bottom strip",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 5},
         {0.5f, 0.5f},
         {-200, 0, 400, 30},
         {0, -95}},
        {"parent pivot bottom-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 10},
         {0, 0},
         {0, 0},
         {-5, -5, 10, 10},
         {200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh parent per row, since the parent's pivot is part of the case.
        RectTransform* parent = Parent(c.parentPivot);
        ui::Node child(GameObject::Create("Child", parent));
        RectTransform* r = child.rect();
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchored);
        const Rect got = r->rect();
        EXPECT_FLOAT_EQ(got.x, c.rect.x);
        EXPECT_FLOAT_EQ(got.y, c.rect.y);
        EXPECT_FLOAT_EQ(got.width, c.rect.width);
        EXPECT_FLOAT_EQ(got.height, c.rect.height);
        EXPECT_FLOAT_EQ(r->localPosition().x, c.local.x);
        EXPECT_FLOAT_EQ(r->localPosition().y, c.local.y);
        EXPECT_EQ(r->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchorsWhenTheParentResizes) {
    RectTransform* parent = Parent();
    ui::Node corner(GameObject::Create("Corner", parent));
    corner.Anchor({1, 1}).Pivot({1, 1}).Size(50, 50).Pos(-10, -10);
    ui::Node fill(GameObject::Create("Fill", parent));
    fill.Stretch(5);
    // Anchors are fractions of the parent, so at 600 x 300 the top-right anchor moves from (200,
    // 100) to (300, 150); less 10 on both axes gives (290, 140). Fill loses 5 on two sides per
    // axis, which leaves 590 x 290.
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(corner.rect()->anchoredPosition(), glm::vec2(-10, -10));
    EXPECT_FLOAT_EQ(corner.rect()->localPosition().x, 290.0f);
    EXPECT_FLOAT_EQ(corner.rect()->localPosition().y, 140.0f);
    EXPECT_EQ(fill.rect()->size(), glm::vec2(590, 290));
    // A tween or a world move writes the local position; the anchored position follows it.
    corner.rect()->SetLocalPosition({0, 0, 0});
    // Local (0, 0) lies 300 left of the top-right anchor and 150 below it.
    EXPECT_EQ(corner.rect()->anchoredPosition(), glm::vec2(-300, -150));
}

TEST_F(RectTransformTest, OffsetsAndInsetsRoundTrip) {
    RectTransform* parent = Parent();
    ui::Node n(GameObject::Create("N", parent));
    RectTransform* r = n.rect();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    EXPECT_EQ(r->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(r->offsetMax(), glm::vec2(-30, -40));
    // 400 - 10 - 30 wide and 200 - 20 - 40 high. Setting the upper offset must leave the lower one
    // alone.
    EXPECT_EQ(r->size(), glm::vec2(360, 140));
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
    EXPECT_FLOAT_EQ(r->rect().height, 60.0f);
    const auto corners = r->GetWorldCorners();
    // Corner 1 is the top-left one. Taken back into the parent's space it can be compared with the
    // parent's top edge, which is at y = 100 because the pivot is central.
    const glm::vec3 topLeftInParent = parent->InverseTransformPoint(corners[1]);
    EXPECT_NEAR(topLeftInParent.y, 100.0f - 15.0f, 1e-3f);
}

GameObject* TopBarTemplate() {
    ui::Node bar = ui::Image("TopBar");
    // The bar is anchored across its parent's top edge with the pivot on its own top edge. A size
    // delta of 0 in x means the parent's full width, and 20 units stay free above the bar.
    bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 120).Pos(0, -20);
    return bar.go();
}

TEST_F(RectTransformTest, InstantiatedTemplateKeepsItsAnchoredLayoutUnderItsParent) {
    Template tpl(TopBarTemplate);
    GameObject* bar = Instantiate(&tpl, canvas->transform());
    auto* r = dynamic_cast<RectTransform*>(bar->transform());
    // Fatal on failure, because the next lines dereference r.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(0, -20));
    EXPECT_FLOAT_EQ(r->size().x, 768.0f);
    const float canvasTop = canvas->GetComponent<Canvas>()->rectTransform()->size().y * 0.5f;
    EXPECT_FLOAT_EQ(r->localPosition().y, canvasTop - 20.0f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPosition) {
    RectTransform* parent = Parent();
    ui::Node a(GameObject::Create("A", parent));
    a.Pos(50, 30);
    const glm::vec3 before = a.rect()->position();
    // Other sits elsewhere on the canvas, so A's local position has to change for its world
    // position to stay.
    ui::Node other = Put(ui::Panel("Other").Anchor({0, 0}).Pos(100, 100));
    a.rect()->SetParent(other.rect(), true);
    EXPECT_NEAR(glm::distance(a.rect()->position(), before), 0.0f, 1e-4f);
}

TEST_F(RectTransformTest, TheCanvasSpansTheUiCameraView) {
    const auto corners = canvas->GetComponent<Canvas>()->rectTransform()->GetWorldCorners();
    // Orthographic size 5: the canvas is 10 world units tall, centred on the camera, in its depth-0 plane.
    EXPECT_NEAR(corners[1].y - corners[0].y, 10.0f, 1e-4f);
    // The width follows from the 768 x 1366 screen: about 5.62 units.
    EXPECT_NEAR(corners[2].x - corners[1].x, 10.0f * 768.0f / 1366.0f, 1e-4f);
    EXPECT_NEAR(corners[0].z, camera->transform()->position().z, 1e-5f);
}

}  // namespace
