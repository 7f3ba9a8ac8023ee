/*
 * Settles permission requests from two remembered sets, the granted names and those refused for
 * good. Request answers the names found there itself and passes the rest to Deliver, either at
 * once or, when held, through a later Answer. Deliver updates the sets before each callback, so a
 * callback already sees the new state of its name.
 */
#include "engine/sdk/PermissionPlugin.h"

#include <utility>

namespace engine {

namespace {
const std::vector<std::string> kNone;
}

void PermissionPlugin::SetGranted(const std::string& name, bool granted) {
    if (granted) {
        granted_.insert(name);
        // Granting also lifts a refusal for good. Revoking adds none, so the name is asked about
        // again next time.
        never_.erase(name);
    } else {
        granted_.erase(name);
    }
}

// One request can be answered in parts: with A granted, B unknown and the answer Hold, A is called
// back now and only B waits.
void PermissionPlugin::Request(const std::vector<std::string>& names, PermissionCallbacks callbacks) {
    asked_.insert(asked_.end(), names.begin(), names.end());
    std::vector<std::string> toAsk;
    for (const auto& name : names) {
        if (granted_.count(name)) {
            if (callbacks.granted) callbacks.granted(name);
        } else if (never_.count(name)) {
            if (callbacks.deniedAndDontAskAgain) callbacks.deniedAndDontAskAgain(name);
        } else {
            toAsk.push_back(name);
        }
    }
    // Leaving here, before the preset is read, saves it for a request that really has something to
    // ask.
    if (toAsk.empty()) return;
    PermissionAnswer answer = settings.answer;
    if (preset_) {
        answer = *preset_;
        preset_.reset();
    }
    if (answer == PermissionAnswer::Hold) {
        held_.push_back({std::move(toAsk), std::move(callbacks)});
        return;
    }
    Deliver(toAsk, callbacks, answer);
}

const std::vector<std::string>& PermissionPlugin::Held() const {
    return held_.empty() ? kNone : held_.front().names;
}

bool PermissionPlugin::Answer(PermissionAnswer answer) {
    if (held_.empty() || answer == PermissionAnswer::Hold) return false;
    // Taken off the queue before any callback runs, because a callback may call Request or Answer
    // and change held_.
    Pending pending = std::move(held_.front());
    held_.erase(held_.begin());
    Deliver(pending.names, pending.callbacks, answer);
    return true;
}

void PermissionPlugin::Deliver(const std::vector<std::string>& names, const PermissionCallbacks& callbacks,
                               PermissionAnswer answer) {
    for (const auto& name : names) {
        switch (answer) {
            case PermissionAnswer::Grant:
                granted_.insert(name);
                if (callbacks.granted) callbacks.granted(name);
                break;
            case PermissionAnswer::Deny:
                // A plain denial is not remembered, so the next request asks again.
                if (callbacks.denied) callbacks.denied(name);
                break;
            case PermissionAnswer::Never:
                never_.insert(name);
                if (callbacks.deniedAndDontAskAgain) callbacks.deniedAndDontAskAgain(name);
                break;
            case PermissionAnswer::Hold:
                break;
        }
    }
}

const char* PermissionAnswerName(PermissionAnswer answer) {
    switch (answer) {
        case PermissionAnswer::Grant:
            return "allow";
        case PermissionAnswer::Deny:
            return "deny";
        case PermissionAnswer::Never:
            return "never";
        case PermissionAnswer::Hold:
            return "hold";
    }
    return "hold";
}

}  // namespace engine
