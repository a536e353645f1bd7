/*
 * Runs the HTTP client against a fake server and checks both what went over the wire and what came
 * back. SendAndWait is the path for nearly every request: it sends, pumps engine frames until the
 * call finishes and returns the response given to the completion callback. A test that needs an
 * answer first tells the server which method and path to expect and what to reply, and may then
 * read the requests the server recorded. The last test uses a client of its own, because it needs
 * one that dies before its call is answered.
 */
#include "platform/scene/EngineTest.h"
#include "support/FakeHttpServer.h"
#include "support/PumpFrames.h"
#include "support/TempFolder.h"

#include "platform/http/HttpClient.h"
#include "platform/http/PercentEncoding.h"
#include "platform/threading/MainThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace quelvar::platform;
using namespace quelvar::platform::http;
using namespace quelvar::testing;

namespace {

class HttpClientTest : public quelvar::platform::testing::EngineTest {
protected:
    // The completion has to arrive on the main thread, so the wait pumps frames instead of
    // sleeping. The callbacks write to locals of this method by reference, so the call must have
    // finished before it returns.
    HttpResponse SendAndWait(HttpRequest request, std::vector<float>* progress = nullptr) {
        HttpResponse answer;
        int completions = 0;
        HttpCallbacks callbacks;
        // Left empty when no list is given, so the client has to cope with a missing progress
        // callback.
        if (progress)
            callbacks.OnUploadProgress = [progress](float percent) { progress->push_back(percent); };
        callbacks.OnComplete = [&](const HttpResponse& response) {
            EXPECT_TRUE(main_thread::IsCurrent());
            answer = response;
            ++completions;
        };
        const auto call = client.Send(std::move(request), std::move(callbacks));
        EXPECT_TRUE(PumpFramesUntil(engine, [&] { return call->Finished(); }));
        // A counter, not a flag, so that a second completion of the same call shows up; failed
        // requests must complete exactly once too.
        EXPECT_EQ(completions, 1);
        return answer;
    }

    HttpClient client;
};

TEST(PercentEncodingTest, KeepsOnlyTheUnreservedCharacters) {
    // Text is encoded byte by byte: é is the two UTF-8 bytes C3 A9 and becomes %C3%A9. A space
    // becomes %20, not a plus.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" !*'()~", "%20%21%2A%27%28%29~"}, {"\xC3\xA9", "%C3%A9"}, {"", ""}, {"Az09-._", "Az09-._"},
        {"a=b&c/d+e", "a%3Db%26c%2Fd%2Be"},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(PercentEncode(text), encoded) << text;
}

TEST_F(HttpClientTest, FormPostSendsItsHeadersAndEncodedFieldsAndFinishesOnTheMainThread) {
    FakeHttpServer server;
    server.Expect("POST", "/form", {200, "{\"ok\":true}"});
    HttpRequest request;
    request.Method = "POST";
    request.Url = server.BaseUrl() + "/form";
    request.Headers = {{"Authorization", "Client-ID abc"}};
    request.BodyKind = HttpBodyKind::Form;
    request.Fields = {{"image", "a+b/c="}, {"title", "Quelvar!"}};
    std::vector<float> progress;
    const auto response = SendAndWait(request, &progress);
    EXPECT_TRUE(response.Succeeded()) << response.Error;
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, "{\"ok\":true}");
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto sent = server.Requests().at(0);
    // Fields keep their order, and a value's own separators are escaped: a+b/c= travels as
    // a%2Bb%2Fc%3D, so its = can't be read as form syntax.
    EXPECT_EQ(sent.Body, "image=a%2Bb%2Fc%3D&title=Quelvar%21");
    EXPECT_EQ(sent.Header("Authorization"), "Client-ID abc");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    // An Expect header asks the server for a go-ahead before the body is sent; the form has to
    // leave without one.
    EXPECT_EQ(sent.Header("Expect"), "");
    // back() below is undefined on an empty vector, so an empty list has to end the test here.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 100.0f);
}

TEST_F(HttpClientTest, MultipartCarriesTextPartsAndTheBytePartUnchanged) {
    FakeHttpServer server;
    server.Expect("POST", "/upload", {204, ""});
    HttpRequest request;
    request.Method = "POST";
    request.Url = server.BaseUrl() + "/upload";
    request.BodyKind = HttpBodyKind::Multipart;
    request.Fields = {{"command", "APPEND"}, {"segment_index", "0"}};
    // The length is passed because a C string would end at the zero after GIF. The 11 bytes are
    // the ten written out plus the literal's closing zero. The line break and dashes resemble the
    // start of a boundary and must still come through as data.
    const std::string bytes("GIF\0\xFF\r\n--x", 11);
    request.BytePart = HttpBytePart{"media", bytes};
    // The server answers 204 with an empty body, which counts as success just as 200 does.
    EXPECT_TRUE(SendAndWait(request).Succeeded());
    const auto sent = server.Requests().at(0);
    EXPECT_NE(sent.Header("Content-Type").find("multipart/form-data; boundary="), std::string::npos);
    EXPECT_NE(sent.Body.find("name=\"command\"\r\n\r\nAPPEND\r\n"), std::string::npos);
    EXPECT_NE(sent.Body.find("name=\"segment_index\"\r\n\r\n0\r\n"), std::string::npos);
    // A blank line ends the headers of a part, so this finds the bytes whole, between those
    // headers and the line break that closes the part.
    EXPECT_NE(sent.Body.find("\r\n\r\n" + bytes + "\r\n"), std::string::npos);
}

