/*
 * Answers questions about the device and the run from one shared state object, with the quit
 * request kept beside it as an atomic. Setters write that state and getters read it back, a faked
 * value winning over the real one. Links are either recorded or handed to a spawned program,
 * depending on the headless flag. ScopedAppState copies both the state and the quit request when
 * built and writes them back when destroyed.
 */
#include "platform/app/App.h"

#include "platform/log/Log.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace quelvar::platform {

namespace {

constexpr const char* LINK_OPENER = "xdg-open";
constexpr long BYTES_PER_MB = 1024 * 1024;

// A steady clock never steps back, so changing the system's date does not disturb the elapsed
// time.
const auto START_TIME = std::chrono::steady_clock::now();

struct AppState {
    std::optional<PlatformKind> FakePlatform;
    std::optional<int> FakeSystemMemoryMb;
    int ScreenSleepTimeout = App::SCREEN_SLEEP_SYSTEM_SETTING;
    bool Headless = true;
    std::vector<std::string> OpenedUrls;
};

// Built on the first call, so code running during static initialisation can use it too.
AppState& State() {
    static AppState state;
    return state;
}

// Apart from the rest: a signal handler may set it.
std::atomic<bool> quitRequested{false};

// Gives 0 when sysconf cannot tell. The product is widened first because bytes overflow a 32-bit
// long: 4194304 pages of 4096 bytes give 16384.
int MeasureSystemMemoryMb() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / BYTES_PER_MB);
}

void SpawnLinkOpener(const std::string& url) {
    // The argument array needs writable characters, hence the two copies, which live until the
    // spawn call returns.
    std::string program = LINK_OPENER;
    std::string link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value here; errno is not used.
    const int error = ::posix_spawnp(&child, LINK_OPENER, nullptr, nullptr, arguments, environ);
    if (error != 0) {
        // Names the program: the failure is its start, not the path it was given.
        Log::Warning("Can't start {0} to open {1}: {2}", LINK_OPENER, url, std::strerror(error));
        return;
    }
    // Reaped beside the game, which must not wait for the browser.
    std::thread([child] {
        int status = 0;
        // A signal may interrupt the wait, which is then tried again. Without this wait the ended
        // child would stay a zombie.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

PlatformKind App::Platform() {
    return State().FakePlatform.value_or(PlatformKind::Windows);
}

int App::SystemMemoryMb() {
    static const int measured = MeasureSystemMemoryMb();
    return State().FakeSystemMemoryMb.value_or(measured);
}

bool App::IsDevelopmentBuild() {
#if defined(QUELVAR_DEVELOPMENT_BUILD) || !defined(NDEBUG)
    return true;
#else
    return false;
#endif
}

double App::RealTimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - START_TIME).count();
}

void App::SetScreenSleepTimeout(int timeout) {
    State().ScreenSleepTimeout = timeout;
}

int App::ScreenSleepTimeout() {
    return State().ScreenSleepTimeout;
}

void App::Quit() {
    quitRequested = true;
}

bool App::IsQuitRequested() {
    return quitRequested;
}

void App::SetHeadless(bool headless) {
    State().Headless = headless;
}

void App::OpenUrl(const std::string& url) {
    if (State().Headless) {
        State().OpenedUrls.push_back(url);
        return;
    }
    SpawnLinkOpener(url);
}

const std::vector<std::string>& App::OpenedUrls() {
    return State().OpenedUrls;
}

struct ScopedAppState::Saved {
    AppState State;
    bool QuitRequested;
};

ScopedAppState::ScopedAppState() : _saved(std::make_unique<Saved>(Saved{State(), quitRequested})) {}

ScopedAppState::~ScopedAppState() {
    // Replaces the whole state, so links recorded during the scope are dropped as well.
    State() = std::move(_saved->State);
    quitRequested = _saved->QuitRequested;
}

void ScopedAppState::FakeDevice(PlatformKind platform, int systemMemoryMb) {
    State().FakePlatform = platform;
    State().FakeSystemMemoryMb = systemMemoryMb;
}

} // namespace quelvar::platform
