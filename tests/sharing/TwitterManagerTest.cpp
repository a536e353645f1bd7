/*
 * Runs login and posting against a fake server and checks what reaches the credential store, the
 * account settings and the log. LinkByPin drives the whole login: request token, authorisation
 * page, PIN, access token. Posting tests start from it, so their own request is the third one the
 * server sees. Replies arrive while the engine runs, so the tests pump until a callback or a log
 * line shows that the step is over.
 */
#include "sharing/MicroblogFixture.h"

#include "platform/credentials/CredentialStore.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr const char* ACCESS_TOKEN = "accessTOKENvalue";
constexpr const char* ACCESS_SECRET = "accessSECRETvalue";
constexpr const char* REQUEST_SECRET = "requestSECRETvalue";

class TwitterManagerTest : public MicroblogFixture {
protected:
    // Logs in by PIN against the fake server; false when the flow did not report.
    bool LinkByPin() {
        // The token holds +, / and = on purpose: it must come back as tok%2B%2F%3D in both the
        // page address and the Authorization header.
        server.Expect(
            "POST", "/oauth/request_token",
            {200, std::string("oauth_token=tok+/=&oauth_token_secret=") + REQUEST_SECRET, "text/html"});
        server.Expect("POST", "/oauth/access_token",
                      {200,
                       std::string("oauth_token=") + ACCESS_TOKEN + "&oauth_token_secret=" + ACCESS_SECRET +
                           "&user_id=42&screen_name=captain",
                       "text/html"});
        auto& twitter = StartManager();
        bool pinAsked = false;
        // Empty means no answer yet, which a plain bool could not tell from a reported failure.
        std::optional<bool> answer;
        twitter.OnShowPINFieldRequested.Add(Delegate<void()>::FromFunction([&] { pinAsked = true; }));
        twitter.OnAccessTokenResponse.Add(Delegate<void(bool)>::FromFunction([&](bool ok) { answer = ok; }));
        twitter.LogIn();
        // The PIN is entered only after it was asked for, because the second request needs the
        // token from the first.
        if (!Pump([&] { return pinAsked; })) return false;
        twitter.EnterPin("1234");
        return Pump([&] { return answer.has_value(); }) && *answer;
    }

    void ExpectNoSecretIn(const std::string& text) {
        for (const char* secret : {ACCESS_TOKEN, ACCESS_SECRET, REQUEST_SECRET})
            EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
};

TEST_F(TwitterManagerTest, PinFlowStoresTheTokensProtectedAndNeverInSettingsOrTheLog) {
    ASSERT_TRUE(LinkByPin());
    EXPECT_TRUE(manager->IsLoggedIn());
    EXPECT_EQ(App::OpenedUrls().back(), server.BaseUrl() + "/oauth/authenticate?oauth_token=tok%2B%2F%3D");

    // Index 0 is the request for the first token, so index 1 is the exchange of the PIN.
    const auto access = server.Requests().at(1);
    // The body is one zero byte, not an empty string; the token and the PIN travel in the header.
    // The count constructor is needed because a "\0" literal would compare as empty.
    EXPECT_EQ(access.Body, std::string(1, '\0'));
    EXPECT_NE(access.Header("Authorization").find("oauth_token=\"tok%2B%2F%3D\""), std::string::npos);
    EXPECT_NE(access.Header("Authorization").find("oauth_verifier=\"1234\""), std::string::npos);

    EXPECT_EQ(CredentialStore::Get(TwitterManager::TOKEN_NAME), ACCESS_TOKEN);
    EXPECT_EQ(CredentialStore::Get(TwitterManager::TOKEN_SECRET_NAME), ACCESS_SECRET);
    // Only the owner may read and write, mode 0600. The mask drops the set-ID and sticky bits from
    // the comparison.
    const auto permissions = std::filesystem::status(CredentialStore::FilePath()).permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(account.UserId(), "42");
    EXPECT_EQ(account.ScreenName(), "captain");
    // One save carries both the id and the name; the saved text is then searched for the three
    // secrets.
    EXPECT_EQ(account.Saves, 1);
    ExpectNoSecretIn(account.SavedText);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "OnAccessTokenCallback - succeeded\n    UserId : 42\n    ScreenName : captain"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "done"));
    for (const auto& entry : log.Entries())
        ExpectNoSecretIn(entry.Text);
}

