#pragma once
// HTTP GET without a network: a request completes on a later frame with a network error, unless the
// test (or the front end) scripted an answer for its URL. Routines wait on it like any async operation.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace engine {

class HttpRequest : public AsyncOperation {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    std::string url;
    Result result = Result::InProgress;
    long responseCode = 0;
    // Empty on success.
    std::string error;
    // The body read as text.
    std::string text;
};
using HttpOp = std::shared_ptr<HttpRequest>;

struct HttpAnswer {
    long responseCode = 200;
    std::string body;
    // A non-empty error answers as a failed connection.
    std::string connectionError;
};

class HttpModule : public RuntimeModule {
public:
    static constexpr const char* kNoNetwork = "Cannot connect to destination host";

    HttpOp Get(const std::string& url);
    void Script(const std::string& url, HttpAnswer answer) { scripted_[url] = std::move(answer); }
    void ClearScript() { scripted_.clear(); }
    const std::vector<std::string>& RequestedUrls() const { return requested_; }

    void OnInput() override;

private:
    struct Pending {
        HttpOp op;
        int64_t startFrame = 0;
    };
    std::map<std::string, HttpAnswer> scripted_;
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
};

struct Http {
    // On the current runtime.
    static HttpOp Get(const std::string& url) { return Runtime::Current().Module<HttpModule>().Get(url); }
};

}  // namespace engine
