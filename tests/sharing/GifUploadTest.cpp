/*
 * Drives a GIF upload and its post against a scripted server, and checks the requests sent, the
 * progress reported, the waiting between status checks and the handling of refusals. Each test
 * writes a file with MakeFile, queues replies in the order the requests will come (INIT, one
 * APPEND per segment, FINALIZE, then STATUS if needed) and runs the upload as an engine routine.
 * RunUpload pumps frames until OnUploadFinished fires. The callback given by Prepare collects the
 * final outcome in results, separately from that event.
 */
#include "sharing/MicroblogFixture.h"

#include "platform/credentials/CredentialStore.h"
#include "platform/files/Files.h"
#include "sharing/microblog/GIFTweet.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr const char* MEDIA = "/1.1/media/upload.json";
// The token "t" is looked for again in the Authorization header of the status request.
const AccessTokenResponse ACCOUNT{"t", "s", "42", "captain"};

class GifUploadTest : public MicroblogFixture {
protected:
    std::string MakeFile(size_t size) {
        std::string bytes(size, '\0');
        // i * 7 alone repeats every 256 bytes; adding i / 4096 raises each 4096-byte block by one
        // against the block before it, so neighbouring blocks differ.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 4096) & 0xFF);
        files::WriteFileReplacing(gif, bytes);
        return bytes;
    }

    // Runs Upload to its end; the flag of OnUploadFinished.
    bool RunUpload(API::GIFTweet& tweet, double frameSeconds = FRAME_SECONDS) {
        std::optional<bool> finished;
        // Both handlers are attached before the routine starts, so that no early progress value or
        // immediate failure is missed.
        tweet.OnUploadProgressChanged.Add(
            Delegate<void(float)>::FromFunction([this](float p) { progress.push_back(p); }));
        tweet.OnUploadFinished.Add(Delegate<void(bool)>::FromFunction([&](bool ok) { finished = ok; }));
        engine.Routines().Start(tweet.Upload());
        EXPECT_TRUE(PumpFramesUntil(
            engine, [&] { return finished.has_value(); }, frameSeconds));
        // If the pump gives up before the event fires, this returns false and the expectation
        // above has already failed.
        return finished.value_or(false);
    }

    // Each call of the result callback is appended, so a test can tell one report from two.
    std::shared_ptr<API::GIFTweet> Prepare() {
        return api->PrepareGIFTweet(gif.string(), CONSUMER_KEY, CONSUMER_SECRET, ACCOUNT,
                                    [this](bool ok, int code) { results.emplace_back(ok, code); });
    }

    // Only a path: nothing exists there until MakeFile runs, which MissingFileSendsNothing relies
    // on.
    std::filesystem::path gif = data / "GifCapture-2026.gif";
    std::vector<float> progress;
    std::vector<std::pair<bool, int>> results;
};

// Checks one multipart APPEND request. The server's replies must have named the media M1, since
// the id is fixed here.
void ExpectAppendOf(const RecordedRequest& request, int segment, const std::string& slice) {
    EXPECT_NE(request.Body.find("name=\"command\"\r\n\r\nAPPEND\r\n"), std::string::npos);
    EXPECT_NE(request.Body.find("name=\"media_id\"\r\n\r\nM1\r\n"), std::string::npos);
    EXPECT_NE(request.Body.find("name=\"segment_index\"\r\n\r\n" + std::to_string(segment) + "\r\n"),
              std::string::npos);
    const auto start = request.Body.find("Content-Type: application/octet-stream\r\n\r\n");
    ASSERT_NE(start, std::string::npos);
    const auto bytes = start + std::string("Content-Type: application/octet-stream\r\n\r\n").size();
    // The search runs from the back to the closing boundary, so file bytes that happen to look
    // like a boundary do no harm. It requires the file to be the last part of the body.
    const auto end = request.Body.rfind("\r\n--");
    // The whole range between header and boundary is compared, so a segment that is too long or
    // too short fails as well.
    EXPECT_TRUE(request.Body.compare(bytes, end - bytes, slice) == 0) << "segment " << segment;
    // Only the OAuth parameters are signed, and the multipart fields never reach the header.
    EXPECT_EQ(request.Header("Authorization").find("segment_index"), std::string::npos);
}