TEST_F(TwitterManagerTest, StoredAccountLoadsOnlyWhenAllFourValuesArePresent) {
    struct Case {
        const char* token;
        const char* secret;
        const char* userId;
        const char* screenName;
        bool loggedIn;
    };
    // The first row is complete and each later row drops one of the four values, so each is shown
    // to be required by itself.
    const Case cases[] = {{"t", "s", "1", "n", true},
                          {"", "s", "1", "n", false},
                          {"t", "", "1", "n", false},
                          {"t", "s", "", "n", false},
                          {"t", "s", "1", "", false}};
    for (const auto& c : cases) {
        // Both tokens and the user are written anew in every round, so nothing from the round
        // before can complete a partial account.
        CredentialStore::Set(TwitterManager::TOKEN_NAME, c.token);
        CredentialStore::Set(TwitterManager::TOKEN_SECRET_NAME, c.secret);
        account.SetUser(c.userId, c.screenName);
        TwitterManager* loaded = nullptr;
        // The scene name is joined from the row's values to be different each round: Loadts1n,
        // Loads1n, Loadt1n, Loadtsn, Loadts1.
        auto& scene =
            LoadNow(std::string("Load") + c.token + c.secret + c.userId + c.screenName, [&](Scene& s) {
                loaded = &s.CreateObject("Twitter").AddComponent<TwitterManager>();
                loaded->Configure(api, CONSUMER_KEY, CONSUMER_SECRET, &account);
            });
        (void)scene;
        // The login state is read after a frame has run; Configure was called during the build, so
        // the manager already has its store and account by then.
        engine.Step(FRAME_SECONDS);
        EXPECT_EQ(loaded->IsLoggedIn(), c.loggedIn) << c.token << "/" << c.secret << "/" << c.userId;
    }
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "LoadTwitterUserInfo - succeeded\n    UserId : 1\n    ScreenName : n"));
}

// One way for the login to fail. asksForPin tells how far the flow gets: when false it must stop
// at the first reply, and accessTokenAnswer is not used.
struct LoginFailure {
    const char* name;
    FakeReply requestTokenReply;
    bool asksForPin;
    const char* accessTokenAnswer;
    const char* logged;
};

class LoginFailureTest : public TwitterManagerTest, public ::testing::WithParamInterface<LoginFailure> {};

