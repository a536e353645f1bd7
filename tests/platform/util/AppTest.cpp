/*
 * Checks the process-wide App state: the faked device, the running clock and the opening of links.
 * Tests that change that state hold a ScopedAppState, which restores it at the end of its scope.
 * The two tests that start a real opener also swap PATH and turn headless mode off, so that
 * OpenUrl looks for xdg-open instead of just recording the link.
 */
#include "platform/app/App.h"
#include "platform/log/Log.h"

#include "platform/util/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace quelvar::platform;

TEST(App, AScopedStateFakesTheDeviceAndPutsEverythingBack) {
    // Taken before the fake is set up, to compare with what is read after the scope ends.
    const auto realMemory = App::SystemMemoryMb();
    EXPECT_GT(realMemory, 0);
    EXPECT_EQ(App::Platform(), PlatformKind::Windows);
    {
        ScopedAppState state;
        state.FakeDevice(PlatformKind::Android, 2100);
        App::Quit();
        App::SetScreenSleepTimeout(App::SCREEN_SLEEP_NEVER);
        App::OpenUrl("https://example.invalid/invite");
        EXPECT_EQ(App::Platform(), PlatformKind::Android);
        EXPECT_EQ(App::SystemMemoryMb(), 2100);
        EXPECT_TRUE(App::IsQuitRequested());
        EXPECT_EQ(App::ScreenSleepTimeout(), App::SCREEN_SLEEP_NEVER);
        EXPECT_EQ(App::OpenedUrls(), std::vector<std::string>{"https://example.invalid/invite"});
    }
    EXPECT_EQ(App::Platform(), PlatformKind::Windows);
    EXPECT_EQ(App::SystemMemoryMb(), realMemory);
    EXPECT_FALSE(App::IsQuitRequested());
    EXPECT_EQ(App::ScreenSleepTimeout(), App::SCREEN_SLEEP_SYSTEM_SETTING);
    EXPECT_TRUE(App::OpenedUrls().empty());
}

TEST(App, RealTimeOnlyMovesForward) {
    const double before = App::RealTimeSinceStartup();
    // Gives the clock time to advance, as the last check wants a strictly larger value.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(before, 0.0);
    EXPECT_GT(App::RealTimeSinceStartup(), before);
}

TEST(App, ALinkReachesTheOpenerAsOneArgumentUntouchedByAShell) {
    TempFolder folder;
    const auto received = folder / "received";
    {
        std::ofstream opener(folder / "xdg-open");
        // The script writes its argument count and first argument to a side file and then renames
        // it, so the waiting loop can't see a half-written answer.
        opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.part\" && mv \"$0.part\" \""
               << received.string() << "\"\n";
    }
    // A file made by a stream is not executable, and a program found through PATH has to be.
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // The test's folder comes first, so its xdg-open wins over an installed one. The old PATH
    // stays behind it because the script needs mv.
    ScopedEnvironment path("PATH", folder.Path().string() + ":" + std::getenv("PATH"));
    ScopedAppState state;
    App::SetHeadless(false);

    // A shell would split this at the space and act on the $(), backticks, semicolon and pipe.
    const std::string link = "https://example.invalid/a b?x=1&y=$(touch pwned);`id` | cat";
    App::OpenUrl(link);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The opener runs as its own process, so its answer may come later. If it does not come within
    // 10 seconds, the text read below is empty and the comparison fails.
    while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(received);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + link + "\n");
    EXPECT_TRUE(App::OpenedUrls().empty());
}

// The warning names the program that did not start, not the folder or link, which may well exist.
TEST(App, AMissingOpenerIsAWarningNamingTheProgram) {
    TempFolder emptyFolder;
    // With only an empty folder to search, xdg-open is not found even on a machine that has it.
    ScopedEnvironment path("PATH", emptyFolder.Path().string());
    ScopedAppState state;
    App::SetHeadless(false);
    CapturingLogSink log;
    App::OpenUrl(emptyFolder.Path().string());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Can't start xdg-open to open " + emptyFolder.Path().string() + ": "));
}