TEST_F(GifUploadTest, ThreeMegabytesGoInOneSegmentAndThePostCarriesTheMedia) {
    const auto bytes = MakeFile(3000000);
    // The id is all that later requests take from this reply; it comes back in APPEND, FINALIZE
    // and the post.
    server.Expect("POST", MEDIA, {200, "{\"media_id_string\":\"M1\",\"expires_after_secs\":86400}"});
    server.Expect("POST", MEDIA, {204, ""});
    server.Expect("POST", MEDIA, {200, "{\"media_id_string\":\"M1\"}"});
    server.Expect("POST", "/1.1/statuses/update.json", {200, "{}"});
    auto tweet = Prepare();
    ASSERT_TRUE(RunUpload(*tweet));
    // 0.1 stands twice because the value reported before a segment is 0.1 + 0.8 * sent / total,
    // which is 0.1 again while nothing has been sent.
    EXPECT_EQ(progress, (std::vector<float>{0.05f, 0.1f, 0.1f, 0.9f, 1.0f}));

    const auto requests = server.Requests();
    // FINALIZE answered without processing_info, so the upload ends there with no status request.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Body,
              "command=INIT&media_type=image%2Fgif&total_bytes=3000000&media_category=tweet_gif");
    ExpectAppendOf(requests[1], 0, bytes);
    EXPECT_EQ(requests[2].Body, "command=FINALIZE&media_id=M1");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "UploadInit _mediaID: M1"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Append Chunk 0 success"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "UploadFinalize _mediaID: M1"));

    std::optional<bool> posted;
    // Posting is a second routine on the same object, which has kept the media id from the upload.
    tweet->OnTweetPosted.Add(Delegate<void(bool)>::FromFunction([&](bool ok) { posted = ok; }));
    engine.Routines().Start(tweet->Tweet("Home at last"));
    ASSERT_TRUE(Pump([&] { return posted.has_value(); }));
    EXPECT_TRUE(*posted);
    EXPECT_EQ(server.Requests().at(3).Body, "status=Home%20at%20last&media_ids=M1");
    // Upload and post together report one result, not one each.
    EXPECT_EQ(results, (std::vector<std::pair<bool, int>>{{true, 0}}));
}

TEST_F(GifUploadTest, NineMillionBytesGoInThreeSlicesWithProgressBeforeEach) {
    const auto bytes = MakeFile(9000000);
    server.Expect("POST", MEDIA, {200, "{\"media_id_string\":\"M1\"}"});
    for (int i = 0; i < 3; ++i)
        server.Expect("POST", MEDIA, {204, ""});
    // A state of succeeded in the FINALIZE reply ends the upload at once, so five requests are all
    // there are.
    server.Expect("POST", MEDIA,
                  {200, "{\"media_id_string\":\"M1\",\"processing_info\":{\"state\":\"succeeded\"}}"});
    auto tweet = Prepare();
    ASSERT_TRUE(RunUpload(*tweet));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    ExpectAppendOf(requests[1], 0, bytes.substr(0, 4194304));
    ExpectAppendOf(requests[2], 1, bytes.substr(4194304, 4194304));
    // Segments are cut at multiples of 4194304 bytes, and the last one takes what remains after 2
    // * 4194304 = 8388608.
    ExpectAppendOf(requests[3], 2, bytes.substr(8388608));
    EXPECT_EQ(bytes.size() - 8388608, 611392u);
    // Before the second segment the value is about 0.1 + 0.8 * 0.466 = 0.473, before the third
    // about 0.1 + 0.8 * 0.932 = 0.846.
    const std::vector<float> expected = {
        0.05f, 0.1f, 0.1f, 0.1f + 0.8f * 4194304.0f / 9000000.0f, 0.1f + 0.8f * 8388608.0f / 9000000.0f,
        0.9f,  1.0f};
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(progress[i], expected[i], 1e-6) << i;
}

// One answer to FINALIZE: checkAfter is pasted into the JSON as a bare number, and waited is the
// game time in seconds expected before the status request.
struct ProcessingDelay {
    const char* name;
    const char* checkAfter;
    double waited;
};

class ProcessingDelayTest : public GifUploadTest, public ::testing::WithParamInterface<ProcessingDelay> {};

