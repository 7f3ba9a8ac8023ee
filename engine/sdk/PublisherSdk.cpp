/*
 * Records the calls it receives, logs them through Record and answers from `settings`. Callbacks
 * go through queue_, which is ticked at the end of each frame, so they never run inside the call
 * that asked for them. Rewarded videos come back here for load failures and outcomes through
 * NextLoadFails and Decide, and AnswerVideo finishes one that was left pending.
 */
#include "engine/sdk/PublisherSdk.h"

#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsLog.h"

namespace engine {
namespace {

constexpr const char* kSdkName = "publisher";

json::Json HeaderJson(const std::map<std::string, std::string>& header) {
    json::Json out = json::Json::object();
    for (const auto& [k, v] : header) out[k] = v;
    return out;
}

}  // namespace

void PublisherSdk::Record(const std::string& op, json::Json fields) {
    AnalyticsLog::AppendCall(kSdkName, op, fields);
}

// Schedules at most one of the two callbacks. The answer and its delay are taken from the settings
// now, so changing them afterwards does not affect a start-up already under way.
void PublisherSdk::Init(InitSuccess onSuccess, InitFailed onFailed) {
    ++initCalls_;
    Record("init");
    if (!settings.initAnswers) return;
    if (settings.initSucceeds) {
        queue_.Schedule(
            [fn = std::move(onSuccess), info = settings.initInfo] {
                if (fn) fn(info);
            },
            settings.initFrames);
    } else {
        queue_.Schedule(
            [fn = std::move(onFailed), code = settings.initFailCode, msg = settings.initFailMessage] {
                if (fn) fn(code, msg);
            },
            settings.initFrames);
    }
}

void PublisherSdk::SetPlayTimeLimitCallback(PlayTimeCallback callback) {
    playTime_ = std::move(callback);
    Record("play_time_callback");
}

void PublisherSdk::TriggerPlayTimeLimit(PlayTimeLimitResult result) {
    // playTime_ is looked up when the queue runs this, not when it is triggered, so a callback set
    // or replaced in between receives the result.
    queue_.Schedule([this, result] {
        if (playTime_) playTime_(result);
    });
}

void PublisherSdk::SetHeaderInfo(const std::string& key, const std::string& value) {
    header_[key] = value;
    Record("header", {{"key", key}, {"value", value}});
}

void PublisherSdk::OnEvent(const std::string& name, const std::string& jsonBody) {
    // The entry takes its own copy of the header, so a later SetHeaderInfo changes only the events
    // that follow.
    events_.push_back({name, jsonBody, header_});
    json::Json fields = {{"name", name}};
    // The body is logged as the object it is; text that is not JSON is kept as text.
    if (auto body = json::ParseJson(jsonBody)) {
        fields["params"] = std::move(*body);
    } else {
        fields["params_text"] = jsonBody;
    }
    fields["header"] = HeaderJson(header_);
    Record("event", std::move(fields));
}

std::vector<std::string> PublisherSdk::EventNames() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const auto& e : events_) names.push_back(e.name);
    return names;
}

std::string PublisherSdk::GetAbConfig(const std::string& key, const std::string& defaultValue) {
    abQueries_.push_back(key);
    auto it = settings.abConfig.find(key);
    std::string value = it == settings.abConfig.end() ? defaultValue : it->second;
    // Logs the value handed back, which is the caller's default when the key has no entry.
    Record("ab_query", {{"key", key}, {"value", value}});
    return value;
}

void PublisherSdk::SetAbConfigListener(AbListener listener) {
    abListener_ = std::move(listener);
    Record("ab_listener");
}

void PublisherSdk::TriggerAbConfig(bool changed, const std::string& configJson) {
    queue_.Schedule([this, changed, configJson] {
        if (abListener_) abListener_(changed, configJson);
    });
}

std::shared_ptr<RewardedVideoAd> PublisherSdk::CreateRewardedVideoAd() {
    // Counting before the ad is made gives the first ad id 1, the same number in the log and in
    // the object.
    ++adsCreated_;
    Record("ad_create", {{"ad", adsCreated_}});
    return std::make_shared<RewardedVideoAd>(this, adsCreated_);
}

void PublisherSdk::SetBlockPersonalizedAds(bool block) {
    personalizedBlocked_ = block;
    blockSwitches_.push_back(block);
    Record("block_personalized_ads", {{"block", block}});
}

// An unverified player is reported through onSuccess too, with verified false. Both flags are
// copied at the call.
void PublisherSdk::CheckRealName(std::function<void(bool verified, bool adult)> onSuccess, InitFailed) {
    ++realNameChecks_;
    Record("real_name_check");
    queue_.Schedule([fn = std::move(onSuccess), v = settings.realNameVerified, a = settings.realNameAdult] {
        if (fn) fn(v, a);
    });
}

bool PublisherSdk::NextLoadFails() {
    // Checked first so that failingLoads is not used up while every load fails. With loadsFail off
    // and failingLoads 2, two loads fail and the third succeeds.
    if (settings.loadsFail) return true;
    if (settings.failingLoads > 0) {
        --settings.failingLoads;
        return true;
    }
    return false;
}

// The hook, when set, takes precedence over settings.videoOutcome. A pending ad is held only
// weakly: if its owners drop it, AnswerVideo finds nothing and returns false. Pending is logged as
// well, so a video answered later has two decision lines.
VideoOutcome PublisherSdk::Decide(const std::shared_ptr<RewardedVideoAd>& ad) {
    VideoOutcome outcome = decision_ ? decision_() : settings.videoOutcome;
    if (outcome == VideoOutcome::Pending) awaiting_ = ad;
    Record("video_decision", {{"ad", ad->id()}, {"outcome", VideoOutcomeName(outcome)}});
    return outcome;
}

bool PublisherSdk::AnswerVideo(VideoOutcome outcome) {
    auto ad = awaiting_.lock();
    if (!ad || outcome == VideoOutcome::Pending) return false;
    // Cleared before the outcome runs, so code reached from RunOutcome cannot answer the same
    // video twice. The local `ad` keeps the object alive meanwhile.
    awaiting_.reset();
    Record("video_decision", {{"ad", ad->id()}, {"outcome", VideoOutcomeName(outcome)}});
    ad->RunOutcome(outcome);
    return true;
}

}  // namespace engine
