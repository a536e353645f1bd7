/*
 * Gives the microblog and OAuth tests a real API object pointed at a fake HTTP server, with clock
 * and nonce pinned so that the timestamp and nonce of a signed request are known beforehand. A
 * test either calls `api` directly or gets a TwitterManager in a loaded scene from StartManager,
 * then pumps the engine until its condition holds. Two free functions build the expected signature
 * without the code under test.
 */
#pragma once

#include "platform/scene/EngineTest.h"
#include "support/FakeHttpServer.h"
#include "support/PumpFrames.h"
#include "support/TempFolder.h"

#include "platform/app/App.h"
#include "platform/files/DataFolders.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/SceneObject.h"
#include "sharing/microblog/API.h"
#include "sharing/microblog/TwitterManager.h"

#include <cstdio>
#include <memory>
#include <string>

namespace quelvar::testing {

// Every nonce drawn is the same.
class FixedNonce : public platform::IRandomSource {
public:
    explicit FixedNonce(int value) : _value(value) {}
    void Seed(int) override {}
    // Ignores the bounds, so the value comes back even if it lies outside the range asked for.
    int Range(int, int) override { return _value; }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }

private:
    int _value;
};

// The settings record's two account fields, and a "settings" text saved with
// the token fields empty, as the record writes them.
class FakeAccountRecord : public IMicroblogAccountRecord {
public:
    std::string UserId() const override { return _userId; }
    std::string ScreenName() const override { return _screenName; }
    void SetUser(const std::string& userId, const std::string& screenName) override {
        _userId = userId;
        _screenName = screenName;
    }
    void SaveSettings(std::function<void()> done) override {
        // Count and text are updated before `done` runs, and `done` runs before this returns, so
        // the callback already sees the finished save.
        ++Saves;
        SavedText = "{\"TWITTER_USER_ID\":\"" + _userId + "\",\"TWITTER_USER_SCREEN_NAME\":\"" + _screenName +
                    "\",\"TWITTER_USER_TOKEN\":\"\",\"TWITTER_USER_TOKEN_SECRET\":\"\"}";
        done();
    }

    int Saves = 0;
    std::string SavedText;

private:
    std::string _userId;
    std::string _screenName;
};

// HMAC-SHA1 in Base64 by the openssl command line, apart from the code under test.
inline std::string OpensslSignature(const std::string& key, const std::string& text) {
    TempFolder folder;
    const auto input = folder / "base";
    std::FILE* file = std::fopen(input.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    // Closing flushes the text to disk; the command below would otherwise read an incomplete file.
    std::fclose(file);
    // The text is read from a file, so its characters never meet the shell. The key does, and its
    // quotes keep the "&" in a key such as "cs1&" from being taken as an operator. -w0 gives the
    // signature on one line without a newline. If openssl produces nothing the result is empty, so
    // callers check for that.
    const std::string command =
        "openssl dgst -sha1 -hmac '" + key + "' -binary < '" + input.string() + "' | base64 -w0";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    pclose(pipe);
    return output;
}

// Base64's three non-alphanumerics, encoded by hand.
inline std::string EncodeBase64Text(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        if (c == '+')
            encoded += "%2B";
        else if (c == '/')
            encoded += "%2F";
        else if (c == '=')
            encoded += "%3D";
        else
            encoded += c;
    }
    return encoded;
}

class MicroblogFixture : public platform::testing::EngineTest {
protected:
    static constexpr const char* CONSUMER_KEY = "ck1";
    static constexpr const char* CONSUMER_SECRET = "cs1";
    // Halfway between two seconds, so the rounding shows: requests carry 1700000002, where cutting
    // off the fraction would give 1700000001.
    static constexpr double CLOCK_SECONDS = 1700000001.5;
    // 123456 in decimal; it is sent as the hexadecimal text "1E240".
    static constexpr int NONCE = 0x1E240;

    MicroblogFixture() {
        platform::files::SetWritableDataFolder(data.Path());
        api = std::make_shared<API>(
            MicroblogHosts{server.BaseUrl(), server.BaseUrl(), ""},
            oauth::OAuthSigner([] { return CLOCK_SECONDS; }, std::make_unique<FixedNonce>(NONCE)));
    }
    ~MicroblogFixture() override { platform::files::SetWritableDataFolder({}); }

    TwitterManager& StartManager() {
        auto& scene = LoadNow("Share", [this](platform::Scene& s) {
            manager = &s.CreateObject("Twitter").AddComponent<TwitterManager>();
            // Configured while the scene loads, so the manager has its API, keys and account
            // before the step below runs a frame.
            manager->Configure(api, CONSUMER_KEY, CONSUMER_SECRET, &account);
        });
        (void)scene;
        engine.Step(FRAME_SECONDS);
        return *manager;
    }

    bool Pump(const std::function<bool()>& condition) { return PumpFramesUntil(engine, condition); }
    // Lets the last answer's completion and what follows it run.
    void Settle(int frames = 5) {
        for (int i = 0; i < frames; ++i)
            engine.Step(FRAME_SECONDS);
    }

    platform::ScopedAppState app;
    TempFolder data;
    FakeHttpServer server;
    FakeAccountRecord account;
    std::shared_ptr<API> api;
    TwitterManager* manager = nullptr;
};

} // namespace quelvar::testing
