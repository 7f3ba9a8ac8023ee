/*
 * Drives toggles, a slider, an input field and a scroll list with simulated taps and drags, then
 * checks their state and the callbacks they raise. A test has its widget on the canvas, steps a
 * frame and sends pointer input through the driver; typed text goes straight to the input field.
 * ScrollTest sets up a list of 20 items and counts clicks on them, so that a drag can be told from
 * a tap. In that list ContentY is 0 at the top and grows as the list scrolls down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class WidgetsTest : public uitest::UiFixture {};

TEST_F(WidgetsTest, TogglesFlipOnTapAndAGroupKeepsOneOn) {
    std::vector<std::string> changes;
    ui::Node a = Put(ui::Toggle("Music", "Music", true).Pos(0, 100));
    ui::Node b = Put(ui::Toggle("Sound", "Sound", false).Pos(0, -100));
    a.Get<engine::Toggle>()->onValueChanged.Add(&changes,
                                                [&](bool on) { changes.push_back(on ? "a on" : "a off"); });
    b.Get<engine::Toggle>()->onValueChanged.Add(&changes,
                                                [&](bool on) { changes.push_back(on ? "b on" : "b off"); });
    h.Step();
    ASSERT_TRUE(driver.Tap("Music").ok) << driver.last();
    EXPECT_FALSE(a.Get<engine::Toggle>()->isOn());
    // The checkmark is hidden by disabling its image; the object itself stays.
    EXPECT_FALSE(a.Child("Background/Checkmark").Get<engine::Image>()->enabled());

    // Both toggles are off when they join the group. Music then goes on, and the tap on Sound has
    // the group switch Music off first, so "a off" is reported before "b on".
    auto* group = canvas->AddComponent<ToggleGroup>();
    a.Get<engine::Toggle>()->SetGroup(group);
    b.Get<engine::Toggle>()->SetGroup(group);
    changes.clear();
    ASSERT_TRUE(driver.Tap("Music").ok);
    ASSERT_TRUE(driver.Tap("Sound").ok);
    EXPECT_EQ(changes, (std::vector<std::string>{"a on", "a off", "b on"}));
    // The only toggle on stays on: the group allows no switch-off.
    ASSERT_TRUE(driver.Tap("Sound").ok);
    EXPECT_TRUE(b.Get<engine::Toggle>()->isOn());
}

TEST_F(WidgetsTest, SliderFollowsThePointerInWholeNumbers) {
    ui::Node s = Put(ui::Slider("Volume", 0, 10, 0).Size(400, 40));
    auto* slider = s.Get<engine::Slider>();
    slider->SetWholeNumbers(true);
    // The start value lies outside the slider's range of 0 to 10, so a callback that did not come
    // would show.
    float reported = -1;
    slider->onValueChanged.Add(&reported, [&](float v) { reported = v; });
    h.Step();
    // The slider spans x from -200 to 200, so the tap stands for (100 + 200) / 400 x 10 = 7.5.
    driver.TapAt(Screen(100, 0));            // three quarters along
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);  // 7.5 rounds to 8
    EXPECT_FLOAT_EQ(reported, 8.0f);
    // The drag ends 100 units beyond the left end, and the value must stop at the minimum.
    driver.Drag(Screen(100, 0), Screen(-300, 0), 0.1f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // The fill is sized by its anchors: the right one stands at the value's share of the range,
    // here 0.
    EXPECT_FLOAT_EQ(s.Child("Fill Area/Fill").rect()->anchorMax().x, 0.0f);
}

TEST_F(WidgetsTest, InputFieldEndsItsEditWithTheText) {
    ui::Node f = Put(ui::InputField("NameInput", "Your name"));
    auto* field = f.Get<engine::InputField>();
    field->characterLimit = 5;
    std::string ended;
    field->onEndEdit.Add(&ended, [&](const std::string& t) { ended = t; });
    h.Step();
    EXPECT_TRUE(f.Child("Placeholder").Get<engine::Text>()->enabled());
    ASSERT_TRUE(driver.Tap("NameInput").ok);
    EXPECT_TRUE(field->isFocused());
    // Eight letters meet a limit of 5: the first five are kept and the rest dropped, rather than
    // the whole input being refused.
    field->Type("Marianne");
    EXPECT_EQ(field->text(), "Maria");
    EXPECT_EQ(f.Child("Text").Get<engine::Text>()->text(), "Maria");
    EXPECT_FALSE(f.Child("Placeholder").Get<engine::Text>()->enabled());
    // Typing alone must not end the edit; the callback waits until the field is deactivated.
    EXPECT_TRUE(ended.empty());
    field->DeactivateInputField();
    EXPECT_EQ(ended, "Maria");
}

class ScrollTest : public uitest::UiFixture {
protected:
    // The base constructor has already made the canvas, and the members below have their initial
    // values, before this body runs.
    ScrollTest() {
        // Without spacing the 20 items of 100 make exactly 2000 units. The view is 400 high, which
        // leaves a scroll range of 1600.
        ui::Node content = ui::Column("Content").Spacing(0);
        for (int i = 0; i < 20; ++i)
            content.Add(ui::Button("Item" + std::to_string(i), "Item " + std::to_string(i))
                            .Size(500, 100)
                            .OnClick([this] { ++clicks; }));
        ui::Node view = Put(ui::Scroll("List", content).Size(600, 400));
        scroll = view.Get<ScrollRect>();
        contentRect = content.rect();
        // Lets the layout settle before a test reads sizes or aims at an item.
        h.Step();
    }
    float ContentY() const { return contentRect->anchoredPosition().y; }
    ScrollRect* scroll = nullptr;
    RectTransform* contentRect = nullptr;
    // Counts clicks on the whole list, whichever item was hit.
    int clicks = 0;
};

TEST_F(ScrollTest, DraggingMovesTheContentAndGivesNoClick) {
    EXPECT_FLOAT_EQ(contentRect->size().y, 2000.0f);
    const glm::vec2 from = Screen(0, -100);
    // The drag is in screen pixels; at 768 pixels wide a pixel is a canvas unit. The content follows
    // from where the drag began (past the 10-pixel threshold), plus a frame of glide on release.
    driver.Drag(from, from + glm::vec2(0, 150), 0.5f);
    // The press began on an item, and turning into a drag must cancel its click.
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ContentY(), 138.0f);
    EXPECT_LT(ContentY(), 150.0f);
    // A tap on an item still clicks it.
    driver.TapAt(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ItemsScrolledOutOfViewCannotBeTappedUntilScrolledIn) {
    // Item15 covers 1500 to 1600 units down the list, while the view shows 0 to 400.
    const auto r = driver.Tap("Item15");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("out of view (outside Canvas/List/Viewport)"), std::string::npos) << r.message;
    // Position 0 is the bottom end and 1 the top. The view now shows 1600 to 2000, with Item18 at
    // 1800 to 1900.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(driver.Tap("Item18").ok) << driver.last();
    // One click in total, so the refused tap on Item15 reached no item.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, InertiaCarriesOnAfterReleaseAndStopMovementEndsIt) {
    const glm::vec2 from = Screen(0, -150);
    driver.Drag(from, from + glm::vec2(0, 300), 0.1f);
    const float released = ContentY();
    // 300 units in 0.1 seconds is a fast flick, which leaves speed to glide on after the release.
    EXPECT_GT(scroll->velocity().y, 100.0f);
    h.Step(10);
    EXPECT_GT(ContentY(), released + 20.0f);
    scroll->StopMovement();
    const float stopped = ContentY();
    h.Step(10);
    // Ten more frames without movement show that the stop ended the glide itself and did not just
    // pause it for a frame.
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollTest, ElasticEdgesSpringBack) {
    // With inertia off, no glide from the release mixes with the spring-back that is measured
    // here.
    scroll->inertia = false;
    const glm::vec2 from = Screen(0, 100);
    driver.Drag(from, from + glm::vec2(0, -200), 0.2f);
    // Pulled past the top: less than the finger moved, then back to the edge.
    EXPECT_LT(ContentY(), 0.0f);
    EXPECT_GT(ContentY(), -200.0f);
    h.Advance(1.0);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The bottom end is 2000 of content less 400 of view.
    EXPECT_NEAR(ContentY(), 1600.0f, 1e-3f);
}

}  // namespace