TEST_P(ProcessingDelayTest, WaitsTheServicesDelayInGameTimeWithinItsBoundsThenChecksStatus) {
    MakeFile(1000);
    server.Expect("POST", MEDIA, {200, "{\"media_id_string\":\"M1\"}"});
    server.Expect("POST", MEDIA, {204, ""});
    server.Expect(
        "POST", MEDIA,
        {200,
         std::string(
             "{\"media_id_string\":\"M1\",\"processing_info\":{\"state\":\"pending\",\"check_after_secs\":") +
             GetParam().checkAfter + "}}"});
    server.Expect("GET", MEDIA,
                  {200, "{\"media_id_string\":\"M1\",\"processing_info\":{\"state\":\"succeeded\"}}"});
    auto tweet = Prepare();
    // RunUpload is not used here, because the clock has to be read while the upload is still under
    // way.
    std::optional<bool> finished;
    tweet->OnUploadFinished.Add(Delegate<void(bool)>::FromFunction([&](bool ok) { finished = ok; }));
    engine.Routines().Start(tweet->Upload());
    ASSERT_TRUE(Pump([&] { return log.Contains(LogLevel::Info, "UploadFinalize _mediaID: M1"); }));
    // The log lines mark both ends of the wait: this reading follows the FINALIZE reply, and the
    // next one the start of the status check.
    const double finalized = engine.Clock().GameTime();
    ASSERT_TRUE(Pump([&] { return log.Contains(LogLevel::Info, "CheckStatus URL: "); }));
    // Each pump notices its log line only at a frame, so the measured time may be off by a frame
    // at either end.
    EXPECT_NEAR(engine.Clock().GameTime() - finalized, GetParam().waited, 2 * FRAME_SECONDS);
    ASSERT_TRUE(Pump([&] { return finished.has_value(); }));
    EXPECT_TRUE(*finished);
    const auto status = server.Requests().at(3);
    // Unlike the other commands, STATUS is a GET and carries its fields in the query.
    EXPECT_EQ(status.Target, std::string(MEDIA) + "?command=STATUS&media_id=M1");
    EXPECT_NE(status.Header("Authorization").find("oauth_token=\"t\""), std::string::npos);
}

