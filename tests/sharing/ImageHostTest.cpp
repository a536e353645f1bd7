/*
 * Checks an image host client against a fake HTTP server: what it sends, how it judges the answer,
 * and what it does with a missing file or a screenshot. The fixture hooks both client events to
 * vectors; a test queues the expected reply, starts the call, runs frames until a completion lands
 * in `uploads`, then reads the server's recorded requests. The wait ends as soon as `uploads` is
 * not empty, so looping tests clear it before each round.
 */
#include "platform/scene/EngineTest.h"
#include "support/FakeHttpServer.h"
#include "support/PumpFrames.h"
#include "support/TempFolder.h"

#include "platform/crypto/Base64.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "sharing/imagehost/ImgurClient.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

class ImageHostTest : public platform::testing::EngineTest {
protected:
    // The client takes the server's address here, so `server` has to stay declared above `client`:
    // members are initialised in declaration order, whatever the order of this list.
    ImageHostTest() : client("0123456789abcde", "gatewayKEY", server.BaseUrl()) {
        client.OnImageUploaded.Add(Delegate<void(const OnImageUploadedEventArgs&)>::FromFunction(
            [this](const OnImageUploadedEventArgs& args) { uploads.push_back(args); }));
        client.OnImageUploadProgress.Add(Delegate<void(const OnImageUploadProgressEventArgs&)>::FromFunction(
            [this](const OnImageUploadProgressEventArgs& args) { progress.push_back(args.progress); }));
    }

    // True means a completion arrived, whether or not the upload succeeded, so callers check
    // `success` themselves. False means the client refused the file at once or no completion came
    // while pumping.
    bool Upload(const std::string& bytes) {
        files::WriteFileReplacing(gif, bytes);
        if (!client.UploadImageFromFilePath(gif)) return false;
        return PumpFramesUntil(engine, [this] { return !uploads.empty(); });
    }

    TempFolder folder;
    std::filesystem::path gif = folder / "GifCapture.gif";
    FakeHttpServer server;
    ImgurClient client;
    std::vector<OnImageUploadedEventArgs> uploads;
    std::vector<float> progress;
};

TEST_F(ImageHostTest, UploadSendsTheHeadersAndFormThenProgressThenOneCompletion) {
    server.Expect("POST", "/3/image?gamegif",
                  {200,
                   "{\"data\":{\"id\":\"x1\",\"link\":\"https://i.example.test/x1.gif\"},\"success\":true,"
                   "\"status\":200}"});
    // Bytes whose Base64 holds "+", "/" and "=".
    const std::string bytes("\xFB\xFF\xBF\x01", 4);
    // The bits of FB FF BF split into 62, 63, 62, 63, which give "+/+/"; the lone 01 gives "AQ==".
    ASSERT_EQ(crypto::Base64Encode(bytes), "+/+/AQ==");
    ASSERT_TRUE(Upload(bytes));
    const auto sent = server.Requests().at(0);
    EXPECT_EQ(sent.Target, "/3/image?gamegif");
    EXPECT_EQ(sent.Header("Authorization"), "Client-ID 0123456789abcde");
    EXPECT_EQ(sent.Header("X-Mashape-Key"), "gatewayKEY");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    // A bare "+" in a form body would be read as a space, so the Base64 text has to arrive
    // percent-encoded.
    EXPECT_EQ(sent.Body, "image=%2B%2F%2B%2FAQ%3D%3D&title=Quelvar%21");

    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 100.0f);
    // One more frame gives a second completion the chance to show up before the count is checked.
    engine.Step(FRAME_SECONDS);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_TRUE(uploads[0].success);
    EXPECT_EQ(uploads[0].response->data.Link, "https://i.example.test/x1.gif");
}

