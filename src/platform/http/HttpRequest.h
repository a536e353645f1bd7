#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quelvar::platform::http {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The one byte-data part a multipart form may carry.
struct HttpBytePart {
    std::string Name;
    std::string Bytes;
    std::string ContentType = "application/octet-stream";
};

enum class HttpBodyKind { None, Form, Multipart, Raw };

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpFields Headers;
    HttpBodyKind BodyKind = HttpBodyKind::None;
    // Form: sent urlencoded. Multipart: one text part each, then the byte part.
    HttpFields Fields;
    std::optional<HttpBytePart> BytePart;
    std::string RawBody;
    std::string RawContentType = "application/octet-stream";
    // The whole call.
    long TimeoutMs = 30000;
    // Reaching the server, TLS handshake included.
    long ConnectTimeoutMs = 30000;
    // Less than one byte a second for this long ends the call: a silent server.
    long StallSeconds = 60;
    // Our services answer a few KB; a longer answer ends the call.
    size_t MaxAnswerBytes = size_t(1) << 20;
    // Replaces the system's certificate authorities when set.
    std::string CaFile;
};

// Error is empty for a 2xx answer; any other status counts as an error that
// keeps its status and body, since services explain a refusal in the body.
struct HttpResponse {
    bool Cancelled = false;
    std::string Error;
    long Status = 0;
    std::string Body;

    bool Succeeded() const { return !Cancelled && Error.empty(); }
};

} // namespace quelvar::platform::http
