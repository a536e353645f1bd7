#pragma once

#include "core/events/GenericEvent.h"
#include "platform/scene/Component.h"
#include "sharing/microblog/API.h"
#include "sharing/microblog/MicroblogAccount.h"

#include <memory>
#include <string>

namespace quelvar {

// The player's linked microblog account: the PIN login, the prepared GIF
// posts, and the unlink when the service rejects the credentials. The tokens
// live in the protected credential storage under TWITTER_USER_TOKEN and
// TWITTER_USER_TOKEN_SECRET; the user id and screen name in the account record.
class TwitterManager : public platform::Component {
public:
    static constexpr const char* TOKEN_NAME = "TWITTER_USER_TOKEN";
    static constexpr const char* TOKEN_SECRET_NAME = "TWITTER_USER_TOKEN_SECRET";

    // Set up by the scene before the first frame.
    void Configure(std::shared_ptr<API> api, std::string consumerKey, std::string consumerSecret,
                   IMicroblogAccountRecord* account);

    bool IsLoggedIn() const { return _isLoggedIn; }
    void LogIn();
    void EnterPin(const std::string& pin);
    void UnlinkTwitter();
    std::shared_ptr<API::GIFTweet> PrepareTweetGIF(const std::string& path);
    void PostTweet(const std::string& text);
    void PostTweetGIF(const std::string& text, const std::string& path);

    GenericEvent<> OnShowPINFieldRequested;
    GenericEvent<bool> OnAccessTokenResponse;

protected:
    void Start() override;

private:
    void LoadTwitterUserInfo();
    void OnRequestTokenCallback(bool success, const RequestTokenResponse& response);
    void OnAccessTokenCallback(bool success, const AccessTokenResponse& response);
    void OnPostTweet(bool success, int code);
    void SaveSettings();

    std::shared_ptr<API> _api;
    std::string _consumerKey;
    std::string _consumerSecret;
    IMicroblogAccountRecord* _account = nullptr;
    RequestTokenResponse _requestToken;
    AccessTokenResponse _accessToken;
    bool _isLoggedIn = false;
};

} // namespace quelvar
