#pragma once
// The phone's screen in a browser: one page on a local port shows the game's picture live and sends
// the mouse and touch back as the phone's touch screen.
//
//   WebScreen web;                      // Session owns one when started with --web
//   web.Start({"127.0.0.1", 0}, error); // then, on the main thread, around every frame:
//   web.BeforeFrame(); runtime.Step(dt); web.AfterFrame();
//
// The rule: the game is touched only on the main thread. The server's threads queue input and read the
// last encoded picture; rendering happens in AfterFrame, encoding on a thread of its own.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/WebInput.h"

namespace brevalto::app {

struct WebOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: the first free port from 8760
};

class WebScreen {
public:
    WebScreen();
    ~WebScreen();
    WebScreen(const WebScreen&) = delete;
    WebScreen& operator=(const WebScreen&) = delete;

    // Binds and starts serving; false with `error` when the page or the port cannot be had.
    bool Start(const WebOptions& options, std::string& error);
    void Stop();
    int port() const { return port_; }
    std::string Address() const;

    // Main thread: the page's input since the last frame goes to the engine's input.
    void BeforeFrame();
    // Main thread: a new picture (at most 30 a second, only when something may have changed) and the
    // screen's game lines for the page.
    void AfterFrame();

    // Counters for tests and the benchmark.
    uint64_t picturesSent() const { return picturesEncoded_.load(); }

private:
    struct Server;
    void Encode();
    void Publish(std::vector<uint8_t> jpeg, std::string state);

    std::unique_ptr<Server> server_;
    std::thread serverThread_;
    std::thread encoderThread_;
    int port_ = 0;
    std::string host_;

    // Input from the page (server threads in, main thread out).
    std::mutex inputMutex_;
    std::deque<WebEvent> input_;
    bool inputSinceRender_ = false;
    int screenWidth_ = 768, screenHeight_ = 1366;

    // The raw picture handed to the encoder, and what the page reads.
    std::mutex pictureMutex_;
    std::condition_variable pictureReady_;
    std::vector<uint8_t> raw_;
    int rawWidth_ = 0, rawHeight_ = 0;
    std::string rawState_;
    bool rawPending_ = false;
    bool stopping_ = false;
    std::vector<uint8_t> jpeg_;
    std::string state_;  // JSON: scenes, popups, lines, video
    uint64_t pictureId_ = 0;
    std::condition_variable published_;
    std::atomic<uint64_t> picturesEncoded_{0};

    // Main thread's pacing.
    double lastRenderAt_ = -1.0;
    double lastStateAt_ = -1.0;
    std::string lastState_;
    bool stateChanged_ = true;
};

}  // namespace brevalto::app
