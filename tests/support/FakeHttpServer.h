#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quelvar::testing {

struct FakeReply {
    long Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    // Held back this long before answering (at most a few seconds).
    int DelayMs = 0;
};

struct RecordedRequest {
    std::string Method;
    std::string Target;
    // The request line and the headers, as received.
    std::string Head;
    std::string Body;

    // The first header of that name (any case), without its name; empty when absent.
    std::string Header(const std::string& name) const;
};

struct TlsFiles {
    std::filesystem::path Certificate;
    std::filesystem::path Key;
};

// A self-signed certificate for 127.0.0.1, made with the openssl command line;
// it is its own authority.
TlsFiles MakeLocalCertificate(const std::filesystem::path& folder);

// An HTTP/1.1 server on 127.0.0.1 and a port of the system's choice, for one
// test. It answers the expected requests in order, one per connection, and
// records every request's bytes. Any request it does not expect is answered
// with 500 and reported as a test failure when the server goes. Every accept
// and read has a deadline and a count, so a stuck client never hangs a test.
class FakeHttpServer {
public:
    explicit FakeHttpServer(std::optional<TlsFiles> tls = std::nullopt);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // A target holding "?" must match whole; otherwise only the path is compared.
    void Expect(std::string method, std::string target, FakeReply reply);

    // "http://127.0.0.1:port" (or https).
    std::string BaseUrl() const;
    std::vector<RecordedRequest> Requests() const;
    size_t PendingExpectations() const;
    size_t Connections() const { return _connections.load(); }

private:
    struct Expectation {
        std::string Method;
        std::string Target;
        FakeReply Reply;
    };
    struct Connection;

    void Serve();
    void Handle(Connection& connection);
    FakeReply Answer(const RecordedRequest& request);

    int _listener = -1;
    int _port = 0;
    void* _tls = nullptr;
    std::atomic<bool> _running{true};
    std::atomic<size_t> _connections{0};
    mutable std::mutex _mutex;
    std::deque<Expectation> _expected;
    std::vector<RecordedRequest> _requests;
    std::vector<std::string> _failures;
    std::thread _thread;
};

} // namespace quelvar::testing
