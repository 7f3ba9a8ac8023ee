/*
 * Serves the game to one browser page over HTTP and feeds the page's input back. Input posted to
 * /input is parsed on a server thread, queued in input_ and applied by BeforeFrame. AfterFrame
 * renders and leaves raw pixels for the Encode thread, whose Publish stores the JPEG and wakes the
 * /events stream; the page learns the new id there and can fetch /frame.jpg. inputMutex_ guards
 * the input queue and screen size, pictureMutex_ the pictures, their state and stopping_. Until
 * Start has succeeded, the two frame calls return at once.
 */
#include "app/WebScreen.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScreenReport.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/tween/Tween.h"

namespace brevalto::app {
namespace {

constexpr int kFirstPort = 8760;
constexpr int kLastPort = 8799;
constexpr double kPictureInterval = 1.0 / 30.0;
constexpr double kStateInterval = 0.1;
// Even a still screen is sent now and then, so a page that missed a picture catches up.
constexpr double kKeepAlive = 1.0;
constexpr int kJpegQuality = 80;

const char* kBusyPage =
    "<!doctype html><meta charset=utf-8><title>Brevalto</title>"
    "<body style=\"font-family:sans-serif;background:#1f2433;color:#eee\"><h1>Brevalto is already in play</h1>"
    "<p>Another page is playing this game. Close it, then reload this one.</p></body>";

// Seconds since the first call, from a clock that never jumps back. The result is never negative,
// so -1 can stand for "not yet" in lastRenderAt_ and lastStateAt_.
double Now() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}

// The indent of -1 keeps the JSON on one line. That matters because the text goes unchanged into a
// "data:" line of the event stream, where a line break would end the field.
std::string StateOf(const Screen& s) {
    nlohmann::json j;
    j["scenes"] = s.scenes;
    j["popups"] = s.popups;
    j["lines"] = s.lines;
    j["video"] = engine::PublisherSdk::Get().VideoAwaitingAnswer();
    // Texts from the game may hold anything: never let a bad byte end the picture stream.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// page and script are filled before the server thread starts and only read afterwards, so the
// handlers use them without a lock. viewers is 0 or 1 and marks the one open event stream.
struct WebScreen::Server {
    httplib::Server http;
    std::string page;
    std::string script;
    std::atomic<int> viewers{0};
    std::mutex droppedMutex;
    std::vector<std::string> dropped;  // why input was refused, logged on the main thread
};

WebScreen::WebScreen() = default;

WebScreen::~WebScreen() { Stop(); }

std::string WebScreen::Address() const {
    const bool v6 = host_.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + "/";
}

bool WebScreen::Start(const WebOptions& options, std::string& error) {
    server_ = std::make_unique<Server>();
    Server& s = *server_;
    const std::string dir = std::string(BREVALTO_RESOURCES_DIR) + "/web/";
    // Both files are read once, here; a change on disk shows only after another Start.
    if (!ReadFile(dir + "index.html", s.page) || !ReadFile(dir + "app.js", s.script)) {
        error = "the page is missing from " + dir;
        server_.reset();
        return false;
    }
    host_ = options.host;
    // The same limit as in ParseWebMessage, so the library refuses a larger body before the
    // handler sees it.
    s.http.set_payload_max_length(kMaxWebMessageBytes);
    // The library's default lets a second program bind the same port and take half the requests: one game,
    // one port. A restart may still reuse the port of one that just ended.
    s.http.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });

