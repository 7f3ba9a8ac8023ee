#pragma once
// Stand-in for the publisher's Android SDK: start-up, rewarded videos, analytics events with a common
// header, an A/B configuration query, the play-time limit for minors and the real-name check.
//
// It records every call it receives (for tests) and appends each as a JSON line to "analytics.log".
// Every callback is delivered on the main thread on a later frame, never inside the call; the settings
// below choose the answers. A front end can decide each rewarded video itself through SetVideoDecision.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"
#include "engine/sdk/RewardedVideoAd.h"
#include "engine/sdk/SdkCallbackQueue.h"

namespace engine {

struct PublisherInitInfo {
    std::string deviceId;
    std::string installId;
    std::string ssId;
    std::string userUniqueId;
};

struct PlayTimeLimitResult {
    int remainingTime = 0;
    bool autoPopup = false;
};

struct PublisherSdkSettings {
    // Initialisation: answered after initFrames frames, with success unless initSucceeds is false;
    // with initAnswers false it never answers.
    bool initSucceeds = true;
    bool initAnswers = true;
    int initFrames = 3;
    int initFailCode = 1001;
    std::string initFailMessage = "init failed";
    PublisherInitInfo initInfo{"headless-device", "headless-install", "headless-ss", "headless-user"};

    // Rewarded-video loads: loaded after loadFrames frames, cached one frame later. The next
    // failingLoads loads fail (loadsFail: every load fails) with the error below.
    int loadFrames = 2;
    int failingLoads = 0;
    bool loadsFail = false;
    int loadErrorCode = 20001;
    std::string loadErrorMessage = "no ad to show";

    // Showings: the outcome when no decision hook is set, the frames between the steps of a showing,
    // the delay of a RewardAfterClose reward after the close, and a click right after the show.
    VideoOutcome videoOutcome = VideoOutcome::Watched;
    int videoStepFrames = 2;
    double lateRewardSeconds = 1.0;
    bool clickDuringVideo = false;

    // Answers of the A/B configuration query by key; a missing key answers the caller's default.
    std::map<std::string, std::string> abConfig;

    // Real-name check answer.
    bool realNameVerified = true;
    bool realNameAdult = true;
};

class PublisherSdk : public RuntimeModule {
public:
    using InitSuccess = std::function<void(const PublisherInitInfo&)>;
    using InitFailed = std::function<void(int code, const std::string& message)>;
    using PlayTimeCallback = std::function<void(const PlayTimeLimitResult&)>;
    using AbListener = std::function<void(bool changed, const std::string& configJson)>;
    // Asked when a video starts showing. Returning Pending leaves the video running until AnswerVideo.
    using VideoDecision = std::function<VideoOutcome()>;

    // The module of the current runtime.
    static PublisherSdk& Get() { return Runtime::Current().Module<PublisherSdk>(); }

    PublisherSdkSettings settings;

    // Start-up.
    void Init(InitSuccess onSuccess, InitFailed onFailed);
    void SetPlayTimeLimitCallback(PlayTimeCallback callback);

    // Analytics.
    void SetHeaderInfo(const std::string& key, const std::string& value);
    void OnEvent(const std::string& name, const std::string& jsonBody);
    std::string GetAbConfig(const std::string& key, const std::string& defaultValue);
    void SetAbConfigListener(AbListener listener);

    // Ads.
    std::shared_ptr<RewardedVideoAd> CreateRewardedVideoAd();
    void SetBlockPersonalizedAds(bool block);

    // Compliance.
    void CheckRealName(std::function<void(bool verified, bool adult)> onSuccess, InitFailed onFailed);

    // The front end's say in each video.
    void SetVideoDecision(VideoDecision decision) { decision_ = std::move(decision); }
    bool VideoAwaitingAnswer() const { return static_cast<bool>(awaiting_.lock()); }
    // Ends the video that waits for an answer; false when none waits or the answer is Pending.
    bool AnswerVideo(VideoOutcome outcome);

    // Test and front-end triggers of the SDK's own callbacks (delivered on the next frame).
    void TriggerPlayTimeLimit(PlayTimeLimitResult result);
    void TriggerAbConfig(bool changed, const std::string& configJson);

    // What the SDK received.
    struct Event {
        std::string name;
        std::string json;
        std::map<std::string, std::string> header;
    };
    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> EventNames() const;
    const std::map<std::string, std::string>& Header() const { return header_; }
    int InitCalls() const { return initCalls_; }
    int AdsCreated() const { return adsCreated_; }
    const std::vector<RewardedVideoParams>& Loads() const { return loads_; }
    int Shows() const { return shows_; }
    int Disposals() const { return disposals_; }
    bool PlayTimeCallbackSet() const { return static_cast<bool>(playTime_); }
    bool AbListenerSet() const { return static_cast<bool>(abListener_); }
    const std::vector<std::string>& AbQueries() const { return abQueries_; }
    bool PersonalizedAdsBlocked() const { return personalizedBlocked_; }
    // Every value the personalised-ads block switch was set to, in order.
    const std::vector<bool>& BlockSwitches() const { return blockSwitches_; }
    int RealNameChecks() const { return realNameChecks_; }
    // Callbacks scheduled but not yet handed to the main thread.
    size_t PendingCallbacks() const { return queue_.Pending(); }

    void OnFrameEnd() override { queue_.Tick(); }

private:
    friend class RewardedVideoAd;
    void Record(const std::string& op, json::Json fields = json::Json::object());
    VideoOutcome Decide(const std::shared_ptr<RewardedVideoAd>& ad);
    // Whether this load fails, counting down failingLoads.
    bool NextLoadFails();

    SdkCallbackQueue queue_;
    VideoDecision decision_;
    std::weak_ptr<RewardedVideoAd> awaiting_;
    PlayTimeCallback playTime_;
    AbListener abListener_;

    std::vector<Event> events_;
    std::map<std::string, std::string> header_;
    int initCalls_ = 0;
    int adsCreated_ = 0;
    std::vector<RewardedVideoParams> loads_;
    int shows_ = 0;
    int disposals_ = 0;
    std::vector<std::string> abQueries_;
    bool personalizedBlocked_ = false;
    std::vector<bool> blockSwitches_;
    int realNameChecks_ = 0;
};

}  // namespace engine
