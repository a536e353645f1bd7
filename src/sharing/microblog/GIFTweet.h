#pragma once

#include "core/events/GenericEvent.h"
#include "platform/loop/RoutineHandle.h"
#include "sharing/microblog/API.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quelvar {

// One GIF uploaded with the chunked media commands (INIT, APPEND, FINALIZE,
// STATUS) and then posted with a status. Its steps end with it; the caller
// starts Upload and Tweet on a component that holds it.
class API::GIFTweet : public platform::Trackable {
public:
    static constexpr size_t CHUNK_BYTES = 4194304;
    // The service's processing is waited for within these bounds.
    static constexpr int MIN_CHECK_AFTER_SECONDS = 1;
    static constexpr int MAX_CHECK_AFTER_SECONDS = 60;
    static constexpr int MAX_STATUS_CHECKS = 20;
    static constexpr double MAX_PROCESSING_SECONDS = 600;

    GIFTweet(std::shared_ptr<API> api, std::string filePath, std::string consumerKey,
             std::string consumerSecret, AccessTokenResponse accessToken, PostTweetCallback callback);

    platform::Routine Upload();
    platform::Routine Tweet(std::string text);
    // Upload and post in one go, without progress events or OnUploadFinished.
    platform::Routine UploadAndTweet(std::string text);

    const std::string& MediaId() const { return _mediaId; }
    bool HasError() const { return _error; }

    GenericEvent<float> OnUploadProgressChanged;
    GenericEvent<bool> OnUploadFinished;
    GenericEvent<bool> OnTweetPosted;

private:
    platform::Routine UploadInit();
    platform::Routine UploadAppend();
    platform::Routine UploadFinalize();
    platform::Routine CheckStatus();
    platform::Routine Post();

    platform::RoutineHandle StartStep(platform::Routine step);
    std::shared_ptr<platform::http::HttpCall> SendSigned(platform::http::HttpRequest request,
                                                         oauth::OAuthParameters signedFields);
    void Fail(int code);
    void ReportProgress(float progress);
    // The file's size kept; false (logged and called back) when it does not exist.
    bool MeasureFile();
    // From a FINALIZE or STATUS answer: whether the service is still processing.
    bool ReadProcessing(const std::string& answer, const char* step);

    std::shared_ptr<API> _api;
    std::string _filePath;
    std::string _consumerKey;
    std::string _consumerSecret;
    AccessTokenResponse _accessToken;
    PostTweetCallback _callback;
    std::string _mediaId;
    std::string _text;
    std::int64_t _fileSize = 0;
    bool _error = false;
    bool _reportsProgress = true;
    // The last FINALIZE or STATUS answer's processing state.
    bool _processing = false;
    int _checkAfterSeconds = 0;
};

} // namespace quelvar
