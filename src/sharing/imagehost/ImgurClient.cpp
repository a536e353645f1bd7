/*
 * Sends images to the image host as base64 form posts and reports the outcome through
 * OnImageUploaded. The file and screenshot entry points both end in UploadImage, which wraps
 * Upload with handlers that raise the events, while Upload itself serves callers with their own
 * completion. ReadUploadResponse decides whether an answer counts as a success. A screenshot is
 * first awaited frame by frame through a weak reference to the client, so that wait can outlast
 * the client.
 */
#include "sharing/imagehost/ImgurClient.h"

#include "platform/app/App.h"
#include "platform/crypto/Base64.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/render/IRenderer.h"
#include "platform/threading/MainThread.h"

#include <system_error>

namespace quelvar {

using platform::Log;
using platform::http::HttpBodyKind;
using platform::http::HttpRequest;
using platform::http::HttpResponse;
using Json = platform::json::Json;

void ImgurClient::LogMissingClientId(const std::string& registrationPage) {
    Log::Error("You need a client ID to use the API! You can get one from here: " + registrationPage);
}

ImgurClient::ImgurClient(std::string clientId, std::string gatewayKey, std::string baseAddress,
                         std::string caFile, std::string registrationPage)
    : _clientId(std::move(clientId)), _gatewayKey(std::move(gatewayKey)),
      _baseAddress(std::move(baseAddress)), _caFile(std::move(caFile)) {
    // Tests the member, since the parameter has been moved from. The client is still built, and
    // later requests carry the empty ID.
    if (_clientId.empty()) LogMissingClientId(registrationPage);
}

bool ImgurClient::UploadImageFromFilePath(const std::filesystem::path& path) {
    const auto bytes = platform::files::ReadFile(path);
    if (!bytes) {
        Log::Error("[Imgur] That file does not exist: " + path.string());
        return false;
    }
    // True means only that the upload was started; its result comes through OnImageUploaded. A
    // missing file returns false without raising the event.
    UploadImage(platform::crypto::Base64Encode(*bytes));
    return true;
}

void ImgurClient::UploadImage(std::string base64) {
    Upload(
        std::move(base64),
        [this](bool success, const std::optional<ImgurUploadResponse>& response) {
            OnImageUploaded.Invoke({success, response});
        },
        [this](float percent) { OnImageUploadProgress.Invoke({percent}); });
}

void ImgurClient::Upload(std::string base64, Completion completion, std::function<void(float)> progress) {
    HttpRequest request;
    request.Method = "POST";
    // The path starts with a slash, so the base address is expected without one at its end.
    request.Url = _baseAddress + UPLOAD_PATH;
    request.Headers = {{"Authorization", "Client-ID " + _clientId}, {"X-Mashape-Key", _gatewayKey}};
    request.BodyKind = HttpBodyKind::Form;
    request.Fields = {{"image", std::move(base64)}, {"title", TITLE}};
    // 1,200,000 ms is 20 minutes, which leaves room for a large image on a slow line.
    request.TimeoutMs = TIMEOUT_MS;
    request.CaFile = _caFile;
    _http.Send(std::move(request),
               {std::move(progress), [completion = std::move(completion)](const HttpResponse& answer) {
                    // The completion's flag and its optional always agree: true comes with a
                    // response, false with nullopt.
                    const auto response = ReadUploadResponse(answer);
                    completion(response.has_value(), response);
                }});
}

void ImgurClient::CheckCredits() {
    HttpRequest request;
    request.Method = "GET";
    request.Url = _baseAddress + CREDITS_PATH;
    request.Headers = {{"Authorization", "Client-ID " + _clientId}, {"X-Mashape-Key", _gatewayKey}};
    request.TimeoutMs = TIMEOUT_MS;
    request.CaFile = _caFile;
    // Sent without handlers, so neither the answer nor a failure reaches this class.
    _http.Send(std::move(request));
}

namespace {

// A name from outside never picks the folder: "a.png" is taken, "../a.png" or "a/b.png" is not.
bool IsBareFileName(const std::string& name) {
    const std::filesystem::path path(name);
    // "." and ".." equal their own file name, so the comparison alone would let them through.
    return !name.empty() && path.filename() == path && name != "." && name != "..";
}

// Checked once a frame, on the main thread, until the file is there or the time is up.
void WaitForScreenshot(std::weak_ptr<ImgurClient*> client, std::filesystem::path path, bool deleteAfterwards,
                       double deadline) {
    platform::main_thread::Post([client, path, deleteAfterwards, deadline] {
        // _self is owned by the client alone, so a failed lock means the client has been destroyed
        // and no event can be raised.
        const auto self = client.lock();
        if (!self) return;
        ImgurClient& imgur = **self;
        std::error_code error;
        // The error_code overload does not throw; a failed check counts as a file that is not
        // there yet.
        if (std::filesystem::exists(path, error)) {
            const auto bytes = platform::files::ReadFile(path);
            // Deleted after the read and before the upload, which works from the bytes in memory.
            // It goes even if the read failed.
            if (deleteAfterwards) platform::files::Delete(path);
            if (bytes) {
                imgur.UploadImage(platform::crypto::Base64Encode(*bytes));
                return;
            }
        } else if (platform::App::RealTimeSinceStartup() < deadline) {
            // The deadline is an absolute time passed on unchanged, so retries do not extend the
            // wait.
            WaitForScreenshot(client, path, deleteAfterwards, deadline);
            return;
        }
        // Reached when the time is up, and also at once when the file exists but cannot be read.
        Log::Warning("[Imgur] The screenshot {0} was not written", path.string());
        imgur.OnImageUploaded.Invoke({false, std::nullopt});
    });
}

} // namespace

void ImgurClient::TakeAndUploadScreenshot(const std::string& fileName, bool deleteAfterwards) {
    if (!IsBareFileName(fileName)) {
        Log::Error("[Imgur] A screenshot takes a bare file name, not \"{0}\"", fileName);
        // Raised inside this call, so a listener has to be attached before it.
        OnImageUploaded.Invoke({false, std::nullopt});
        return;
    }
    const auto folder = platform::files::WritableDataFolder() / SCREENSHOT_FOLDER;
    platform::files::CreateFolders(folder);
    const auto path = folder / fileName;
    // Without an active renderer nothing is saved here, but the wait still starts, so the outcome
    // comes by the event as usual.
    if (auto* renderer = platform::ActiveRenderer()) renderer->SaveScreenshot(path);
    WaitForScreenshot(_self, path, deleteAfterwards,
                      platform::App::RealTimeSinceStartup() + ScreenshotWaitSeconds);
}

std::optional<ImgurUploadResponse> ImgurClient::ReadUploadResponse(const HttpResponse& answer) {
    if (!answer.Succeeded()) return std::nullopt;
    try {
        const auto record = Json::parse(answer.Body);
        ImgurUploadResponse response;
        // at() throws when a field is absent and value() falls back to a default, so only
        // "success", "data" and its "link" are required. A refusal that carries no link therefore
        // ends in the catch below, not in the status warning.
        response.success = record.at("success").get<bool>();
        response.status = record.value("status", 0);
        const auto& data = record.at("data");
        response.data.Id = data.value("id", "");
        response.data.Link = data.at("link").get<std::string>();
        if (!response.success || !response.data.Link.starts_with("https://")) {
            Log::Warning("[Imgur] The upload was not accepted (status {0})", response.status);
            return std::nullopt;
        }
        return response;
    } catch (const Json::exception&) {
        Log::Warning("[Imgur] The answer is not an upload response");
        return std::nullopt;
    }
}

} // namespace quelvar