TEST_P(LoginFailureTest, LeavesThePlayerLoggedOutAndTellsTheFlow) {
    const auto& c = GetParam();
    server.Expect("POST", "/oauth/request_token", c.requestTokenReply);
    // The second reply is set up only for cases that get as far as the PIN.
    if (c.asksForPin) server.Expect("POST", "/oauth/access_token", {200, c.accessTokenAnswer, "text/html"});
    auto& twitter = StartManager();
    bool pinAsked = false;
    std::optional<bool> answer;
    twitter.OnShowPINFieldRequested.Add(Delegate<void()>::FromFunction([&] { pinAsked = true; }));
    twitter.OnAccessTokenResponse.Add(Delegate<void(bool)>::FromFunction([&](bool ok) { answer = ok; }));
    twitter.LogIn();
    if (c.asksForPin) {
        ASSERT_TRUE(Pump([&] { return pinAsked; }));
        twitter.EnterPin("1234");
    }
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(pinAsked, c.asksForPin);
    EXPECT_FALSE(twitter.IsLoggedIn());
    // Login is all or nothing: in the last case both tokens did arrive, yet neither is stored and
    // no settings are saved, because the screen name was missing.
    EXPECT_EQ(CredentialStore::Get(TwitterManager::TOKEN_NAME), "");
    EXPECT_EQ(account.Saves, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    for (const auto& entry : log.Entries())
        ExpectNoSecretIn(entry.Text);
}

// A malformed reply is logged by status and length only, since its body may hold tokens. The
// lengths follow from the texts: "oauth_token=tok" is 12 + 3 = 15 bytes, and the last answer is 28
// + 37 + 11 = 76, so changing a token constant's length there changes the expected line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginFailureTest,
    ::testing::Values(LoginFailure{"RequestTokenRefused",
                                   {401, "denied", "text/plain"},
                                   false,
                                   "",
                                   "OnRequestTokenCallback - failed."},
                      LoginFailure{"RequestTokenWithoutSecret",
                                   {200, "oauth_token=tok", "text/html"},
                                   false,
                                   "",
                                   "GetRequestToken - failed. response : status 200, 15 bytes"},
                      LoginFailure{
                          "AnswerWithoutScreenName",
                          {200, "oauth_token=tok&oauth_token_secret=s", "text/html"},
                          true,
                          "oauth_token=accessTOKENvalue&oauth_token_secret=accessSECRETvalue&user_id=42",
                          "GetAccessToken - failed. response : status 200, 76 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// posted and staysLinked are separate because a refused post does not by itself end the login.
struct PostCase {
    const char* name;
    FakeReply reply;
    bool posted;
    bool staysLinked;
};

class PostResultTest : public TwitterManagerTest, public ::testing::WithParamInterface<PostCase> {};

TEST_P(PostResultTest, OnlyCredentialCodesUnlink) {
    const auto& c = GetParam();
    ASSERT_TRUE(LinkByPin());
    server.Expect("POST", "/1.1/statuses/update.json", c.reply);
    manager->PostTweet("Adrift, but alive.");
    // The spelling must match the logged line, and failure too is awaited at Info level; with any
    // other text or level the wait would not end in success.
    const std::string outcome = c.posted ? "OnPostTweet - succedded." : "OnPostTweet - failed.";
    ASSERT_TRUE(Pump([&] { return log.Contains(LogLevel::Info, outcome); }));
    EXPECT_EQ(manager->IsLoggedIn(), c.staysLinked);
    EXPECT_EQ(CredentialStore::Get(TwitterManager::TOKEN_NAME).empty(), !c.staysLinked);
    EXPECT_EQ(account.UserId().empty(), !c.staysLinked);
    // Login made the first save; unlinking makes a second one to clear the stored user.
    EXPECT_EQ(account.Saves, c.staysLinked ? 1 : 2);
    EXPECT_EQ(server.Requests().at(2).Body, "status=Adrift%2C%20but%20alive.");
}

// Error code 89 unlinks, while code 187 and a body without any code do not. The last case has
// status 200 and still counts as failed because of its error element, so the status alone does not
// decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, PostResultTest,
    ::testing::Values(
        PostCase{"Posted", {200, "{\"id_str\":\"1\"}"}, true, true},
        PostCase{"ExpiredToken", {401, "{\"errors\":[{\"code\":89,\"message\":\"x\"}]}"}, false, false},
        PostCase{"Duplicate", {403, "{\"errors\":[{\"code\":187,\"message\":\"dup\"}]}"}, false, true},
        PostCase{"PlainRefusal", {400, "bad"}, false, true},
        PostCase{"ErrorElement", {200, "<error>Not now</error>"}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwitterManagerTest, TextOf140UnitsIsPostedAnd141OrEmptyAreRefusedWithoutARequest) {
    ASSERT_TRUE(LinkByPin());
    // "\U0001F680" is one character of two UTF-16 units.
    const std::string rocket = "\xF0\x9F\x9A\x80";
    // The rocket counts 2, so this is 2 + 138 = 140 units and the next is 141. Counted as
    // characters the longer text would be 140 and pass; counted as UTF-8 bytes this one would be
    // 142 and be refused.
    const std::string fits = rocket + std::string(138, 'a');
    const std::string tooLong = rocket + std::string(139, 'a');
    server.Expect("POST", "/1.1/statuses/update.json", {200, "{}"});
    // The two refused texts go first; had either been sent, it would have used up the single reply
    // prepared above.
    for (const auto& text : {tooLong, std::string(), fits}) {
        std::optional<std::pair<bool, int>> result;
        engine.Routines().Start(
            api->PostTweet(text, CONSUMER_KEY, CONSUMER_SECRET, {"t", "s", "1", "n"}, [&](bool ok, int code) {
                result = {ok, code};
            }));
        ASSERT_TRUE(Pump([&] { return result.has_value(); }));
        // A refusal before sending reports code -1, a successful post 0.
        EXPECT_EQ(*result, (text == fits ? std::pair{true, 0} : std::pair{false, -1})) << text.size();
    }
    // Two login requests and one post.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PostTweet - text[] is empty or too long."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PostTweet - text[" + tooLong + "] is empty or too long."));
}

} // namespace