    s.http.Get("/", [this](const httplib::Request&, httplib::Response& res) {
        // This only looks at the viewer count. The place is taken when the page opens /events, not
        // when it is loaded.
        if (server_->viewers.load() > 0) {
            res.status = 409;
            res.set_content(kBusyPage, "text/html; charset=utf-8");
            return;
        }
        res.set_header("Cache-Control", "no-store");
        res.set_content(server_->page, "text/html; charset=utf-8");
    });
    s.http.Get("/app.js", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        res.set_content(server_->script, "text/javascript; charset=utf-8");
    });
    s.http.Get("/frame.jpg", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(pictureMutex_);
        // Before the first picture is published there is nothing to send, so the answer is 204
        // with no body.
        if (jpeg_.empty()) {
            res.status = 204;
            return;
        }
        res.set_header("Cache-Control", "no-store");
        // A newer picture may have been published since the page heard of one, so the header tells
        // which id these bytes belong to.
        res.set_header("X-Picture", std::to_string(pictureId_));
        res.set_content(reinterpret_cast<const char*>(jpeg_.data()), jpeg_.size(), "image/jpeg");
    });
    s.http.Get("/events", [this](const httplib::Request&, httplib::Response& res) {
        int none = 0;
        // Test and claim are one atomic step, so of two pages connecting together just one gets
        // the stream. The release callback at the end of the provider gives the place back.
        if (!server_->viewers.compare_exchange_strong(none, 1)) {
            res.status = 409;
            res.set_content("already in play", "text/plain");
            return;
        }
        res.set_header("Cache-Control", "no-store");
        // The last id sent on this stream, shared with the provider, which is called again and
        // again. It starts at 0 and published ids start at 1, so a page that joins late is told of
        // the current picture at once.
        auto sent = std::make_shared<uint64_t>(0);
        res.set_chunked_content_provider(
            "text/event-stream",
            [this, sent](size_t, httplib::DataSink& sink) {
                std::string message;
                {
                    std::unique_lock lock(pictureMutex_);
                    published_.wait_for(lock, std::chrono::milliseconds(500),
                                        [&] { return stopping_ || pictureId_ > *sent; });
                    // Returning false ends the stream, so a stop does not have to wait for the
                    // page to close.
                    if (stopping_) return false;
                    if (pictureId_ > *sent) {
                        *sent = pictureId_;
                        // Only the newest id is announced. If 5, 6 and 7 were published since the
                        // last write, the page hears of 7 alone.
                        message = "data: {\"id\":" + std::to_string(pictureId_) + ",\"state\":" + state_ + "}\n\n";
                    }
                }
                // A comment line now and then tells a closed page from a quiet screen.
                if (message.empty()) message = ": still\n\n";
                // Written after the lock is released, so a slow connection does not hold up
                // Publish or AfterFrame.
                return sink.write(message.data(), message.size());
            },
            [this](bool) { server_->viewers.store(0); });
    });
    s.http.Post("/input", [this](const httplib::Request& req, httplib::Response& res) {
        std::string why;
        int w = 0, h = 0;
        {
            std::lock_guard lock(inputMutex_);
            // The size is copied under the lock because BeforeFrame writes it on the main thread.
            // Parsing then runs without the lock and does not hold up a frame.
            w = screenWidth_;
            h = screenHeight_;
        }
        auto events = ParseWebMessage(req.body, w, h, why);
        if (!events) {
            std::lock_guard lock(server_->droppedMutex);
            // At most 16 reasons wait for BeforeFrame to log them; further ones are discarded, so
            // a stream of bad messages cannot grow the list.
            if (server_->dropped.size() < 16) server_->dropped.push_back(why);
            res.status = 400;
            res.set_content(why, "text/plain");
            return;
        }
        std::lock_guard lock(inputMutex_);
        // A page that sends faster than the game reads loses its oldest moves, never its presses.
        for (const WebEvent& e : *events) input_.push_back(e);
        while (input_.size() > 4 * kMaxWebEventsPerMessage) input_.pop_front();
        res.status = 204;
    });

    bool bound = false;
    // A given port is tried once, with no fallback to another. Port 0 walks from 8760 to 8799 and
    // keeps the first that binds.
    if (options.port > 0) {
        bound = s.http.bind_to_port(options.host, options.port);
        port_ = options.port;
    } else {
        for (int p = kFirstPort; p <= kLastPort && !bound; ++p) {
            bound = s.http.bind_to_port(options.host, p);
            if (bound) port_ = p;
        }
    }
    if (!bound) {
        error = "cannot listen on " + options.host + (options.port > 0 ? ":" + std::to_string(options.port) : "");
        server_.reset();
        return false;
    }
    // The threads start only after the port is bound, so the failure paths above can drop server_
    // with nobody using it.
    serverThread_ = std::thread([this] { server_->http.listen_after_bind(); });
    encoderThread_ = std::thread([this] { Encode(); });
    return true;
}

