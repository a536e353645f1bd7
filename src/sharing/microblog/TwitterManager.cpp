/*
 * Links a player's microblog account by PIN and posts text or GIFs with the resulting tokens. A
 * login has two halves: LogIn fetches a request token, whose arrival opens the authorization page,
 * and EnterPin trades that token and the PIN for an access token. Results come back through the
 * private callbacks, which update the state first and raise the events last or tell the log.
 * Configure must come before any request, because the API object is used without a check, whereas
 * a null account record is tolerated.
 */
#include "sharing/microblog/TwitterManager.h"

#include "platform/credentials/CredentialStore.h"
#include "platform/log/Log.h"
#include "sharing/microblog/GIFTweet.h"

namespace quelvar {

using platform::CredentialStore;
using platform::Log;

void TwitterManager::Configure(std::shared_ptr<API> api, std::string consumerKey, std::string consumerSecret,
                               IMicroblogAccountRecord* account) {
    _api = std::move(api);
    _consumerKey = std::move(consumerKey);
    _consumerSecret = std::move(consumerSecret);
    _account = account;
}

void TwitterManager::Start() {
    LoadTwitterUserInfo();
}

void TwitterManager::LoadTwitterUserInfo() {
    // Without a record there is no user id or screen name to restore, so the component stays
    // logged out.
    if (!_account) return;
    AccessTokenResponse stored{CredentialStore::Get(TOKEN_NAME), CredentialStore::Get(TOKEN_SECRET_NAME),
                               _account->UserId(), _account->ScreenName()};
    // A stored login counts only when all four parts are present; a partial one leaves the current
    // state untouched.
    if (stored.Token.empty() || stored.TokenSecret.empty() || stored.UserId.empty() ||
        stored.ScreenName.empty())
        return;
    _accessToken = std::move(stored);
    _isLoggedIn = true;
    Log::Info("LoadTwitterUserInfo - succeeded\n    UserId : {0}\n    ScreenName : {1}", _accessToken.UserId,
              _accessToken.ScreenName);
}

void TwitterManager::LogIn() {
    StartRoutine(_api->GetRequestToken(_consumerKey, _consumerSecret,
                                       [this](bool success, const RequestTokenResponse& response) {
                                           OnRequestTokenCallback(success, response);
                                       }));
}

void TwitterManager::OnRequestTokenCallback(bool success, const RequestTokenResponse& response) {
    if (!success) {
        Log::Error("OnRequestTokenCallback - failed.");
        // Without a request token no PIN can come: the waiting flow is told so.
        OnAccessTokenResponse.Invoke(false);
        return;
    }
    Log::Info("OnRequestTokenCallback - succeeded");
    // Kept before the event is raised, because EnterPin reads this token and a listener may lead
    // straight to it.
    _requestToken = response;
    OnShowPINFieldRequested.Invoke();
    _api->OpenAuthorizationPage(_requestToken.Token);
}

void TwitterManager::EnterPin(const std::string& pin) {
    StartRoutine(_api->GetAccessToken(_consumerKey, _consumerSecret, _requestToken.Token, pin,
                                      [this](bool success, const AccessTokenResponse& response) {
                                          OnAccessTokenCallback(success, response);
                                      }));
}

void TwitterManager::OnAccessTokenCallback(bool success, const AccessTokenResponse& response) {
    if (success) {
        Log::Info("OnAccessTokenCallback - succeeded\n    UserId : {0}\n    ScreenName : {1}",
                  response.UserId, response.ScreenName);
        // The new login is stored in full before the event at the end, so a listener that posts or
        // asks IsLoggedIn already sees it. A failure skips all this and leaves an earlier login in
        // place.
        _accessToken = response;
        CredentialStore::Set(TOKEN_NAME, response.Token);
        CredentialStore::Set(TOKEN_SECRET_NAME, response.TokenSecret);
        if (_account) _account->SetUser(response.UserId, response.ScreenName);
        SaveSettings();
        _isLoggedIn = true;
    } else {
        Log::Error("OnAccessTokenCallback - failed.");
    }
    OnAccessTokenResponse.Invoke(success);
}

std::shared_ptr<API::GIFTweet> TwitterManager::PrepareTweetGIF(const std::string& path) {
    // The prepared tweet goes to the caller and can outlive this component, so its callback tests
    // the lifetime token before it touches the manager.
    return _api->PrepareGIFTweet(path, _consumerKey, _consumerSecret, _accessToken,
                                 [this, token = LifetimeToken()](bool success, int code) {
                                     if (!token.expired()) OnPostTweet(success, code);
                                 });
}

void TwitterManager::PostTweet(const std::string& text) {
    StartRoutine(_api->PostTweet(text, _consumerKey, _consumerSecret, _accessToken,
                                 [this](bool success, int code) { OnPostTweet(success, code); }));
}

void TwitterManager::PostTweetGIF(const std::string& text, const std::string& path) {
    StartRoutine(_api->PostGIFTweet(path, text, _consumerKey, _consumerSecret, _accessToken,
                                    [this](bool success, int code) { OnPostTweet(success, code); }));
}

void TwitterManager::OnPostTweet(bool success, int code) {
    // Only a failure whose code UnlinksAccount accepts clears the login; after other failures the
    // tokens stay for another try.
    if (!success && UnlinksAccount(code)) UnlinkTwitter();
    Log::Info("OnPostTweet - {0}", success ? "succedded." : "failed.");
}

void TwitterManager::UnlinkTwitter() {
    // Memory, credential store and account record are cleared together, since LoadTwitterUserInfo
    // would rebuild the login from the last two.
    _isLoggedIn = false;
    _accessToken = {};
    CredentialStore::Set(TOKEN_NAME, "");
    CredentialStore::Set(TOKEN_SECRET_NAME, "");
    if (_account) _account->SetUser("", "");
    SaveSettings();
}

void TwitterManager::SaveSettings() {
    if (_account) _account->SaveSettings([] { Log::Info("done"); });
}

} // namespace quelvar
