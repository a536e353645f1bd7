#pragma once

#include "core/events/GenericEvent.h"
#include "platform/http/HttpClient.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quelvar {

// The part of the upload answer the game reads.
struct ImgurUploadResponse {
    struct Data {
        std::string Id;
        std::string Link;
    };
    Data data;
    bool success = false;
    int status = 0;
};

struct OnImageUploadedEventArgs {
    bool success = false;
    std::optional<ImgurUploadResponse> response;
};

struct OnImageUploadProgressEventArgs {
    float progress = 0;
};

// Anonymous upload of the run's image to the image host, through its gateway.
// Events are raised on the main thread (the HTTP layer brings them there).
class ImgurClient {
public:
    static constexpr const char* UPLOAD_PATH = "/3/image?gamegif";
    static constexpr const char* CREDITS_PATH = "/3/credits";
    // Where TakeAndUploadScreenshot writes, under the writable data folder.
    static constexpr const char* SCREENSHOT_FOLDER = "Screenshots";
    static constexpr const char* TITLE = "Quelvar!";
    // PatientWebClient's time-out.
    static constexpr long TIMEOUT_MS = 1200000;

    using Completion = std::function<void(bool, const std::optional<ImgurUploadResponse>&)>;

    static void LogMissingClientId(const std::string& registrationPage);

    ImgurClient(std::string clientId, std::string gatewayKey, std::string baseAddress,
                std::string caFile = {}, std::string registrationPage = {});

    // False, and nothing sent, when the file is missing.
    bool UploadImageFromFilePath(const std::filesystem::path& path);
    void UploadImage(std::string base64);
    void Upload(std::string base64, Completion completion, std::function<void(float)> progress);
    // Asks for the service's remaining credits; the answer is not read.
    void CheckCredits();
    // Saves the frame as the bare file name in the screenshot folder and uploads it once written;
    // OnImageUploaded (false) when the name is not a bare file name or the file is not there
    // within ScreenshotWaitSeconds.
    void TakeAndUploadScreenshot(const std::string& fileName, bool deleteAfterwards);
    double ScreenshotWaitSeconds = 5;

    // An answer counts only with a 2xx status, "success" true and an https link.
    static std::optional<ImgurUploadResponse> ReadUploadResponse(const platform::http::HttpResponse& answer);

    GenericEvent<const OnImageUploadedEventArgs&> OnImageUploaded;
    GenericEvent<const OnImageUploadProgressEventArgs&> OnImageUploadProgress;

private:
    std::string _clientId;
    std::string _gatewayKey;
    std::string _baseAddress;
    std::string _caFile;
    platform::http::HttpClient _http;
    // Checks queued for later frames find the client gone through it.
    std::shared_ptr<ImgurClient*> _self = std::make_shared<ImgurClient*>(this);
};

} // namespace quelvar
