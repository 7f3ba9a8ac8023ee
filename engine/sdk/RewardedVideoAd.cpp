/*
 * Plays the part of an ad on a device: Load and Show record the request and return, and the
 * listeners are called later by lambdas put on the queue of sdk_. Load answers carry a serial and
 * hold the ad weakly, so they lapse when it is disposed, reloaded or gone. A showing holds the ad
 * strongly and runs through Decide, RunOutcome and RunSteps on a listener copy taken in Show. The
 * ad must be owned by a shared_ptr, since both paths draw on enable_shared_from_this.
 */
#include "engine/sdk/RewardedVideoAd.h"

#include "engine/sdk/PublisherSdk.h"

namespace engine {

const char* VideoOutcomeName(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Watched:
            return "watched";
        case VideoOutcome::Skipped:
            return "skipped";
        case VideoOutcome::Failed:
            return "failed";
        case VideoOutcome::ClosedWithoutReward:
            return "closed_without_reward";
        case VideoOutcome::RewardAfterClose:
            return "reward_after_close";
        case VideoOutcome::NeverCloses:
            return "never_closes";
        case VideoOutcome::Pending:
            return "pending";
    }
    return "unknown";
}

void RewardedVideoAd::Load(const RewardedVideoParams& params) {
    params_ = params;
    sdk_->loads_.push_back(params);
    sdk_->Record("ad_load", {{"ad", id_},
                             {"ad_id", params.androidAdId},
                             {"user_id", params.userId},
                             {"reward_name", params.rewardName},
                             {"reward_amount", params.rewardAmount}});
    // A disposed ad still has its request recorded above, but it uses up no load decision and gets
    // no answer.
    if (disposed_) return;
    loading_ = true;
    loaded_ = false;
    // Two Loads in a row get serials 1 and 2; the first answer then finds 2 in loadSerial_, and
    // live yields null.
    const int serial = ++loadSerial_;
    const bool fails = sdk_->NextLoadFails();
    const int frames = sdk_->settings.loadFrames;
    std::weak_ptr<RewardedVideoAd> weak = weak_from_this();
    // A disposed object, or one loaded again meanwhile, hears nothing more of this load.
    auto live = [weak, serial]() -> std::shared_ptr<RewardedVideoAd> {
        auto self = weak.lock();
        return (self && !self->disposed_ && self->loadSerial_ == serial) ? self : nullptr;
    };
    if (fails) {
        sdk_->queue_.Schedule(
            [live, code = sdk_->settings.loadErrorCode, msg = sdk_->settings.loadErrorMessage] {
                auto self = live();
                if (!self) return;
                // The flags are settled before the callback, because onError may call Load again
                // and a later write would spoil the new load's state.
                self->loading_ = false;
                if (self->load_.onError) self->load_.onError(code, msg);
            },
            frames);
        return;
    }
    sdk_->queue_.Schedule(
        [sdk = sdk_, live] {
            auto self = live();
            if (!self) return;
            self->loading_ = false;
            self->loaded_ = true;
            if (self->load_.onLoaded) self->load_.onLoaded();
            // Queued from inside the delivery, so onCached comes on a later frame than onLoaded;
            // live is asked again because onLoaded may dispose of or reload the ad.
            sdk->queue_.Schedule([live] {
                auto again = live();
                if (again && again->load_.onCached) again->load_.onCached();
            });
        },
        frames);
}

void RewardedVideoAd::Show() {
    ++sdk_->shows_;
    sdk_->Record("ad_show", {{"ad", id_}, {"loaded", loaded_}});
    auto listener = std::make_shared<RewardedVideoInteractionListener>(interaction_);
    // Load does not reset shown_, so an ad that has played once ends here even after a fresh load.
    if (!loaded_ || shown_ || disposed_) {
        // Nothing to play: the device answers with a video error only.
        sdk_->queue_.Schedule([listener] {
            if (listener->onVideoError) listener->onVideoError();
        });
        return;
    }
    shown_ = true;
    showing_ = listener;
    auto self = shared_from_this();
    sdk_->queue_.Schedule([self] {
        const auto& l = *self->showing_;
        if (l.onShow) l.onShow();
        if (self->sdk_->settings.clickDuringVideo && l.onClick) l.onClick();
        // Pending queues no step, so the showing rests after onShow until an answer comes from
        // elsewhere.
        const VideoOutcome outcome = self->sdk_->Decide(self);
        if (outcome != VideoOutcome::Pending) self->RunOutcome(outcome);
    });
}

void RewardedVideoAd::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    ++sdk_->disposals_;
    sdk_->Record("ad_dispose", {{"ad", id_}});
}

void RewardedVideoAd::RunOutcome(VideoOutcome outcome) {
    const int f = sdk_->settings.videoStepFrames;
    const std::string rewardName = params_.rewardName;
    const int amount = params_.rewardAmount;
    // Name and amount are bound by value here, so a Load with other params during the showing does
    // not change its reward.
    auto verify = [rewardName, amount](bool ok) {
        return [rewardName, amount, ok](const RewardedVideoInteractionListener& l) {
            if (l.onRewardVerify) l.onRewardVerify(ok, amount, rewardName);
        };
    };
    auto call = [](std::function<void()> RewardedVideoInteractionListener::*member) {
        return [member](const RewardedVideoInteractionListener& l) {
            if (l.*member) (l.*member)();
        };
    };
    using L = RewardedVideoInteractionListener;
    auto steps = std::make_shared<std::vector<Step>>();
    switch (outcome) {
        case VideoOutcome::Watched:
            *steps = {{f, 0, verify(true)}, {1, 0, call(&L::onComplete)}, {1, 0, call(&L::onClose)}};
            break;
        case VideoOutcome::Skipped:
            *steps = {{f, 0, call(&L::onSkipped)}, {1, 0, verify(false)}, {1, 0, call(&L::onClose)}};
            break;
        case VideoOutcome::Failed:
            *steps = {{f, 0, call(&L::onVideoError)}, {1, 0, verify(false)}, {1, 0, call(&L::onClose)}};
            break;
        case VideoOutcome::ClosedWithoutReward:
            *steps = {{f, 0, call(&L::onClose)}};
            break;
        case VideoOutcome::RewardAfterClose:
            *steps = {{f, 0, call(&L::onComplete)},
                      {1, 0, call(&L::onClose)},
                      {1, sdk_->settings.lateRewardSeconds, verify(true)}};
            break;
        case VideoOutcome::NeverCloses:
        case VideoOutcome::Pending:
            return;
    }
    RunSteps(steps, 0);
}

// Queues one step at a time; the lambda delivers it and then queues the next. With f at 3, a
// Skipped showing takes at least 3 frames to onSkipped and at least one more to each later
// callback. Past the last index the chain ends and lets go of the ad.
void RewardedVideoAd::RunSteps(Steps steps, size_t index) {
    if (index >= steps->size()) return;
    const Step& step = (*steps)[index];
    auto self = shared_from_this();
    sdk_->queue_.Schedule(
        [self, steps, index] {
            (*steps)[index].call(*self->showing_);
            self->RunSteps(steps, index + 1);
        },
        step.frames, step.seconds);
}

}  // namespace engine
