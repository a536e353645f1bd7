/*
 * Uploads one GIF to the media endpoint in pieces and then posts a status that refers to it. The
 * work is a chain of routines awaited one after another: INIT yields the media id, APPEND sends
 * the file's bytes under it, FINALIZE closes the upload and polls STATUS while the service is
 * still processing, and Post sends the text with the id. The steps return no result, so they share
 * state through the object: _fileSize must be measured before INIT, _mediaId must be set before
 * the later steps, and _error is what the awaiting routine reads after a step to decide whether to
 * go on.
 */
#include "sharing/microblog/GIFTweet.h"

#include "platform/http/PercentEncoding.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quelvar {

namespace {

using platform::Log;
using platform::NextFrame;
using platform::WaitForSeconds;
using platform::http::HttpBodyKind;
using platform::http::HttpCall;
using platform::http::HttpRequest;
using platform::http::UntilFinished;
using Json = platform::json::Json;

// Logs the step's failure as the service gave it; true when the answer may be read.
bool AnswerOk(const platform::http::HttpResponse& answer, const char* step) {
    // Two kinds of failure are caught: a request that did not succeed, and one that did but whose
    // body carries an error element. This only logs, so the caller must still call Fail to set
    // _error and run the callback.
    if (!answer.Succeeded()) {
        Log::Error("PostTweet - {0} - failed. {1}\n{2}", step, answer.Error, answer.Body);
        return false;
    }
    if (const auto error = ErrorElement(answer.Body)) {
        Log::Error("PostTweet - {0} - failed. {1}", step, *error);
        return false;
    }
    return true;
}

// Malformed text and valid JSON that is not an object, such as an array or a number, both end as
// nullopt, so callers have one case to handle and no exception leaves a routine.
std::optional<Json> ParseObject(const std::string& text) {
    try {
        auto value = Json::parse(text);
        if (value.is_object()) return value;
    } catch (const Json::exception&) {
    }
    return std::nullopt;
}

// A missing key and a value of another type both read as an empty string. An id sent as a JSON
// number therefore counts as absent.
std::string TextField(const Json& record, const char* key) {
    const auto value = record.find(key);
    return value != record.end() && value->is_string() ? value->get<std::string>() : std::string();
}

} // namespace

// Only stores its arguments; no file is touched and no request is sent until a routine is started.
// The shared pointer keeps the API alive for as long as this upload exists.
API::GIFTweet::GIFTweet(std::shared_ptr<API> api, std::string filePath, std::string consumerKey,
                        std::string consumerSecret, AccessTokenResponse accessToken,
                        PostTweetCallback callback)
    : _api(std::move(api)), _filePath(std::move(filePath)), _consumerKey(std::move(consumerKey)),
      _consumerSecret(std::move(consumerSecret)), _accessToken(std::move(accessToken)),
      _callback(std::move(callback)) {}

// Passing *this as the owner ties the step's life to this object, which matters because the steps
// use its members across their awaits. The caller awaits the returned handle to run the steps in
// sequence.
platform::RoutineHandle API::GIFTweet::StartStep(platform::Routine step) {
    return platform::Engine::Current().Routines().Start(std::move(step), *this, "GIFTweet");
}

// signedFields must match what the request really carries: the form fields or the query
// parameters, but nothing for multipart. A mismatch makes the service compute another signature
// and refuse the request. The header is built while the request is still whole, and only then is
// the request moved into Send.
std::shared_ptr<HttpCall> API::GIFTweet::SendSigned(HttpRequest request,
                                                    oauth::OAuthParameters signedFields) {
    request.Headers.emplace_back("Authorization",
                                 _api->GetHeaderWithAccessToken(request.Method, request.Url, _consumerKey,
                                                                _consumerSecret, _accessToken,
                                                                std::move(signedFields)));
    return _api->Send(std::move(request));
}

// Nothing resets _error, so an object that has failed once stays failed and a new upload needs a
// new GIFTweet. The flag is set before the callback runs, so HasError already answers true inside
// it.
void API::GIFTweet::Fail(int code) {
    _error = true;
    if (_callback) _callback(false, code);
}

void API::GIFTweet::ReportProgress(float progress) {
    if (_reportsProgress) OnUploadProgressChanged.Invoke(progress);
}

