#pragma once
// A rewarded-video ad object of the publisher SDK stand-in. The game creates one per load, sets its load
// callbacks, loads, sets the interaction callbacks once it is cached, shows it and disposes of it.
//
// Every callback arrives on a later frame through the main-thread queue. A load answers loaded then
// cached (or an error). A showing answers show and then, one step per few frames, the sequence of its
// outcome (see VideoOutcome). A showing under way keeps its callbacks even when the object is disposed,
// as a device does when the player is still on the video's end card.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PublisherSdk;

struct RewardedVideoParams {
    std::string androidAdId;
    std::string iosAdId;
    int orientation = 1;
    bool expressAd = true;
    std::string userId;
    std::string rewardName;
    int rewardAmount = 1;
};

struct RewardedVideoLoadListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void()> onLoaded;
    std::function<void()> onCached;
};

struct RewardedVideoInteractionListener {
    std::function<void()> onShow;
    std::function<void()> onClose;
    std::function<void()> onVideoError;
    std::function<void(bool verified, int amount, const std::string& name)> onRewardVerify;
    std::function<void()> onClick;
    std::function<void()> onSkipped;
    std::function<void()> onComplete;
};

// How a showing ends.
enum class VideoOutcome {
    Watched,              // show, reward verified, complete, close
    Skipped,              // show, skipped, reward not verified, close (the player closed it early)
    Failed,               // show, video error, reward not verified, close
    ClosedWithoutReward,  // show, close; no reward callback at all
    RewardAfterClose,     // show, complete, close, and the verified reward some seconds later
    NeverCloses,          // show only
    Pending,              // from a decision hook: the answer comes later through PublisherSdk::AnswerVideo
};
const char* VideoOutcomeName(VideoOutcome outcome);

class RewardedVideoAd : public std::enable_shared_from_this<RewardedVideoAd> {
public:
    explicit RewardedVideoAd(PublisherSdk* sdk, int id) : sdk_(sdk), id_(id) {}

    void SetLoadListener(RewardedVideoLoadListener listener) { load_ = std::move(listener); }
    void Load(const RewardedVideoParams& params);
    void SetInteractionListener(RewardedVideoInteractionListener listener) {
        interaction_ = std::move(listener);
    }
    void Show();
    // Drops pending load answers; a showing under way still ends.
    void Dispose();

    int id() const { return id_; }
    bool loaded() const { return loaded_; }
    bool disposed() const { return disposed_; }
    const RewardedVideoParams& params() const { return params_; }

private:
    friend class PublisherSdk;
    struct Step {
        int frames = 1;
        double seconds = 0.0;
        std::function<void(const RewardedVideoInteractionListener&)> call;
    };
    using Steps = std::shared_ptr<std::vector<Step>>;
    void RunOutcome(VideoOutcome outcome);
    // Each step waits for its delay after the one before it was delivered.
    void RunSteps(Steps steps, size_t index);

    PublisherSdk* sdk_;
    int id_;
    RewardedVideoParams params_;
    RewardedVideoLoadListener load_;
    RewardedVideoInteractionListener interaction_;
    // The listeners of the running showing, fixed when it began.
    std::shared_ptr<RewardedVideoInteractionListener> showing_;
    bool loading_ = false;
    bool loaded_ = false;
    bool shown_ = false;
    bool disposed_ = false;
    int loadSerial_ = 0;
};

}  // namespace engine