// A number past an int's range is clamped, not converted.
INSTANTIATE_TEST_SUITE_P(Cases, ProcessingDelayTest,
                         ::testing::Values(ProcessingDelay{"FiveSeconds", "5", 5.0},
                                           ProcessingDelay{"FarTooLong", "1e40", 60.0},
                                           ProcessingDelay{"FarBelowZero", "-1e40", 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A script that has to end the upload in failure. The replies are given in order, each with the
// method it answers, followed by statusChecks further status replies that all say in_progress. The
// result is the pair the callback must receive, and logged is text the error log must contain.
struct UploadFailure {
    const char* name;
    std::vector<std::pair<std::string, FakeReply>> replies;
    int statusChecks;
    std::pair<bool, int> result;
    const char* logged;
};

class UploadFailureTest : public GifUploadTest, public ::testing::WithParamInterface<UploadFailure> {};

TEST_P(UploadFailureTest, EndsTheUploadWithFalse) {
    const auto& c = GetParam();
    MakeFile(1000);
    for (const auto& [method, reply] : c.replies)
        server.Expect(method, MEDIA, reply);
    for (int i = 0; i < c.statusChecks; ++i)
        server.Expect("GET", MEDIA,
                      {200, "{\"processing_info\":{\"state\":\"in_progress\",\"check_after_secs\":0}}"});
    auto tweet = Prepare();
    // Frames of 0.1 s let a wait of one second pass in about ten frames, which keeps the many
    // checks of EndlessProcessing short.
    EXPECT_FALSE(RunUpload(*tweet, 0.1));
    EXPECT_TRUE(tweet->HasError());
    // The callback must fire exactly once. Its code is the service's own error number where the
    // reply has one, such as 89, and -1 otherwise.
    EXPECT_EQ(results, (std::vector<std::pair<bool, int>>{c.result}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    // No reply may be left over. For EndlessProcessing this shows that all MAX_STATUS_CHECKS
    // requests were sent before the upload gave up.
    EXPECT_EQ(server.PendingExpectations(), 0u);
}

// Objects at namespace scope are initialised from top to bottom within a file, so these two stand
// ahead of the cases that copy them.
const std::pair<std::string, FakeReply> INIT_OK{"POST", {200, "{\"media_id_string\":\"M1\"}"}};
const std::pair<std::string, FakeReply> APPEND_OK{"POST", {204, ""}};

// The cases fail one step further along each time: at INIT, at APPEND although its status is 200,
// at a status check that reports failed, and by running out of status checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, UploadFailureTest,
    ::testing::Values(
        UploadFailure{
            "InitRefused89",
            {{"POST", {401, "{\"errors\":[{\"code\":89,\"message\":\"Invalid or expired token.\"}]}"}}},
            0,
            {false, 89},
            "PostTweet - UploadInit - failed. HTTP 401"},
        UploadFailure{"AppendErrorElement",
                      {INIT_OK, {"POST", {200, "<error>full</error>"}}},
                      0,
                      {false, -1},
                      "PostTweet - UploadAppend - failed. full"},
        UploadFailure{
            "StatusFailed",
            {INIT_OK,
             APPEND_OK,
             {"POST", {200, "{\"processing_info\":{\"state\":\"pending\",\"check_after_secs\":1}}"}},
             {"GET", {200, "{\"processing_info\":{\"state\":\"failed\"}}"}}},
            0,
            {false, -1},
            "PostTweet - CheckStatus - failed. "},
        UploadFailure{
            "EndlessProcessing",
            {INIT_OK,
             APPEND_OK,
             {"POST", {200, "{\"processing_info\":{\"state\":\"in_progress\",\"check_after_secs\":0}}"}}},
            API::GIFTweet::MAX_STATUS_CHECKS,
            {false, -1},
            "PostTweet - CheckStatus - failed. timed out"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GifUploadTest, PostInOneGoUploadsThenPostsAndRefusesABadTextFirst) {
    const auto bytes = MakeFile(5000);
    server.Expect("POST", MEDIA, {200, "{\"media_id_string\":\"M7\"}"});
    server.Expect("POST", MEDIA, {204, ""});
    server.Expect("POST", MEDIA, {200, "{\"media_id_string\":\"M7\"}"});
    server.Expect("POST", "/1.1/statuses/update.json", {200, "{}"});
    // The 141 characters are refused before anything is sent, so the four queued replies are all
    // still there for the second text.
    for (const std::string& text : {std::string(141, 'x'), std::string("Drifting home")}) {
        // Cleared on each pass, as the pump below waits for the first result and would otherwise
        // stop at the one from the previous text.
        results.clear();
        engine.Routines().Start(
            api->PostGIFTweet(gif.string(), text, CONSUMER_KEY, CONSUMER_SECRET, ACCOUNT,
                              [this](bool ok, int code) { results.emplace_back(ok, code); }));
        ASSERT_TRUE(Pump([this] { return !results.empty(); }));
    }
    EXPECT_EQ(results, (std::vector<std::pair<bool, int>>{{true, 0}}));
    const auto requests = server.Requests();
    // INIT, APPEND, FINALIZE and the post, all belonging to the second text.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].Body, "status=Drifting%20home&media_ids=M7");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "PostTweet - text[" + std::string(141, 'x') + "] is empty or too long."));
}

TEST_F(GifUploadTest, MissingFileSendsNothing) {
    // MakeFile is not called, so the path leads nowhere. The failure still arrives through
    // OnUploadFinished, or RunUpload would wait in vain.
    auto tweet = Prepare();
    EXPECT_FALSE(RunUpload(*tweet));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PostTweet - file does not exist"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GifUploadTest, InitRefusedWith89UnlinksTheAccountAndSavesSettings) {
    MakeFile(1000);
    // Token, secret and user are stored before the manager starts, so that it comes up logged in;
    // the assertion below makes sure of that.
    CredentialStore::Set(TwitterManager::TOKEN_NAME, "t");
    CredentialStore::Set(TwitterManager::TOKEN_SECRET_NAME, "s");
    account.SetUser("42", "captain");
    auto& twitter = StartManager();
    ASSERT_TRUE(twitter.IsLoggedIn());
    server.Expect("POST", MEDIA,
                  {401, "{\"errors\":[{\"code\":89,\"message\":\"Invalid or expired token.\"}]}"});
    // Made by the manager and not by Prepare, so the outcome shows in the login state and not in
    // results.
    auto tweet = twitter.PrepareTweetGIF(gif.string());
    EXPECT_FALSE(RunUpload(*tweet));
    EXPECT_FALSE(twitter.IsLoggedIn());
    EXPECT_EQ(CredentialStore::Get(TwitterManager::TOKEN_NAME), "");
    EXPECT_EQ(account.UserId(), "");
    // Unlinking clears the stored token and the user id, but the settings are written only once.
    EXPECT_EQ(account.Saves, 1);
}

} // namespace
