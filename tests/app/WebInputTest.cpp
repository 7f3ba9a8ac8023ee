// The browser page's messages: its points on the picture become the game's screen points at any window
// size, and anything malformed is refused whole.
#include <gtest/gtest.h>

#include <string>

#include "app/WebInput.h"

using namespace brevalto::app;

namespace {

TEST(WebInputTest, PagePointsBecomeGamePointsAtAnyPictureSize) {
    struct Case {
        glm::vec2 page, picture, game;
    };
    // A page point is scaled by game size over picture size, then y is flipped. In the centre row
    // 192 * 768/384 = 384 and 1366 - 341.5 * 1366/683 = 683. In the last row the raw result would
    // be (-2, -34), and each axis is clamped to 0.
    const Case cases[] = {
        {{0, 0}, {384, 683}, {0, 1366}},          // top left of the picture: the game's origin is bottom left
        {{384, 683}, {384, 683}, {768, 0}},       // bottom right
        {{192, 341.5f}, {384, 683}, {384, 683}},  // centre, half size
        {{768, 1366}, {1536, 2732}, {384, 683}},  // centre, double size
        {{-1, 700}, {384, 683}, {0, 0}},          // a hair outside: clamped to the edge
    };
    for (const Case& c : cases) {
        const glm::vec2 g = PageToGame(c.page, c.picture, 768, 1366);
        EXPECT_NEAR(g.x, c.game.x, 0.01f) << c.page.x << "," << c.page.y;
        EXPECT_NEAR(g.y, c.game.y, 0.01f) << c.page.x << "," << c.page.y;
    }
}

TEST(WebInputTest, EventsOfEveryKindAreRead) {
    std::string why;
    const auto events = ParseWebMessage(
        R"([{"t":"down","id":1,"x":10,"y":20,"w":100,"h":200},{"t":"move","x":50,"y":100,"w":100,"h":200},
            {"t":"up","id":1,"x":10,"y":20,"w":100,"h":200},{"t":"back"},{"t":"pinch","by":-40,"x":50,"y":100,"w":100,"h":200},
            {"t":"video","watch":true}])",
        768, 1366, why);
    // The result must hold a list before it is dereferenced below; on refusal the test prints the
    // reason left in `why`.
    ASSERT_TRUE(events) << why;
    ASSERT_EQ(events->size(), 6u);
    EXPECT_EQ((*events)[0].kind, WebEvent::Kind::Down);
    EXPECT_EQ((*events)[0].finger, 1);
    // x is 10/100 of 768 = 76.8. The y below is 20/200 of 1366 = 136.6 from the top, so 1366 -
    // 136.6 = 1229.4 from the bottom.
    EXPECT_NEAR((*events)[0].point.x, 76.8f, 0.01f);
    EXPECT_NEAR((*events)[0].point.y, 1229.4f, 0.01f);
    EXPECT_EQ((*events)[1].finger, 0) << "the mouse is finger 0";
    EXPECT_EQ((*events)[3].kind, WebEvent::Kind::Back);
    EXPECT_EQ((*events)[4].kind, WebEvent::Kind::Pinch);
    // The pinch amount comes through as sent, in the page's pixels, although the same event's
    // point is scaled to the game's screen.
    EXPECT_FLOAT_EQ((*events)[4].pinch, -40.0f);
    EXPECT_TRUE((*events)[5].watch);
}

TEST(WebInputTest, MalformedMessagesAreRefusedWhole) {
    // Two brackets around the full limit of spaces make the body two bytes too long. It is still
    // valid JSON, an empty array, so size alone can be the reason for refusing it.
    const std::string huge = "[" + std::string(kMaxWebMessageBytes, ' ') + "]";
    std::string many = "[";
    // `<=` makes one event more than the limit. Each is a valid `back`, so only their number is
    // wrong.
    for (size_t i = 0; i <= kMaxWebEventsPerMessage; ++i) many += std::string(i ? "," : "") + R"({"t":"back"})";
    many += "]";
    // Each row must give its exact reason. The row with a good `back` before an event without a
    // type shows that one bad event refuses its neighbours too. Rows with a bare object get as far
    // as the checks on that event, so a message need not be an array.
    const struct {
        std::string body;
        const char* why;
    } cases[] = {
        {"{not json", "not JSON"},
        {huge, "message too large"},
        {many, "too many events in one message"},
        {R"([{"t":"back"},{"x":1}])", "an event has no type"},
        {R"({"t":"jump","x":1,"y":1,"w":10,"h":10})", "unknown event type"},
        {R"({"t":"down","x":"1","y":1,"w":10,"h":10})", "a down event needs numbers x, y, w and h"},
        {R"({"t":"down","x":50,"y":1,"w":10,"h":10})", "point outside the picture"},
        {R"({"t":"down","x":1,"y":1,"w":0,"h":10})", "picture size out of range"},
        {R"({"t":"down","id":12,"x":1,"y":1,"w":10,"h":10})", "finger id out of range"},
        {R"({"t":"down","id":1.5,"x":1,"y":1,"w":10,"h":10})", "finger id out of range"},
        {R"({"t":"pinch","by":1e9,"x":1,"y":1,"w":10,"h":10})", "a pinch needs by within ±2000 pixels"},
        {R"({"t":"video","watch":"yes"})", "a video answer needs watch true or false"},
        {R"(42)", "an event is not an object"},
    };
    for (const auto& c : cases) {
        // A fresh string for each row, so a reason left by an earlier row cannot pass for this
        // one.
        std::string why;
        EXPECT_FALSE(ParseWebMessage(c.body, 768, 1366, why)) << c.body.substr(0, 60);
        EXPECT_EQ(why, c.why) << c.body.substr(0, 60);
    }
}

}  // namespace
