#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// The kinds of platform the game tells apart (the content packs, above all).
enum class PlatformKind { Windows, MacOs, Ios, Android, Other };

// Application and device information, process-wide; main thread only unless
// a method says otherwise.
class App {
public:
    static constexpr int SCREEN_SLEEP_NEVER = -1;
    static constexpr int SCREEN_SLEEP_SYSTEM_SETTING = -2;

    // Linux and headless runs count as Windows: the desktop kind, which ships
    // the Windows content packs.
    static PlatformKind Platform();
    static int SystemMemoryMb();
    // The game never runs inside an authoring tool.
    static constexpr bool IsEditor() { return false; }
    // Built without NDEBUG, or with QUELVAR_DEVELOPMENT_BUILD defined.
    static bool IsDevelopmentBuild();
    // Seconds since the process started; unaffected by pausing or time scale.
    static double RealTimeSinceStartup();

    // Seconds of idleness before the screen may sleep, or one of the two constants above.
    static void SetScreenSleepTimeout(int timeout);
    static int ScreenSleepTimeout();

    // The main loop polls the request and ends the run. Safe from any thread
    // and from a signal handler.
    static void Quit();
    static bool IsQuitRequested();

    // Headless (the default, so that no test ever starts a browser) only
    // records opened links; main turns it off when it opens a window.
    static void SetHeadless(bool headless);
    // Hands the link to the desktop's opener as one argument, never through a shell.
    static void OpenUrl(const std::string& url);
    // The links opened while headless, oldest first.
    static const std::vector<std::string>& OpenedUrls();
};

// Keeps the app's state as it was and puts it back when it ends, so that a
// test may fake the device, quit or open links freely.
class ScopedAppState {
public:
    ScopedAppState();
    ~ScopedAppState();
    ScopedAppState(const ScopedAppState&) = delete;
    ScopedAppState& operator=(const ScopedAppState&) = delete;

    void FakeDevice(PlatformKind platform, int systemMemoryMb);

private:
    struct Saved;
    std::unique_ptr<Saved> _saved;
};

} // namespace quelvar::platform