// The replies fail in turn for a false success flag, a link that is not https, an empty link, a
// body that is not JSON, and HTTP status 500 around an otherwise good body. A refusal still raises
// the completion event, but with `response` empty, so a listener must test `success` before
// reading it.
TEST_F(ImageHostTest, AnswerThatIsNotAnAcceptedUploadFails) {
    const std::vector<FakeReply> replies = {
        {200, "{\"data\":{\"link\":\"https://i.example.test/x.gif\"},\"success\":false,\"status\":400}"},
        {200, "{\"data\":{\"link\":\"http://i.example.test/x.gif\"},\"success\":true,\"status\":200}"},
        {200, "{\"data\":{\"link\":\"\"},\"success\":true,\"status\":200}"},
        {200, "not json"},
        {500, "{\"data\":{\"link\":\"https://i.example.test/x.gif\"},\"success\":true,\"status\":200}"},
    };
    for (const auto& reply : replies) {
        uploads.clear();
        server.Expect("POST", "/3/image?gamegif", reply);
        ASSERT_TRUE(Upload("GIF89a"));
        ASSERT_EQ(uploads.size(), 1u) << reply.Body;
        EXPECT_FALSE(uploads[0].success) << reply.Body;
        EXPECT_FALSE(uploads[0].response.has_value());
    }
}

TEST_F(ImageHostTest, MissingFileReturnsFalseAndSendsNothing) {
    EXPECT_FALSE(client.UploadImageFromFilePath(folder / "gone.gif"));
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[Imgur] That file does not exist: " + (folder / "gone.gif").string()));
    EXPECT_TRUE(uploads.empty());
    EXPECT_EQ(server.Connections(), 0u);
}

TEST_F(ImageHostTest, CheckCreditsSendsOneGetWithBothHeaders) {
    server.Expect("GET", "/3/credits", {200, "{\"data\":{}}"});
    client.CheckCredits();
    // No event is hooked for credits, so the wait is for the server to have used up its queued
    // reply.
    ASSERT_TRUE(PumpFramesUntil(engine, [this] { return server.PendingExpectations() == 0; }));
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto sent = server.Requests().at(0);
    EXPECT_EQ(sent.Method, "GET");
    EXPECT_EQ(sent.Header("Authorization"), "Client-ID 0123456789abcde");
    EXPECT_EQ(sent.Header("X-Mashape-Key"), "gatewayKEY");
}

TEST_F(ImageHostTest, ScreenshotUploadsOnlyABareNameWrittenInTime) {
    files::SetWritableDataFolder(folder.Path());
    client.ScreenshotWaitSeconds = 0.2;
    const auto shot = folder / ImgurClient::SCREENSHOT_FOLDER / "shot.png";
    struct Case {
        const char* name;
        bool written;
        bool uploaded;
    };
    const Case cases[] = {
        {"shot.png", true, true},
        // No renderer writes it: the wait ends with a failure, not a hang.
        {"shot.png", false, false},
        {"../shot.png", true, false},
        {"sub/shot.png", true, false},
        {"", true, false},
    };
    for (const auto& row : cases) {
        uploads.clear();
        // A reply is queued just for the row that should upload; the count of one request at the
        // end shows that the other four rows sent nothing.
        if (row.uploaded) {
            server.Expect("POST", "/3/image?gamegif",
                          {200, "{\"data\":{\"link\":\"https://i.example.test/s.png\"},\"success\":true}"});
        }
        client.TakeAndUploadScreenshot(row.name, true);
        if (row.written) files::WriteFileReplacing(shot, "PNG");
        ASSERT_TRUE(PumpFramesUntil(engine, [this] { return !uploads.empty(); })) << row.name;
        ASSERT_EQ(uploads.size(), 1u) << row.name;
        EXPECT_EQ(uploads[0].success, row.uploaded) << row.name;
        if (row.uploaded) {
            EXPECT_FALSE(files::Exists(shot)) << "deleted once read";
        }
        // Refused rows leave the shot on disk, and a row with `written` false relies on starting
        // without one.
        files::Delete(shot);
    }
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_FALSE(files::Exists(folder / "shot.png")) << "nothing outside its folder";
}

} // namespace
