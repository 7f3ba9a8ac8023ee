/*
 * Gives HttpModule scripted answers by URL and checks that requests made through Http::Get stay
 * pending until the harness steps a frame, then carry the expected result, error and text.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

using engine::HttpAnswer;
using engine::HttpRequest;

TEST(HttpTest, RequestsCompleteOnALaterFrameWithTheScriptedAnswerOrANetworkError) {
    engine::testing::Harness h;
    auto& http = h.runtime().Module<engine::HttpModule>();
    http.Script("http://a/ok", HttpAnswer{200, "{\"x\":1}", ""});
    http.Script("http://a/fail", HttpAnswer{404, "missing", ""});
    // Status 0 with an error text stands for a request that got no response, and it ends as
    // ConnectionError with that text.
    http.Script("http://a/down", HttpAnswer{0, "", "Connection refused"});

    struct Case {
        const char* url;
        HttpRequest::Result result;
        const char* error;
        const char* text;
    };
    // A 404 is a ProtocolError but still delivers its body.
    const Case cases[] = {
        {"http://a/ok", HttpRequest::Result::Success, "", "{\"x\":1}"},
        {"http://a/fail", HttpRequest::Result::ProtocolError, "HTTP/1.1 404", "missing"},
        {"http://a/down", HttpRequest::Result::ConnectionError, "Connection refused", ""},
        {"http://a/unscripted", HttpRequest::Result::ConnectionError, engine::HttpModule::kNoNetwork, ""},
    };
    for (const auto& c : cases) {
        auto op = engine::Http::Get(c.url);
        EXPECT_FALSE(op->isDone) << c.url;
        h.Step();
        ASSERT_TRUE(op->isDone) << c.url;
        EXPECT_EQ(op->result, c.result) << c.url;
        EXPECT_EQ(op->error, c.error) << c.url;
        EXPECT_EQ(op->text, c.text) << c.url;
    }
    // The unscripted URL is recorded as well, hence four.
    EXPECT_EQ(http.RequestedUrls().size(), 4u);
}