// The error_code overload turns a missing file into a result instead of an exception. The size
// kept here is announced as total_bytes and also ends the APPEND loop, so this must run before
// both.
bool API::GIFTweet::MeasureFile() {
    std::error_code error;
    const auto size = std::filesystem::file_size(_filePath, error);
    if (error || !std::filesystem::is_regular_file(_filePath)) {
        Log::Error("PostTweet - file does not exist");
        Fail(-1);
        return false;
    }
    _fileSize = static_cast<std::int64_t>(size);
    return true;
}

// Failures reach the callback through Fail and the listeners through OnUploadFinished. Success is
// told only by the event, since the callback's success belongs to the later post. Each await is
// followed by an _error check, because a failed step simply ends and would otherwise let the next
// one run without a valid media id.
platform::Routine API::GIFTweet::Upload() {
    if (!MeasureFile()) {
        OnUploadFinished.Invoke(false);
        co_return;
    }
    ReportProgress(0.05f);
    auto init = StartStep(UploadInit());
    co_await init;
    if (_error) {
        OnUploadFinished.Invoke(false);
        co_return;
    }
    ReportProgress(0.1f);
    auto append = StartStep(UploadAppend());
    co_await append;
    ReportProgress(0.9f);
    if (_error) {
        OnUploadFinished.Invoke(false);
        co_return;
    }
    auto finalize = StartStep(UploadFinalize());
    co_await finalize;
    if (_error) {
        OnUploadFinished.Invoke(false);
        co_return;
    }
    ReportProgress(1.0f);
    OnUploadFinished.Invoke(true);
}

// Announces the size and type, and takes from the answer the id that the later commands name.
// Unlike the other upload steps, it passes on the service's own error code when the request does
// not succeed.
platform::Routine API::GIFTweet::UploadInit() {
    HttpRequest request;
    request.Method = "POST";
    request.Url = _api->MediaEndpointURL();
    request.BodyKind = HttpBodyKind::Form;
    request.Fields = {{"command", "INIT"},
                      {"media_type", "image/gif"},
                      {"total_bytes", std::to_string(_fileSize)},
                      {"media_category", "tweet_gif"}};
    // The request is passed by copy because its Fields are read for the second argument of the
    // same call, and the order in which arguments are evaluated is not fixed.
    const auto call = SendSigned(request, request.Fields);
    auto wait = UntilFinished(call);
    co_await wait;

    const auto& answer = call->Response();
    if (!answer.Succeeded()) {
        Log::Error("PostTweet - UploadInit - failed. {0}\n{1}", answer.Error, answer.Body);
        Fail(FirstErrorCode(answer.Body));
        co_return;
    }
    if (const auto element = ErrorElement(answer.Body)) {
        Log::Error("PostTweet - UploadInit - failed. {0}", *element);
        Fail(-1);
        co_return;
    }
    // An answer that is no JSON object and one without a string id both leave _mediaId empty, and
    // the single check below turns them into a failure.
    const auto record = ParseObject(answer.Body);
    _mediaId = record ? TextField(*record, "media_id_string") : "";
    if (_mediaId.empty()) {
        Log::Error("PostTweet - UploadInit - failed. {0}", "the answer holds no media id");
        Fail(-1);
        co_return;
    }
    Log::Info("UploadInit _mediaID: {0}", _mediaId);
}

