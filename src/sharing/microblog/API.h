#pragma once

#include "platform/http/HttpClient.h"
#include "platform/lifetime/Trackable.h"
#include "platform/loop/Routine.h"
#include "sharing/microblog/MicroblogRecords.h"
#include "sharing/microblog/OAuth.h"

#include <memory>
#include <string>

namespace quelvar {

// Where the microblog service is reached.
struct MicroblogHosts {
    // Both with scheme, no trailing "/".
    std::string ApiHost;
    std::string UploadHost;
    std::string CaFile;
};

// The service's endpoints, the OAuth signing and the token and status
// requests. Held by shared pointer: a GIFTweet keeps it alive. The caller
// starts its routines with an owner that outlives them.
class API : public platform::Trackable, public std::enable_shared_from_this<API> {
public:
    class GIFTweet;

    static constexpr const char* REQUEST_TOKEN_PATH = "/oauth/request_token";
    static constexpr const char* AUTHORIZATION_PATH = "/oauth/authenticate";
    static constexpr const char* ACCESS_TOKEN_PATH = "/oauth/access_token";
    static constexpr const char* POST_TWEET_PATH = "/1.1/statuses/update.json";
    static constexpr const char* MEDIA_ENDPOINT_PATH = "/1.1/media/upload.json";

    explicit API(MicroblogHosts hosts, oauth::OAuthSigner signer = {});

    platform::Routine GetRequestToken(std::string consumerKey, std::string consumerSecret,
                                      RequestTokenCallback callback);
    // The token is a server's value: it is encoded into the address, which the
    // opener gets as one argument.
    void OpenAuthorizationPage(const std::string& requestToken) const;
    std::string AuthorizationURL(const std::string& requestToken) const;
    platform::Routine GetAccessToken(std::string consumerKey, std::string consumerSecret,
                                     std::string requestToken, std::string pin, AccessTokenCallback callback);
    platform::Routine PostTweet(std::string text, std::string consumerKey, std::string consumerSecret,
                                AccessTokenResponse accessToken, PostTweetCallback callback);

    // The text checked as PostTweet does, then a new GIFTweet's UploadAndTweet to its end.
    platform::Routine PostGIFTweet(std::string filePath, std::string text, std::string consumerKey,
                                   std::string consumerSecret, AccessTokenResponse accessToken,
                                   PostTweetCallback callback);
    std::shared_ptr<GIFTweet> PrepareGIFTweet(std::string filePath, std::string consumerKey,
                                              std::string consumerSecret, AccessTokenResponse accessToken,
                                              PostTweetCallback callback);

    // The parameters are the request's own signed ones; the defaults and the
    // account's token and secret join them.
    std::string GetHeaderWithAccessToken(std::string_view method, std::string_view url,
                                         const std::string& consumerKey, const std::string& consumerSecret,
                                         const AccessTokenResponse& accessToken,
                                         oauth::OAuthParameters parameters);

    // A signed request, sent; await it with platform::http::UntilFinished.
    std::shared_ptr<platform::http::HttpCall> Send(platform::http::HttpRequest request);

    std::string ApiUrl(const char* path) const { return _hosts.ApiHost + path; }
    std::string MediaEndpointURL() const { return _hosts.UploadHost + MEDIA_ENDPOINT_PATH; }
    oauth::OAuthSigner& Signer() { return _signer; }

private:
    MicroblogHosts _hosts;
    oauth::OAuthSigner _signer;
    platform::http::HttpClient _http;
};

} // namespace quelvar
