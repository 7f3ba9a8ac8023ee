// The browser screen's server: only its page, script, picture and two channels answer; bad input is
// refused and logged on the game's thread; one page plays at a time; pictures follow the frames.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/WebScreen.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiBuilder.h"

using namespace brevalto::app;

namespace {

// A running game with one red box to draw, and the web server beside it. Members are destroyed in
// reverse order, so `web` goes before the harness `h`.
struct Served {
    engine::testing::Harness h;
    WebScreen web;
    Served() {
        engine::ui::UiCamera();
        engine::ui::EventSystem();
        engine::ui::Canvas("Canvas", nullptr).Add(engine::ui::Image("Box").Size(200, 200).Color("#FF0000"));
        std::string error;
        // A fatal gtest assertion cannot be used in a constructor, so a failed start is only
        // recorded here.
        EXPECT_TRUE(web.Start({}, error)) << error;
    }
    // One turn of the game's loop, with the server's two calls on either side of the step.
    // Requests are answered on other threads, but posted input reaches the game only through here.
    void Frame() {
        web.BeforeFrame();
        h.Step();
        web.AfterFrame();
    }
};

TEST(WebScreenTest, OnlyThePageItsScriptThePictureAndTheChannelsAnswer) {
    Served s;
    httplib::Client client("127.0.0.1", s.web.port());
    EXPECT_EQ(client.Get("/")->status, 200);
    EXPECT_EQ(client.Get("/app.js")->status, 200);
    for (const char* path : {"/index.html", "/../app/WebScreen.cpp", "/etc/passwd", "/web/app.js", "/%2e%2e/CMakeLists.txt"})
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    EXPECT_EQ(client.Post("/anything", "x", "text/plain")->status, 404);

    // A picture comes with the frames, not before.
    EXPECT_EQ(client.Get("/frame.jpg")->status, 204);
    // Waits for the first picture for at most 120 frames, with a 5 ms pause after each. If none
    // comes, the status check after the loop fails.
    for (int i = 0; i < 120 && s.web.picturesSent() == 0; ++i) {
        s.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    auto picture = client.Get("/frame.jpg");
    ASSERT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/jpeg");
    // A JPEG file begins with the byte 0xFF. Where `char` is signed that byte would compare as -1,
    // hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(picture->body[0]), 0xFF);
}

TEST(WebScreenTest, BadInputIsRefusedAndGoodInputTouchesTheScreenOnTheGamesThread) {
    Served s;
    httplib::Client client("127.0.0.1", s.web.port());
    EXPECT_EQ(client.Post("/input", "{oops", "application/json")->status, 400);
    // These brackets are not valid JSON either, so 413 instead of 400 shows that the size is
    // checked before the parsing.
    EXPECT_EQ(client.Post("/input", std::string(20000, '['), "application/json")->status, 413);
    EXPECT_EQ(client.Post("/input", R"({"t":"down","x":5,"y":5,"w":100,"h":100})", "application/json")->status, 204);
    EXPECT_FALSE(engine::Input::IsPointerDown(0)) << "nothing touches the game before its frame";
    s.Frame();
    EXPECT_TRUE(engine::Input::IsPointerDown(0));
    // The refused body was answered with 400 at once, but its log line is looked for only after a
    // frame has run.
    EXPECT_TRUE(s.h.log().Contains("web page: input dropped: not JSON"));
    EXPECT_EQ(client.Post("/input", R"({"t":"up","x":5,"y":5,"w":100,"h":100})", "application/json")->status, 204);
    s.Frame();
    s.Frame();
    EXPECT_FALSE(engine::Input::IsPointerDown(0));
}

TEST(WebScreenTest, OnePageAtATime) {
    Served s;
    std::atomic<bool> stop{false};
    std::atomic<bool> streaming{false};
    std::thread first([&] {
        httplib::Client c("127.0.0.1", s.web.port());
        // This request stays open for as long as the receiver returns true, which keeps the first
        // page in play while the second client asks. The flags are atomic because two threads
        // share them.
        c.Get("/events", [&](const char*, size_t) {
            streaming = true;
            return !stop.load();
        });
    });
    for (int i = 0; i < 200 && !streaming; ++i) {
        s.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(streaming);
    httplib::Client second("127.0.0.1", s.web.port());
    auto page = second.Get("/");
    EXPECT_EQ(page->status, 409);
    EXPECT_NE(page->body.find("already in play"), std::string::npos);
    EXPECT_EQ(second.Get("/events")->status, 409);
    stop = true;
    // The receiver sees `stop` only when more data arrives, so the frames go on for about a second
    // before the join; returning false then ends the request.
    for (int i = 0; i < 100; ++i) {
        s.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    first.join();
    EXPECT_EQ(second.Get("/")->status, 200) << "the first page has gone";
}

TEST(WebScreenTest, TwoGamesNeverShareAPort) {
    Served first;
    WebScreen second;
    std::string error;
    ASSERT_TRUE(second.Start({}, error)) << error;
    EXPECT_NE(second.port(), first.web.port());
    WebScreen sameAsked;
    // A port asked for by number is not swapped for a free one: the start fails and `error` says
    // why.
    EXPECT_FALSE(sameAsked.Start({"127.0.0.1", first.web.port()}, error));
    EXPECT_NE(error.find("cannot listen"), std::string::npos) << error;
}

}  // namespace
