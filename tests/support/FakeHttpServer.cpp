/*
 * Answers HTTP or HTTPS requests on a loopback port from a queue of expected requests and replies.
 * The constructor starts one thread, which takes connections one at a time: Serve accepts, Handle
 * reads a single request, Answer matches it with the front of the queue, and the connection closes
 * after the reply. The test's thread and the server's share the queue, the recorded requests and
 * the failures under one mutex. Failures are collected and reported by the destructor once the
 * thread has ended.
 */
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace quelvar::testing {

namespace {

// Also bounds how long an idle server takes to notice that it should stop.
constexpr int ACCEPT_POLL_MS = 50;
// Applies to each single receive or send, not to the request as a whole.
constexpr int READ_DEADLINE_SECONDS = 10;
constexpr size_t MAX_CONNECTIONS = 64;
// Stops a client that sends a few bytes at a time, each read arriving within the deadline.
constexpr size_t MAX_READS_PER_REQUEST = 20000;
constexpr size_t MAX_REQUEST_BYTES = 64u * 1024u * 1024u;
constexpr int MAX_DELAY_MS = 5000;

std::string Lower(std::string text) {
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string StatusText(long status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

// Starts after the first line break, so the request line is never taken for a header. Names are
// compared without regard to case and the first match wins. A missing header and an empty one both
// give "".
std::string RecordedRequest::Header(const std::string& name) const {
    const std::string wanted = Lower(name) + ":";
    size_t start = Head.find("\r\n");
    while (start != std::string::npos && start + 2 < Head.size()) {
        start += 2;
        const size_t end = Head.find("\r\n", start);
        const std::string line =
            Head.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (Lower(line.substr(0, wanted.size())) == wanted) {
            // For "Content-Length: 12" the name with its colon is 15 characters, so the search
            // starts at index 15 and finds the value at 16.
            const size_t value = line.find_first_not_of(' ', wanted.size());
            return value == std::string::npos ? "" : line.substr(value);
        }
        start = end;
    }
    return "";
}

TlsFiles MakeLocalCertificate(const std::filesystem::path& folder) {
    TlsFiles files{folder / "local.crt", folder / "local.key"};
    // The address is also given as a subjectAltName, since clients check an IP address there.
    // -nodes leaves the key without a passphrase, so loading it never prompts.
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                                " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                files.Key.string() + "' -out '" + files.Certificate.string() +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    return files;
}

// One accepted socket, plain or TLS.
struct FakeHttpServer::Connection {
    int Socket = -1;
    SSL* Tls = nullptr;
    size_t Reads = 0;

    // Serve leaves a connection at several points, and cleanup happens here for all of them. The
    // TLS shutdown may still write to the socket, so the socket is closed last.
    ~Connection() {
        if (Tls) {
            SSL_shutdown(Tls);
            SSL_free(Tls);
        }
        if (Socket >= 0) ::close(Socket);
    }
    // Bytes read, 0 at the end, -1 on a failure or an exhausted count.
    long Read(char* buffer, size_t size) {
        if (++Reads > MAX_READS_PER_REQUEST) return -1;
        if (Tls) return SSL_read(Tls, buffer, static_cast<int>(size));
        return ::recv(Socket, buffer, size, 0);
    }
    void Write(const std::string& bytes) {
        if (Tls) {
            // With OpenSSL's defaults a blocking SSL_write returns after the whole buffer or an
            // error, so it needs no loop like the one for plain sockets.
            SSL_write(Tls, bytes.data(), static_cast<int>(bytes.size()));
        } else {
            size_t sent = 0;
            while (sent < bytes.size()) {
                // MSG_NOSIGNAL turns a client that has gone into an error result; otherwise
                // SIGPIPE could end the test process.
                const auto n = ::send(Socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) return;
                sent += static_cast<size_t>(n);
            }
        }
    }
};

FakeHttpServer::FakeHttpServer(std::optional<TlsFiles> tls) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 lets the system choose a free port, which getsockname reads back below for BaseUrl.
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(_listener, 8) != 0)
        throw std::runtime_error("fake server could not listen");
    socklen_t length = sizeof(address);
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    if (tls) {
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        if (SSL_CTX_use_certificate_file(context, tls->Certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(context, tls->Key.c_str(), SSL_FILETYPE_PEM) != 1) {
            // The context is not yet stored in _tls, so it is released here.
            SSL_CTX_free(context);
            throw std::runtime_error("fake server could not load its certificate");
        }
        _tls = context;
    }
    // Started last, because Serve uses the listener and the TLS context at once.
    _thread = std::thread([this] { Serve(); });
}

FakeHttpServer::~FakeHttpServer() {
    // The thread is joined before the listener and the context go, as Serve uses both. After the
    // join nothing else writes _failures, so they are read without the lock.
    _running = false;
    _thread.join();
    ::close(_listener);
    if (_tls) SSL_CTX_free(static_cast<SSL_CTX*>(_tls));
    for (const auto& failure : _failures)
        ADD_FAILURE() << "fake server: " << failure;
}

// The order of the calls is the order in which the requests must arrive.
void FakeHttpServer::Expect(std::string method, std::string target, FakeReply reply) {
    std::lock_guard lock(_mutex);
    _expected.push_back({std::move(method), std::move(target), std::move(reply)});
}

std::string FakeHttpServer::BaseUrl() const {
    return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port);
}

std::vector<RecordedRequest> FakeHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

// Expectations left over are not reported by the destructor, so a test that needs all of them used
// has to check this.
size_t FakeHttpServer::PendingExpectations() const {
    std::lock_guard lock(_mutex);
    return _expected.size();
}

void FakeHttpServer::Serve() {
    while (_running) {
        pollfd waiting{_listener, POLLIN, 0};
        if (::poll(&waiting, 1, ACCEPT_POLL_MS) <= 0) continue;
        // Declared inside the loop, so each continue below closes the socket.
        Connection connection;
        connection.Socket = ::accept(_listener, nullptr, nullptr);
        if (connection.Socket < 0) continue;
        if (++_connections > MAX_CONNECTIONS) {
            std::lock_guard lock(_mutex);
            _failures.push_back("more connections than any test makes");
            continue;
        }
        // Set before the handshake, so that a silent client cannot hold the only serving thread
        // for good.
        timeval deadline{READ_DEADLINE_SECONDS, 0};
        ::setsockopt(connection.Socket, SOL_SOCKET, SO_RCVTIMEO, &deadline, sizeof(deadline));
        ::setsockopt(connection.Socket, SOL_SOCKET, SO_SNDTIMEO, &deadline, sizeof(deadline));
        if (_tls) {
            connection.Tls = SSL_new(static_cast<SSL_CTX*>(_tls));
            SSL_set_fd(connection.Tls, connection.Socket);
            // A client that refuses the certificate ends here, before any request.
            if (SSL_accept(connection.Tls) != 1) {
                // OpenSSL keeps its errors per thread; left there, this one could be mistaken for
                // an error of the next connection.
                ERR_clear_error();
                continue;
            }
        }
        Handle(connection);
    }
}

void FakeHttpServer::Handle(Connection& connection) {
    std::string bytes;
    char buffer[16384];
    size_t headEnd = std::string::npos;
    size_t bodyLength = 0;
    while (true) {
        // The head may arrive in pieces, so the search is repeated until the blank line is found;
        // the body length is then worked out once.
        if (headEnd == std::string::npos) {
            headEnd = bytes.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                RecordedRequest head;
                head.Head = bytes.substr(0, headEnd);
                const std::string length = head.Header("Content-Length");
                bodyLength = length.empty() ? 0 : std::stoul(length);
            }
        }
        // The 4 is the blank line's "\r\n\r\n". With a head of 100 bytes and a Content-Length of
        // 5, the request is complete at 109 bytes.
        if (headEnd != std::string::npos && bytes.size() >= headEnd + 4 + bodyLength) break;
        if (bytes.size() > MAX_REQUEST_BYTES) return;
        const long n = connection.Read(buffer, sizeof(buffer));
        if (n <= 0) {
            // A client that connects and leaves without sending a byte is not counted as a
            // failure.
            if (!bytes.empty()) {
                std::lock_guard lock(_mutex);
                _failures.push_back("a request ended early or timed out");
            }
            return;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    RecordedRequest request;
    request.Head = bytes.substr(0, headEnd);
    request.Body = bytes.substr(headEnd + 4, bodyLength);
    const std::string line = request.Head.substr(0, request.Head.find("\r\n"));
    const size_t space = line.find(' ');
    request.Method = line.substr(0, space);
    // The target lies between the first and the last space. In "GET /a?b=1 HTTP/1.1" these are at
    // 3 and 10, which gives the 6 characters "/a?b=1".
    request.Target = line.substr(space + 1, line.rfind(' ') - space - 1);

    // Answer has released the mutex when it returns, so the delay below does not block a test that
    // calls Requests or Expect meanwhile.
    const FakeReply reply = Answer(request);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(reply.DelayMs, 0, MAX_DELAY_MS)));
    connection.Write("HTTP/1.1 " + std::to_string(reply.Status) + " " + StatusText(reply.Status) +
                     "\r\nContent-Type: " + reply.ContentType + "\r\nContent-Length: " +
                     std::to_string(reply.Body.size()) + "\r\nConnection: close\r\n\r\n" + reply.Body);
}

FakeReply FakeHttpServer::Answer(const RecordedRequest& request) {
    std::lock_guard lock(_mutex);
    // Recorded before matching, so unexpected requests show up in Requests too.
    _requests.push_back(request);
    if (!_expected.empty()) {
        const Expectation& next = _expected.front();
        // An expectation with a query must match the whole target; one without ignores the query,
        // so "/a" also accepts "/a?b=1".
        const bool whole = next.Target.find('?') != std::string::npos;
        const std::string target =
            whole ? request.Target : request.Target.substr(0, request.Target.find('?'));
        if (next.Method == request.Method && next.Target == target) {
            // Copied before pop_front, which destroys the entry that next refers to.
            FakeReply reply = next.Reply;
            _expected.pop_front();
            return reply;
        }
    }
    // Only the front is compared, and on a mismatch it stays there for the next request.
    _failures.push_back("unexpected request " + request.Method + " " + request.Target);
    return {500, "unexpected", "text/plain"};
}

} // namespace quelvar::testing
