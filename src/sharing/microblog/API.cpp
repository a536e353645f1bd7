/*
 * Talks to the microblog service over OAuth 1.0 signed posts. Signing in takes GetRequestToken,
 * then OpenAuthorizationPage, where the user gets a PIN, then GetAccessToken with that PIN; the
 * resulting access token is what PostTweet and PostGIFTweet need. The requests are coroutines that
 * suspend until the HTTP call ends and then report through their callback. Their parameters are
 * taken by value because the coroutine still needs them after the caller has moved on.
 */
#include "sharing/microblog/API.h"

#include "platform/app/App.h"
#include "platform/http/PercentEncoding.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "sharing/microblog/GIFTweet.h"

namespace quelvar {

namespace {

using platform::Log;
using platform::http::HttpBodyKind;
using platform::http::HttpRequest;
using platform::http::UntilFinished;

// The body is left to the caller, since the token exchange sends raw bytes and the other posts
// send a form.
HttpRequest SignedPost(std::string url, std::string header) {
    HttpRequest request;
    request.Method = "POST";
    request.Url = std::move(url);
    request.Headers = {{"Authorization", std::move(header)}};
    return request;
}

} // namespace

API::API(MicroblogHosts hosts, oauth::OAuthSigner signer)
    : _hosts(std::move(hosts)), _signer(std::move(signer)) {}

std::shared_ptr<platform::http::HttpCall> API::Send(HttpRequest request) {
    // Requests go through here to get the configured certificate file; one sent on _http directly
    // would lack it.
    request.CaFile = _hosts.CaFile;
    return _http.Send(std::move(request));
}

platform::Routine API::GetRequestToken(std::string consumerKey, std::string consumerSecret,
                                       RequestTokenCallback callback) {
    const auto url = ApiUrl(REQUEST_TOKEN_PATH);
    // "oob" asks for a PIN shown to the user in place of a redirect. OAuth signs form fields too,
    // so the value given to the signer has to match the one in the body.
    auto request = SignedPost(
        url, _signer.Header("POST", url, {{"oauth_callback", "oob"}}, consumerKey, consumerSecret));
    request.BodyKind = HttpBodyKind::Form;
    request.Fields = {{"oauth_callback", "oob"}};
    const auto call = Send(std::move(request));
    auto wait = UntilFinished(call);
    co_await wait;

    // The reference stays valid because call is held in the coroutine's frame until the routine
    // ends.
    const auto& answer = call->Response();
    if (!answer.Succeeded()) {
        Log::Error("GetRequestToken - failed. error : {0}", answer.Error);
        callback(false, {});
        co_return;
    }
    const auto token = FormValue(answer.Body, "oauth_token");
    const auto secret = FormValue(answer.Body, "oauth_token_secret");
    // A successful status is not enough: without both values the sign-in cannot go on, so this is
    // reported as a failure.
    if (!token || !secret) {
        // The answer may hold a token: only its size is logged.
        Log::Error("GetRequestToken - failed. response : status {0}, {1} bytes", answer.Status,
                   answer.Body.size());
        callback(false, {});
        co_return;
    }
    callback(true, {*token, *secret});
}

std::string API::AuthorizationURL(const std::string& requestToken) const {
    // Encoding keeps the token one query value: "a+b=" becomes "a%2Bb%3D".
    return ApiUrl(AUTHORIZATION_PATH) + "?oauth_token=" + platform::http::PercentEncode(requestToken);
}

void API::OpenAuthorizationPage(const std::string& requestToken) const {
    platform::App::OpenUrl(AuthorizationURL(requestToken));
}

platform::Routine API::GetAccessToken(std::string consumerKey, std::string consumerSecret,
                                      std::string requestToken, std::string pin,
                                      AccessTokenCallback callback) {
    const auto url = ApiUrl(ACCESS_TOKEN_PATH);
    // The request token and the PIN go to the signer for the Authorization header and are not
    // repeated in the body. A raw body is not part of an OAuth signature, so none of its content
    // is passed along.
    auto request =
        SignedPost(url, _signer.Header("POST", url, {{"oauth_token", requestToken}, {"oauth_verifier", pin}},
                                       consumerKey, consumerSecret));
    request.BodyKind = HttpBodyKind::Raw;
    // One zero byte. The count is given because a plain "\0" literal would convert to an empty
    // string.
    request.RawBody = std::string(1, '\0');
    const auto call = Send(std::move(request));
    auto wait = UntilFinished(call);
    co_await wait;

    const auto& answer = call->Response();
    if (!answer.Succeeded()) {
        Log::Error("GetAccessToken - failed. error : {0}", answer.Error);
        callback(false, {});
        co_return;
    }
    const auto token = FormValue(answer.Body, "oauth_token");
    const auto secret = FormValue(answer.Body, "oauth_token_secret");
    const auto userId = FormValue(answer.Body, "user_id");
    const auto screenName = FormValue(answer.Body, "screen_name");
    // All four values are required, so a success never hands over a partly filled access token.
    if (!token || !secret || !userId || !screenName) {
        Log::Error("GetAccessToken - failed. response : status {0}, {1} bytes", answer.Status,
                   answer.Body.size());
        callback(false, {});
        co_return;
    }
    callback(true, {*token, *secret, *userId, *screenName});
}

std::string API::GetHeaderWithAccessToken(std::string_view method, std::string_view url,
                                          const std::string& consumerKey, const std::string& consumerSecret,
                                          const AccessTokenResponse& accessToken,
                                          oauth::OAuthParameters parameters) {
    // The list is the caller's form fields, such as "status", with the token's values added, so
    // that they are all signed together. It is a copy, and the caller's own list does not change.
    parameters.emplace_back("oauth_token", accessToken.Token);
    parameters.emplace_back("oauth_token_secret", accessToken.TokenSecret);
    return _signer.Header(method, url, std::move(parameters), consumerKey, consumerSecret);
}

platform::Routine API::PostTweet(std::string text, std::string consumerKey, std::string consumerSecret,
                                 AccessTokenResponse accessToken, PostTweetCallback callback) {
    // Refused before anything is signed or sent; the callback still runs, with -1 for an error
    // that has no service code.
    if (IsTextRefused(text)) {
        Log::Error("PostTweet - text[{0}] is empty or too long.", text);
        callback(false, -1);
        co_return;
    }
    const auto url = ApiUrl(POST_TWEET_PATH);
    // The text is copied both here and into the form field below, as the signature holds only if
    // the two are identical.
    auto request = SignedPost(url, GetHeaderWithAccessToken("POST", url, consumerKey, consumerSecret,
                                                            accessToken, {{"status", text}}));
    request.BodyKind = HttpBodyKind::Form;
    request.Fields = {{"status", text}};
    const auto call = Send(std::move(request));
    auto wait = UntilFinished(call);
    co_await wait;

    const auto& answer = call->Response();
    if (!answer.Succeeded()) {
        Log::Error("PostTweet - failed. {0}\n{1}", answer.Error, answer.Body);
        // The service's own error code is looked for in the body, while the other failures here
        // report -1.
        callback(false, FirstErrorCode(answer.Body));
    } else if (const auto error = ErrorElement(answer.Body)) {
        Log::Error("PostTweet - failed. {0}", *error);
        callback(false, -1);
    } else {
        callback(true, 0);
    }
}

platform::Routine API::PostGIFTweet(std::string filePath, std::string text, std::string consumerKey,
                                    std::string consumerSecret, AccessTokenResponse accessToken,
                                    PostTweetCallback callback) {
    // Checked before the tweet object is made, so a refused text uploads no file.
    if (IsTextRefused(text)) {
        Log::Error("PostTweet - text[{0}] is empty or too long.", text);
        callback(false, -1);
        co_return;
    }
    // Held by this routine until the post ends.
    const auto tweet = PrepareGIFTweet(std::move(filePath), std::move(consumerKey), std::move(consumerSecret),
                                       std::move(accessToken), std::move(callback));
    // UploadAndTweet runs as a routine of its own with the tweet as its owner. The callback has
    // moved into the tweet, so this routine does not report a result itself.
    auto run = platform::Engine::Current().Routines().Start(tweet->UploadAndTweet(std::move(text)), *tweet,
                                                            "GIFTweet");
    // Returning before the run ends would drop this routine's reference to the tweet while its
    // coroutine may still be using it.
    co_await run;
}

std::shared_ptr<API::GIFTweet> API::PrepareGIFTweet(std::string filePath, std::string consumerKey,
                                                    std::string consumerSecret,
                                                    AccessTokenResponse accessToken,
                                                    PostTweetCallback callback) {
    // The tweet gets a shared pointer to this API, so the API has to be owned by a shared_ptr
    // itself; otherwise shared_from_this throws.
    return std::make_shared<GIFTweet>(shared_from_this(), std::move(filePath), std::move(consumerKey),
                                      std::move(consumerSecret), std::move(accessToken), std::move(callback));
}

} // namespace quelvar
