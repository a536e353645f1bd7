/*
 * Checks OAuth 1.0 signing from its parts up to a whole request. The first tests call the base
 * string, signature, address and rounding functions directly with known results. The last sends a
 * request-token call through the API to the fake server and compares header and body exactly, with
 * a signature computed separately by openssl.
 */
#include "sharing/MicroblogFixture.h"

#include "sharing/microblog/OAuth.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::oauth;
using namespace quelvar::testing;

namespace {

// RFC 5849 section 3.4.1's request: query, body and header parameters together.
const OAuthParameters RFC_PARAMETERS = {
    {"b5", "=%3D"},
    {"a3", "a"},
    {"c@", ""},
    {"a2", "r b"},
    {"oauth_consumer_key", "9djdj82h48djs9d2"},
    {"oauth_token", "kkg2d1bg8f75shh5"},
    {"oauth_signature_method", "HMAC-SHA1"},
    {"oauth_timestamp", "137131201"},
    {"oauth_nonce", "7d8f3e4a"},
    {"c2", ""},
    {"a3", "2 q"},
    {"oauth_consumer_secret", "j49sk3j29djd"},
    {"oauth_token_secret", "dh893hdasih9"},
};

// The address loses its query, its port 80 and its capitals, and the parameters come from the list
// instead. They are sorted by encoded name, then value: "c%40" precedes "c2" because "%" sorts
// before "2", though a plain "@" would sort after it, and "a3" with "2 q" precedes "a3" with "a".
// Values are encoded twice, so "=%3D" ends as "%253D%25253D". The two secrets stay out of the base
// string and form the key.
TEST(OAuthTest, RfcExampleGivesItsBaseStringAndSignature) {
    const std::string base = SignatureBaseString(
        "POST", "http://EXAMPLE.com:80/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", RFC_PARAMETERS);
    EXPECT_EQ(base,
              "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%"
              "25253D%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%"
              "26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%"
              "3Dkkg2d1bg8f75shh5");
    // openssl dgst -sha1 -hmac 'j49sk3j29djd&dh893hdasih9' -binary | base64
    EXPECT_EQ(Signature(base, RFC_PARAMETERS), "r6/TJjbCOr97/+UU0NsvSne7s5g=");
}

// The default port depends on the scheme: 443 is dropped for https, while 80 under https is kept.
// Query and fragment go, and an empty path becomes "/".
TEST(OAuthTest, NormalisedAddressKeepsOnlyAPortThatIsNotTheDefault) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://Api.Example.test:443/1.1/x.json?a=b", "https://api.example.test/1.1/x.json"},
        {"http://127.0.0.1:8080/oauth", "http://127.0.0.1:8080/oauth"},
        {"https://host.test:80/p#frag", "https://host.test:80/p"},
        {"https://host.test", "https://host.test/"},
    };
    for (const auto& [url, normalised] : cases)
        EXPECT_EQ(NormalizedAddress(url), normalised) << url;
}

// 1700000001.5 goes up to the even 1700000002, and 1700000002.5 goes down to the same number,
// where rounding halves up would give 1700000003.
TEST(OAuthTest, TimestampRoundsHalvesToEven) {
    const std::vector<std::pair<double, long long>> cases = {{1700000001.5, 1700000002},
                                                             {1700000002.5, 1700000002},
                                                             {1700000002.4999, 1700000002},
                                                             {1700000002.5001, 1700000003},
                                                             {0.0, 0}};
    for (const auto& [seconds, rounded] : cases)
        EXPECT_EQ(RoundHalfToEven(seconds), rounded) << seconds;
}

using RequestTokenTest = MicroblogFixture;

TEST_F(RequestTokenTest, RequestIsSignedAndSentByteForByte) {
    server.Expect("POST", "/oauth/request_token", {200, "oauth_token=rt&oauth_token_secret=rs", "text/html"});
    bool succeeded = false;
    RequestTokenResponse token;
    engine.Routines().Start(api->GetRequestToken(CONSUMER_KEY, CONSUMER_SECRET,
                                                 [&](bool success, const RequestTokenResponse& response) {
                                                     succeeded = success;
                                                     token = response;
                                                 }));
    ASSERT_TRUE(Pump([&] { return succeeded; }));
    EXPECT_EQ(token.Token, "rt");
    EXPECT_EQ(token.TokenSecret, "rs");

    // The server's port is part of the signed address, so the expected text has to be built from
    // the running server; the last colon is the one before the port.
    const auto port = server.BaseUrl().substr(server.BaseUrl().rfind(':') + 1);
    const std::string base =
        "POST&http%3A%2F%2F127.0.0.1%3A" + port +
        "%2Foauth%2Frequest_token&oauth_callback%3Doob%26oauth_consumer_key%3Dck1%26oauth_"
        "nonce%3D1E240%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1700000002%"
        "26oauth_version%3D1.0";
    // No token exists yet, so the key is the consumer secret, "&" and an empty token secret.
    const std::string signature = OpensslSignature("cs1&", base);
    // Stops here when openssl gave no output, rather than comparing the header with an empty
    // signature.
    ASSERT_FALSE(signature.empty());
    const auto sent = server.Requests().at(0);
    // The callback is signed but travels in the body, so it is absent from this header; the realm
    // is in the header but not in the signed text.
    EXPECT_EQ(
        sent.Header("Authorization"),
        "OAuth realm=\"Twitter API\",oauth_consumer_key=\"ck1\",oauth_nonce=\"1E240\",oauth_signature_method="
        "\"HMAC-SHA1\",oauth_timestamp=\"1700000002\",oauth_version=\"1.0\",oauth_signature=\"" +
            EncodeBase64Text(signature) + "\"");
    EXPECT_EQ(sent.Body, "oauth_callback=oob");
}

} // namespace