TEST_F(HttpClientTest, RefusalKeepsStatusAndBodyAsAnError) {
    FakeHttpServer server;
    server.Expect("GET", "/status?command=STATUS", {403, "{\"errors\":[{\"code\":89}]}"});
    HttpRequest request;
    request.Url = server.BaseUrl() + "/status?command=STATUS";
    const auto response = SendAndWait(request);
    EXPECT_FALSE(response.Succeeded());
    // A 403 is an answer, not a cancellation, and its status and body stay readable for the
    // caller.
    EXPECT_FALSE(response.Cancelled);
    EXPECT_EQ(response.Status, 403);
    EXPECT_EQ(response.Body, "{\"errors\":[{\"code\":89}]}");
    // The request set no method, so this is the default.
    EXPECT_EQ(server.Requests().at(0).Method, "GET");
}

TEST_F(HttpClientTest, AnAnswerPastItsLimitOrASilentServerEndsTheCallNamingTheLimit) {
    FakeHttpServer server;
    // 2 << 20 is 2,097,152 characters, twice the 1 MB named in the error; the request sets no
    // limit itself.
    server.Expect("GET", "/big", {200, std::string(2 << 20, 'x')});
    server.Expect("GET", "/silent", {200, "{}", "application/json", 3000});
    HttpRequest big;
    big.Url = server.BaseUrl() + "/big";
    const auto tooLong = SendAndWait(big);
    EXPECT_FALSE(tooLong.Succeeded());
    EXPECT_EQ(tooLong.Error, "the answer is longer than 1 MB");
    EXPECT_TRUE(tooLong.Body.empty());

    HttpRequest silent;
    silent.Url = server.BaseUrl() + "/silent";
    // Lowered to one second so the silent server trips it soon; the error has to name this value.
    silent.StallSeconds = 1;
    const auto stalled = SendAndWait(silent);
    EXPECT_FALSE(stalled.Succeeded());
    EXPECT_NE(stalled.Error.find("1 seconds"), std::string::npos) << stalled.Error;
}

TEST_F(HttpClientTest, PlainHttpIsRefusedExceptTo127001) {
    for (const std::string url :
         {"http://localhost:1/", "http://10.0.0.1/", "ftp://127.0.0.1/", "not an address"}) {
        HttpRequest request;
        request.Url = url;
        const auto response = SendAndWait(request);
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.Status, 0) << url;
    }
}

TEST_F(HttpClientTest, TlsAcceptsTheTestCertificateOnlyWithItsAuthorityGiven) {
    TempFolder folder;
    const auto tls = MakeLocalCertificate(folder.Path());
    FakeHttpServer server(tls);
    server.Expect("POST", "/secure", {200, "fine"});
    HttpRequest request;
    request.Method = "POST";
    request.Url = server.BaseUrl() + "/secure";
    request.BodyKind = HttpBodyKind::Form;
    request.Fields = {{"secret", "body"}};

    const auto refused = SendAndWait(request);
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_EQ(refused.Status, 0);
    // With no authority given the call fails before the server records a request, so the secret
    // field was not delivered.
    EXPECT_TRUE(server.Requests().empty());

    // The server's own certificate is named as the authority, which is all that separates the
    // accepted request from the refused one.
    request.CaFile = tls.Certificate.string();
    const auto accepted = SendAndWait(request);
    EXPECT_TRUE(accepted.Succeeded()) << accepted.Error;
    EXPECT_EQ(accepted.Body, "fine");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Body, "secret=body");
}

TEST_F(HttpClientTest, ClientGoneBeforeTheAnswerNeverCallsBack) {
    FakeHttpServer server;
    server.Expect("GET", "/slow", {200, "late"});
    bool called = false;
    std::shared_ptr<HttpCall> call;
    {
        // The client dies at the closing brace while the shared pointer keeps the call readable.
        // The call must still reach its finished state, or the wait below would run out, but
        // without running the callback.
        HttpClient shortLived;
        HttpRequest request;
        request.Url = server.BaseUrl() + "/slow";
        call = shortLived.Send(request, {nullptr, [&called](const HttpResponse&) { called = true; }});
    }
    EXPECT_TRUE(PumpFramesUntil(engine, [&] { return call->Finished(); }));
    EXPECT_FALSE(called);
}

} // namespace
