/*
 * Get queues a request stamped with the current frame, and OnInput finishes it on a later frame
 * from the scripted answers. The answer is looked up at completion, so one scripted after Get
 * still applies.
 */
#include "engine/net/Http.h"

namespace engine {

HttpOp HttpModule::Get(const std::string& url) {
    auto op = std::make_shared<HttpRequest>();
    op->url = url;
    requested_.push_back(url);
    pending_.push_back({op, Runtime::Current().frameCount()});
    return op;
}

void HttpModule::OnInput() {
    const int64_t frame = Runtime::Current().frameCount();
    // Emptying the member first lets requests be pushed back, or new ones be added, without
    // disturbing the list being walked.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        // A request made in frame 10 stays queued until frame 11 or later.
        if (p.startFrame >= frame) {
            pending_.push_back(std::move(p));
            continue;
        }
        HttpRequest& r = *p.op;
        auto it = scripted_.find(r.url);
        if (it == scripted_.end()) {
            r.result = HttpRequest::Result::ConnectionError;
            r.error = kNoNetwork;
        } else if (!it->second.connectionError.empty()) {
            r.result = HttpRequest::Result::ConnectionError;
            r.error = it->second.connectionError;
        } else {
            r.responseCode = it->second.responseCode;
            r.text = it->second.body;
            // A scripted 404 keeps its body in text but ends as ProtocolError.
            if (r.responseCode >= 400) {
                r.result = HttpRequest::Result::ProtocolError;
                r.error = "HTTP/1.1 " + std::to_string(r.responseCode);
            } else {
                r.result = HttpRequest::Result::Success;
            }
        }
        r.Complete();
    }
}

}  // namespace engine