// Does nothing without a server, so the destructor may call it again. The order matters: wake the
// waiting threads, stop the server, join both threads, and only then free server_, which the
// handlers still use.
void WebScreen::Stop() {
    if (!server_) return;
    {
        // Set under the mutex, so a thread that has just tested stopping_ and is about to wait
        // cannot miss the notification.
        std::lock_guard lock(pictureMutex_);
        stopping_ = true;
    }
    pictureReady_.notify_all();
    published_.notify_all();
    // A stop before the server thread began listening would be lost, and the thread would listen on.
    for (int i = 0; i < 200 && !server_->http.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server_->http.stop();
    if (serverThread_.joinable()) serverThread_.join();
    if (encoderThread_.joinable()) encoderThread_.join();
    server_.reset();
}

// Moves queued input to the engine in two steps: events are taken out under inputMutex_, then
// applied without it, so engine calls never block a server thread.
void WebScreen::BeforeFrame() {
    if (!server_) return;
    const auto& device = engine::Runtime::Current().device();
    std::vector<WebEvent> now;
    {
        std::lock_guard lock(inputMutex_);
        screenWidth_ = device.screenWidth;
        screenHeight_ = device.screenHeight;
        // A press and a release of one finger need a frame each: what follows waits for the next one.
        std::set<int> pressedOrReleased;
        while (!input_.empty()) {
            const WebEvent& e = input_.front();
            const bool edge = e.kind == WebEvent::Kind::Down || e.kind == WebEvent::Kind::Up;
            // Breaking off, instead of skipping, keeps the order across all fingers. Down, Move,
            // Up of finger 0 take two frames: the Down goes alone, since the Move meets a finger
            // already in the set, and the next frame takes Move and Up.
            if (edge && !pressedOrReleased.insert(e.finger).second) break;
            if (e.kind == WebEvent::Kind::Move && pressedOrReleased.count(e.finger)) break;
            now.push_back(e);
            input_.pop_front();
        }
    }
    {
        std::lock_guard lock(server_->droppedMutex);
        for (const std::string& why : server_->dropped) engine::LogWarning("web page: input dropped: " + why);
        server_->dropped.clear();
    }
    for (const WebEvent& e : now) {
        inputSinceRender_ = true;
        switch (e.kind) {
            case WebEvent::Kind::Down:
                engine::Input::Press(e.finger, e.point);
                break;
            case WebEvent::Kind::Move:
                // A page can send moves with no finger down, such as a mouse passing over the
                // picture; these are not passed on.
                if (engine::Input::IsPointerDown(e.finger)) engine::Input::Move(e.finger, e.point);
                break;
            case WebEvent::Kind::Up:
                if (engine::Input::IsPointerDown(e.finger)) engine::Input::Release(e.finger, e.point);
                break;
            case WebEvent::Kind::Back:
                engine::Input::PressKey(engine::KeyCode::Escape);
                break;
            case WebEvent::Kind::Pinch:
                engine::Input::FeedPinch(e.pinch);
                break;
            case WebEvent::Kind::Video:
                engine::PublisherSdk::Get().AnswerVideo(e.watch ? engine::VideoOutcome::Watched
                                                                : engine::VideoOutcome::Skipped);
                break;
        }
    }
}

void WebScreen::AfterFrame() {
    if (!server_) return;
    const double now = Now();
    // The screen is described at most ten times a second, and only a text that differs from the
    // last one asks for a new picture.
    if (lastStateAt_ < 0 || now - lastStateAt_ >= kStateInterval) {
        lastStateAt_ = now;
        std::string state = StateOf(DescribeScreen());
        if (state != lastState_) {
            lastState_ = std::move(state);
            stateChanged_ = true;
        }
    }
    if (lastRenderAt_ >= 0 && now - lastRenderAt_ < kPictureInterval) return;
    const bool moving = engine::Tween::Count() > 0;
    // A still screen is skipped until a second has passed since the last picture; input, a changed
    // state or a running tween lifts that wait, but not the 30 a second limit above.
    if (!inputSinceRender_ && !stateChanged_ && !moving && lastRenderAt_ >= 0 && now - lastRenderAt_ < kKeepAlive)
        return;
    {
        std::lock_guard lock(pictureMutex_);
        // Returns with the flags and lastRenderAt_ untouched, so the pending change is tried again
        // next frame and not lost.
        if (rawPending_) return;  // the encoder is still on the last one
    }
    const std::shared_ptr<engine::Texture2D> picture = engine::Rendering::RenderScreen();
    if (!picture) return;
    {
        std::lock_guard lock(pictureMutex_);
        raw_ = picture->raw();
        rawWidth_ = picture->width();
        rawHeight_ = picture->height();
        // The state travels with its picture, so the page gets the two as a pair.
        rawState_ = lastState_;
        rawPending_ = true;
    }
    pictureReady_.notify_one();
    lastRenderAt_ = now;
    inputSinceRender_ = false;
    stateChanged_ = false;
}

// Runs on the encoder thread and works only on its own copies, so the slow JPEG step holds no
// lock.
void WebScreen::Encode() {
    for (;;) {
        std::vector<uint8_t> raw;
        std::string state;
        int w = 0, h = 0;
        {
            std::unique_lock lock(pictureMutex_);
            pictureReady_.wait(lock, [this] { return stopping_ || rawPending_; });
            if (stopping_) return;
            // Takes the pixels without copying. rawPending_ stays true until Publish, which keeps
            // AfterFrame from handing over another picture meanwhile.
            raw.swap(raw_);
            state = rawState_;
            w = rawWidth_;
            h = rawHeight_;
        }
        engine::Texture2D texture(w, h);
        texture.raw().swap(raw);
        std::vector<uint8_t> jpeg = texture.EncodeToJPG(kJpegQuality);
        Publish(std::move(jpeg), std::move(state));
    }
}

void WebScreen::Publish(std::vector<uint8_t> jpeg, std::string state) {
    {
        std::lock_guard lock(pictureMutex_);
        // Cleared even when encoding gave nothing; otherwise AfterFrame would never render again.
        // The page then keeps the previous picture and id.
        rawPending_ = false;
        if (!jpeg.empty()) {
            jpeg_ = std::move(jpeg);
            state_ = std::move(state);
            // Picture, state and id change under one lock, so the stream never announces an id
            // whose picture is not yet there.
            ++pictureId_;
        }
    }
    picturesEncoded_.fetch_add(1);
    published_.notify_all();
}

}  // namespace brevalto::app
