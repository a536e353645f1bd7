#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

struct RequestTokenResponse {
    std::string Token;
    std::string TokenSecret;
};

struct AccessTokenResponse {
    std::string Token;
    std::string TokenSecret;
    std::string UserId;
    std::string ScreenName;
};

using RequestTokenCallback = std::function<void(bool, const RequestTokenResponse&)>;
using AccessTokenCallback = std::function<void(bool, const AccessTokenResponse&)>;
// The code is 0 on success, -1 when the service gave none.
using PostTweetCallback = std::function<void(bool, int)>;

enum class TwitterErrorCodes {
    CouldNotAuthenticate = 32,
    UserNotFound = 50,
    UserSuspended = 63,
    UserSuspendedAndNotPermitted = 64,
    ClientNotPermittedThisAction = 87,
    RateLimit = 88,
    InvalidOrExpiredToken = 89,
    UnableToVerifyCredentials = 99,
    TwitterIsOverCapacity = 130,
    PostingLimitationReached = 185,
    StatusIsDuplicate = 187,
    BadAuthenticationData = 215,
};

// The codes that mean the stored credentials no longer hold.
bool UnlinksAccount(int code);

// The text between "<error>" and "</error>" when it holds no "&".
std::optional<std::string> ErrorElement(std::string_view answer);
// The first "errors" entry's "code" of a JSON answer, else -1.
int FirstErrorCode(std::string_view answer);
// The first "name=" value of a form answer, up to the next "&".
std::optional<std::string> FormValue(std::string_view answer, std::string_view name);
// Empty, or longer than 140 UTF-16 code units.
bool IsTextRefused(std::string_view text);

} // namespace quelvar
