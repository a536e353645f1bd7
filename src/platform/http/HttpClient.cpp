/*
 * Carries out HTTP requests with libcurl, one thread for each, and delivers the results on the
 * main thread. Send starts a thread that runs RunTransfer, which checks the address and then lets
 * a CurlRequest perform the transfer. Progress and the final response come back as closures posted
 * with main_thread::Dispatch. The worker and those closures share the HttpCall, but the worker
 * reads just its atomic cancel flag; the response, the finished flag and the callbacks are touched
 * on the main thread, so they need no lock.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/PercentEncoding.h"
#include "platform/threading/DedicatedThread.h"
#include "platform/threading/MainThread.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>

namespace quelvar::platform::http {

namespace {

constexpr const char* LOCAL_HOST = "127.0.0.1";

void InitialiseCurlOnce() {
    static std::once_flag once;
    // The global set-up must precede other use of curl and is done once, however many clients are
    // made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An empty text when the address may be used, else why not.
std::string CheckAddress(const std::string& url) {
    // Uses curl's own parser, so the address is split here as the transfer will split it.
    CURLU* parsed = curl_url();
    std::string refusal;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        refusal = "malformed address";
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        const std::string schemeText = scheme ? scheme : "";
        const std::string hostText = host ? host : "";
        curl_free(scheme);
        curl_free(host);
        if (schemeText == "http" && hostText != LOCAL_HOST) {
            refusal = "plain http is refused except to 127.0.0.1";
        } else if (schemeText != "http" && schemeText != "https") {
            refusal = "unsupported scheme";
        }
    }
    curl_url_cleanup(parsed);
    return refusal;
}

std::string FormBody(const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        // Names and values are encoded before joining, so "=" and "&" remain separators: fields
        // a=1 and b=2 give "a=1&b=2".
        body += PercentEncode(name) + "=" + PercentEncode(value);
    }
    return body;
}

// Bytes refers to the response's body, which must outlive the transfer. TooLong lets Perform tell
// a limit reached here from other write errors.
struct AnswerBody {
    std::string& Bytes;
    size_t Limit;
    bool TooLong = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto& body = *static_cast<AnswerBody*>(target);
    // Checked before appending, so the body does not pass the limit: with 8 bytes held and a limit
    // of 10, a piece of 4 ends the transfer with 8 held.
    if (body.Bytes.size() + size * count > body.Limit) {
        body.TooLong = true;
        return 0; // ends the transfer
    }
    body.Bytes.append(data, size * count);
    return size * count;
}

std::string SizeText(size_t bytes) {
    // MB is used for exact multiples, so the text states the true limit: 2097152 gives "2 MB",
    // 1500000 gives "1500000 bytes".
    return bytes >= (size_t(1) << 20) && bytes % (size_t(1) << 20) == 0 ? std::to_string(bytes >> 20) + " MB"
                                                                        : std::to_string(bytes) + " bytes";
}

struct ProgressState {
    const std::atomic<bool>* Cancelled;
    float LastPercent = -1;
    std::function<void(float)> Report;
};

int OnTransferInfo(void* target, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploadNow) {
    auto& state = *static_cast<ProgressState*>(target);
    // Curl calls this repeatedly during a transfer, and a result other than 0 aborts it. This is
    // how Cancel reaches a running request.
    if (state.Cancelled->load()) return 1;
    // There is no total while the upload's size is unknown or nothing is sent, and dividing by it
    // would be meaningless.
    if (uploadTotal <= 0) return 0;
    // LastPercent starts at -1, so 0 is reported. After 40.2 the next report comes at 41.2 or
    // above, while 100 gets through once even after 99.5.
    const float percent = 100.0f * static_cast<float>(uploadNow) / static_cast<float>(uploadTotal);
    // Whole steps only, so that a large upload does not flood the queue.
    if (percent >= state.LastPercent + 1.0f || (percent >= 100.0f && state.LastPercent < 100.0f)) {
        state.LastPercent = percent;
        state.Report(percent);
    }
    return 0;
}

// Owns the curl handle and what its options point to, for a single Perform. Curl keeps pointers to
// the header list, the multipart form and the post bytes, so these are members, or parts of the
// request, that live until the transfer is over.
class CurlRequest {
public:
    CurlRequest() : _curl(curl_easy_init()) {}
    ~CurlRequest() {
        if (_mime) curl_mime_free(_mime);
        if (_headers) curl_slist_free_all(_headers);
        if (_curl) curl_easy_cleanup(_curl);
    }
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    HttpResponse Perform(const HttpRequest& request, ProgressState& progress) {
        HttpResponse response;
        if (!_curl) {
            response.Error = "could not start a transfer";
            return response;
        }
        AnswerBody body{response.Body, request.MaxAnswerBytes};
        SetCommon(request, body, progress);
        SetBody(request);
        // Must follow SetBody, which may add a Content-Type line to _extraHeaders that this call
        // hands to curl.
        SetHeaders(request);

        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(_curl, CURLOPT_ERRORBUFFER, errorText);
        const CURLcode result = curl_easy_perform(_curl);
        // Cancellation and an overlong answer are picked out first, because curl reports the
        // latter as a mere write error, which would hide the cause.
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            response.Cancelled = true;
            response.Error = "cancelled";
        } else if (body.TooLong) {
            response.Error = "the answer is longer than " + SizeText(request.MaxAnswerBytes);
            // What arrived is the cut-off start of an answer, so it is not handed on.
            response.Body.clear();
        } else if (result != CURLE_OK) {
            // Curl does not fill the buffer for all failures; the general text for the code stands
            // in.
            response.Error = errorText[0] ? errorText : curl_easy_strerror(result);
        } else {
            curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &response.Status);
            // An answer such as 404 sets Error but keeps its Status and Body for the caller.
            if (response.Status < 200 || response.Status > 299)
                response.Error = "HTTP " + std::to_string(response.Status);
        }
        return response;
    }

private:
    void SetCommon(const HttpRequest& request, AnswerBody& body, ProgressState& progress) {
        curl_easy_setopt(_curl, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(_curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect would lead to an address that CheckAddress has not seen. The 3xx answer comes
        // back as it is, with Error set.
        curl_easy_setopt(_curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Transfers run on threads of their own, where curl must not use signals for its timeouts.
        curl_easy_setopt(_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_curl, CURLOPT_TIMEOUT_MS, request.TimeoutMs);
        curl_easy_setopt(_curl, CURLOPT_CONNECTTIMEOUT_MS, request.ConnectTimeoutMs);
        // Together with the next option this ends a transfer that stays below 1 byte a second for
        // StallSeconds, well before a long total timeout would.
        curl_easy_setopt(_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(_curl, CURLOPT_LOW_SPEED_TIME, request.StallSeconds);
        curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 demands that the certificate's name match the host.
        curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.CaFile.empty()) curl_easy_setopt(_curl, CURLOPT_CAINFO, request.CaFile.c_str());
        curl_easy_setopt(_curl, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(_curl, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(_curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(_curl, CURLOPT_XFERINFOFUNCTION, OnTransferInfo);
        curl_easy_setopt(_curl, CURLOPT_XFERINFODATA, &progress);
    }

    void SetBody(const HttpRequest& request) {
        switch (request.BodyKind) {
        case HttpBodyKind::None:
            if (request.Method == "POST") {
                curl_easy_setopt(_curl, CURLOPT_POSTFIELDSIZE, 0L);
                curl_easy_setopt(_curl, CURLOPT_POSTFIELDS, "");
            }
            break;
        case HttpBodyKind::Form:
            // Kept in a member because SetPostBytes does not copy it.
            _formBody = FormBody(request.Fields);
            SetPostBytes(_formBody);
            break;
        case HttpBodyKind::Raw:
            SetPostBytes(request.RawBody);
            _extraHeaders.push_back("Content-Type: " + request.RawContentType);
            break;
        case HttpBodyKind::Multipart:
            _mime = curl_mime_init(_curl);
            for (const auto& [name, value] : request.Fields) {
                curl_mimepart* part = curl_mime_addpart(_mime);
                curl_mime_name(part, name.c_str());
                // Unlike the post fields, curl_mime_data copies the bytes.
                curl_mime_data(part, value.data(), value.size());
            }
            if (request.BytePart) {
                curl_mimepart* part = curl_mime_addpart(_mime);
                curl_mime_name(part, request.BytePart->Name.c_str());
                curl_mime_data(part, request.BytePart->Bytes.data(), request.BytePart->Bytes.size());
                curl_mime_type(part, request.BytePart->ContentType.c_str());
            }
            curl_easy_setopt(_curl, CURLOPT_MIMEPOST, _mime);
            break;
        }
        // POST needs nothing here, as the body options above select it. For GET this comes after
        // those options and overrides the POST they chose; other methods, such as PUT, keep the
        // body and change the verb.
        if (request.Method == "GET") {
            curl_easy_setopt(_curl, CURLOPT_HTTPGET, 1L);
        } else if (request.Method != "POST") {
            curl_easy_setopt(_curl, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        }
    }

    void SetPostBytes(const std::string& bytes) {
        // The size is given explicitly, so bytes of value 0 inside the body do not end it.
        curl_easy_setopt(_curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
        curl_easy_setopt(_curl, CURLOPT_POSTFIELDS, bytes.data());
    }

    void SetHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.Headers)
            _extraHeaders.push_back(name + ": " + value);
        // No "100-continue" round trip before a large body.
        _extraHeaders.emplace_back("Expect:");
        for (const auto& line : _extraHeaders)
            _headers = curl_slist_append(_headers, line.c_str());
        curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, _headers);
    }

    CURL* _curl;
    curl_mime* _mime = nullptr;
    curl_slist* _headers = nullptr;
    std::string _formBody;
    std::vector<std::string> _extraHeaders;
};

void RunTransfer(const HttpRequest& request, const std::atomic<bool>& cancelled,
                 const std::function<void(float)>& report, const std::function<void(HttpResponse)>& finish) {
    // A refused address still goes through finish, or the call would stay unfinished and a routine
    // awaiting it would wait on.
    if (const auto refusal = CheckAddress(request.Url); !refusal.empty()) {
        HttpResponse response;
        response.Error = refusal;
        finish(std::move(response));
        return;
    }
    ProgressState progress{&cancelled, -1, report};
    CurlRequest curl;
    finish(curl.Perform(request, progress));
}

} // namespace

struct HttpClient::Transfer {
    std::shared_ptr<HttpCall> Call;
    std::unique_ptr<DedicatedThread> Thread;
};

HttpClient::HttpClient() {
    InitialiseCurlOnce();
}

HttpClient::~HttpClient() {
    for (auto& transfer : _transfers) {
        // Emptying the callbacks also silences closures already queued, which hold the call and
        // may run after the client is gone. All transfers are cancelled before the first thread is
        // destroyed, so they wind down side by side.
        transfer->Call->_callbacks = {};
        transfer->Call->Cancel();
    }
    _transfers.clear();
}

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request, HttpCallbacks callbacks) {
    // Ended threads are cleared away here, on the next Send, so no thread has to destroy itself.
    DropFinished();
    auto call = std::make_shared<HttpCall>();
    call->_callbacks = std::move(callbacks);
    auto report = [call](float percent) {
        // The callback is looked up when the closure runs, not when it is posted, so progress that
        // arrives after completion or after the client's end is dropped.
        main_thread::Dispatch([call, percent] {
            if (!call->_finished && call->_callbacks.OnUploadProgress)
                call->_callbacks.OnUploadProgress(percent);
        });
    };
    auto finish = [call](HttpResponse response) {
        main_thread::Dispatch([call, response = std::move(response)]() mutable {
            call->_response = std::move(response);
            call->_finished = true;
            // OnComplete is moved out and the callbacks are cleared before it runs. This breaks
            // the ownership cycle of a callback that captures its own call, and the callback
            // already sees Finished as true.
            auto onComplete = std::move(call->_callbacks.OnComplete);
            call->_callbacks = {};
            if (onComplete) onComplete(call->_response);
        });
    };
    auto transfer = std::make_unique<Transfer>();
    transfer->Call = call;
    // The request moves into the thread's closure, so the bytes curl points to live as long as the
    // transfer.
    transfer->Thread = std::make_unique<DedicatedThread>(
        ThreadPriority::Normal,
        [call, request = std::move(request), report = std::move(report), finish = std::move(finish)] {
            RunTransfer(request, call->_cancelled, report, finish);
        });
    _transfers.push_back(std::move(transfer));
    return call;
}

void HttpClient::DropFinished() {
    std::erase_if(_transfers,
                  [](const std::unique_ptr<Transfer>& transfer) { return transfer->Thread->Finished(); });
}

WaitUntil UntilFinished(std::shared_ptr<HttpCall> call) {
    // The condition shares ownership, so the call outlives the wait even if the caller lets go of
    // it.
    return WaitUntil([call = std::move(call)] { return call->Finished(); });
}

} // namespace quelvar::platform::http
