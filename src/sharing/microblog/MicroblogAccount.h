#pragma once

#include <functional>
#include <string>

namespace quelvar {

// The linked account's user id and screen name, as the settings record keeps
// them (TWITTER_USER_ID, TWITTER_USER_SCREEN_NAME), and the save of "settings".
// The settings record implements it; the tokens never pass through it.
class IMicroblogAccountRecord {
public:
    virtual ~IMicroblogAccountRecord() = default;

    virtual std::string UserId() const = 0;
    virtual std::string ScreenName() const = 0;
    virtual void SetUser(const std::string& userId, const std::string& screenName) = 0;
    // Saves "settings" through the save store when one exists; done runs on success.
    virtual void SaveSettings(std::function<void()> done) = 0;
};

} // namespace quelvar