// Sends the file in order, one request at a time, with segment_index counting from 0. A file of
// 10,000,000 bytes goes out as 4194304, 4194304 and 1611392 bytes in segments 0, 1 and 2, with
// progress of 0.1, about 0.44 and about 0.77 before each. An empty file sends no segment.
platform::Routine API::GIFTweet::UploadAppend() {
    std::ifstream file(_filePath, std::ios::binary);
    std::string chunk(CHUNK_BYTES, '\0');
    std::int64_t position = 0;
    int segment = 0;
    while (position < _fileSize) {
        ReportProgress(
            0.1f + 0.8f * static_cast<float>(static_cast<double>(position) / static_cast<double>(_fileSize)));
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto read = static_cast<size_t>(file.gcount());
        // Covers a file that could not be opened and one that became shorter after it was
        // measured. Without this check position would stop growing and the loop would never end.
        if (read == 0) {
            Log::Error("PostTweet - UploadAppend - failed. {0}", "the file could not be read");
            Fail(-1);
            co_return;
        }
        HttpRequest request;
        request.Method = "POST";
        request.Url = _api->MediaEndpointURL();
        request.BodyKind = HttpBodyKind::Multipart;
        request.Fields = {
            {"command", "APPEND"}, {"media_id", _mediaId}, {"segment_index", std::to_string(segment)}};
        // The last read is usually short, so only the bytes really read are sent; the rest of the
        // buffer still holds older data.
        request.BytePart = platform::http::HttpBytePart{"media", chunk.substr(0, read)};
        // Multipart fields are not signed: only the OAuth parameters.
        const auto call = SendSigned(std::move(request), {});
        auto wait = UntilFinished(call);
        co_await wait;
        if (!AnswerOk(call->Response(), "UploadAppend")) {
            Fail(-1);
            co_return;
        }
        Log::Info("Append Chunk {0} success", segment);
        ++segment;
        // Advances by the bytes read, not by CHUNK_BYTES, so the loop ends exactly when the
        // measured size has been sent.
        position += static_cast<std::int64_t>(read);
    }
}

// Turns an answer into _processing and _checkAfterSeconds, which drive the polling loop in
// UploadFinalize. No processing_info, or the state "succeeded", means the media is ready; "failed"
// ends the upload; any other state, even a missing one, means waiting longer. False is returned
// only after Fail has run.
bool API::GIFTweet::ReadProcessing(const std::string& answer, const char* step) {
    const auto record = ParseObject(answer);
    if (!record) {
        Log::Error("PostTweet - {0} - failed. {1}", step, "the answer is not a JSON object");
        Fail(-1);
        return false;
    }
    if (auto id = TextField(*record, "media_id_string"); !id.empty()) _mediaId = std::move(id);
    // Cleared before the early returns, so a ready answer ends the polling even if the previous
    // one had set it.
    _processing = false;
    const auto info = record->find("processing_info");
    if (info == record->end() || !info->is_object()) return true;
    const auto state = TextField(*info, "state");
    if (state == "succeeded") return true;
    if (state == "failed") {
        Log::Error("PostTweet - CheckStatus - failed. {0}", "");
        Fail(-1);
        return false;
    }
    const auto checkAfter = info->find("check_after_secs");
    // Clamped as a double: the peer's number may not fit an int.
    const double seconds =
        checkAfter != info->end() && checkAfter->is_number() ? checkAfter->get<double>() : 0;
    // A missing, zero or negative delay becomes 1 second, 5 stays 5, and 3600 becomes 60. The
    // lower bound keeps the loop from polling without a pause.
    _checkAfterSeconds = static_cast<int>(
        std::clamp(seconds, double(MIN_CHECK_AFTER_SECONDS), double(MAX_CHECK_AFTER_SECONDS)));
    _processing = true;
    return true;
}

// Closes the upload and then polls until the media is ready, a check fails or a limit is reached.
// When the answer shows no processing left, the loop is skipped and no STATUS request is sent.
platform::Routine API::GIFTweet::UploadFinalize() {
    HttpRequest request;
    request.Method = "POST";
    request.Url = _api->MediaEndpointURL();
    request.BodyKind = HttpBodyKind::Form;
    request.Fields = {{"command", "FINALIZE"}, {"media_id", _mediaId}};
    const auto call = SendSigned(request, request.Fields);
    auto wait = UntilFinished(call);
    co_await wait;
    if (!AnswerOk(call->Response(), "UploadFinalize")) {
        Fail(-1);
        co_return;
    }
    if (!ReadProcessing(call->Response().Body, "UploadFinalize")) co_return;
    Log::Info("UploadFinalize _mediaID: {0}", _mediaId);

    int checks = 0;
    double waited = 0;
    while (_processing) {
        // Tested before sleeping, so a wait that would pass the limit is never begun. With delays
        // of 60 seconds ten waits add up to exactly 600 and the eleventh is refused; with delays
        // of 1 second the 20 checks run out first.
        if (checks >= MAX_STATUS_CHECKS || waited + _checkAfterSeconds > MAX_PROCESSING_SECONDS) {
            Log::Error("PostTweet - CheckStatus - failed. timed out");
            Fail(-1);
            co_return;
        }
        WaitForSeconds delay(_checkAfterSeconds);
        co_await delay;
        // Must come before the next check, because CheckStatus may overwrite _checkAfterSeconds
        // with a new delay.
        waited += _checkAfterSeconds;
        ++checks;
        auto check = StartStep(CheckStatus());
        co_await check;
        if (_error) co_return;
    }
    NextFrame frame;
    co_await frame;
}

