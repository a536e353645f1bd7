#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/loop/Awaitables.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace quelvar::platform {
class DedicatedThread;
}

namespace quelvar::platform::http {

// Both run on the main thread, through the dispatch queue.
struct HttpCallbacks {
    // The upload's percentage 0..100, rising.
    std::function<void(float)> OnUploadProgress;
    std::function<void(const HttpResponse&)> OnComplete;
};

// One request in flight. Its answer is read on the main thread once Finished.
class HttpCall {
public:
    bool Finished() const { return _finished; }
    const HttpResponse& Response() const { return _response; }
    // Safe from any thread; the transfer ends as cancelled soon after.
    void Cancel() { _cancelled = true; }

private:
    friend class HttpClient;

    std::atomic<bool> _cancelled{false};
    HttpCallbacks _callbacks;
    bool _finished = false;
    HttpResponse _response;
};

// Runs each request on a thread of its own and hands progress and completion
// back to the main thread. Only "https" goes out; plain "http" is refused
// unless the host is 127.0.0.1. Redirects are not followed. Nothing of a
// request or its answer is logged here. Main thread only.
class HttpClient {
public:
    HttpClient();
    // Cancels what is still running and waits for it; its callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpCall> Send(HttpRequest request, HttpCallbacks callbacks = {});

private:
    struct Transfer;
    void DropFinished();

    std::vector<std::unique_ptr<Transfer>> _transfers;
};

// For routines; name it before awaiting: `auto wait = UntilFinished(call); co_await wait;`
WaitUntil UntilFinished(std::shared_ptr<HttpCall> call);

} // namespace quelvar::platform::http