// The parameters are given twice: percent-encoded in the query, and raw for signing. The signed
// address drops its query, so they enter the signature only through the second list, where the
// signing code encodes them itself.
platform::Routine API::GIFTweet::CheckStatus() {
    HttpRequest request;
    request.Method = "GET";
    request.Url =
        _api->MediaEndpointURL() + "?command=STATUS&media_id=" + platform::http::PercentEncode(_mediaId);
    Log::Info("CheckStatus URL: {0}", request.Url);
    const auto call = SendSigned(request, {{"command", "STATUS"}, {"media_id", _mediaId}});
    auto wait = UntilFinished(call);
    co_await wait;
    if (!AnswerOk(call->Response(), "CheckStatus")) {
        Fail(-1);
        co_return;
    }
    // The result can be ignored: a failure has already set _error, which UploadFinalize reads
    // right after this step.
    ReadProcessing(call->Response().Body, "CheckStatus");
}

// Posts with the media id left by an earlier Upload. A refused text runs the callback directly
// instead of Fail, so _error stays as it was and Tweet can be called again with another text for
// the same media.
platform::Routine API::GIFTweet::Tweet(std::string text) {
    // Only reached by a caller that posts after a failed upload; the service then refuses the media.
    if (_error) Log::Warning("Tweet - encountered an error but still trying to tweet");
    _text = std::move(text);
    if (IsTextRefused(_text)) {
        Log::Error("PostTweet - text[{0}] is empty or too long.", _text);
        if (_callback) _callback(false, -1);
        OnTweetPosted.Invoke(false);
        co_return;
    }
    auto post = StartStep(Post());
    co_await post;
}

// Checks the text first, so a refused one costs no upload. Turning off _reportsProgress is needed
// because UploadAppend reports progress itself. A failure before the post reaches only the
// callback; OnTweetPosted is raised once Post has its answer.
platform::Routine API::GIFTweet::UploadAndTweet(std::string text) {
    _reportsProgress = false;
    _text = std::move(text);
    if (IsTextRefused(_text)) {
        Log::Error("PostTweet - text[{0}] is empty or too long.", _text);
        if (_callback) _callback(false, -1);
        co_return;
    }
    if (!MeasureFile()) co_return;
    auto init = StartStep(UploadInit());
    co_await init;
    if (_error) co_return;
    auto append = StartStep(UploadAppend());
    co_await append;
    if (_error) co_return;
    auto finalize = StartStep(UploadFinalize());
    co_await finalize;
    if (_error) co_return;
    auto post = StartStep(Post());
    co_await post;
}

// Gives its outcome as one callback followed by one event, and leaves _error alone. A success
// reports 0, a request that did not succeed reports the service's code or -1, and an error element
// in an otherwise successful answer keeps the initial -1.
platform::Routine API::GIFTweet::Post() {
    HttpRequest request;
    request.Method = "POST";
    request.Url = _api->ApiUrl(POST_TWEET_PATH);
    request.BodyKind = HttpBodyKind::Form;
    request.Fields = {{"status", _text}, {"media_ids", _mediaId}};
    const auto call = SendSigned(request, request.Fields);
    auto wait = UntilFinished(call);
    co_await wait;

    const auto& answer = call->Response();
    bool posted = false;
    int code = -1;
    if (!answer.Succeeded()) {
        Log::Error("PostTweet - failed. {0}\n{1}", answer.Error, answer.Body);
        code = FirstErrorCode(answer.Body);
    } else if (const auto element = ErrorElement(answer.Body)) {
        Log::Error("PostTweet - failed. {0}", *element);
    } else {
        posted = true;
        code = 0;
    }
    if (_callback) _callback(posted, code);
    OnTweetPosted.Invoke(posted);
}

} // namespace quelvar
