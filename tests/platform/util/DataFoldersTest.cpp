/*
 * Checks how the writable and read-only data folders are chosen, and what happens when the
 * writable one can't be created. Both choices are process-wide, so the tests share a fixture that
 * resets them and owns the temporary folder they work in. Environment variables are replaced for
 * one table row at a time, which keeps the rows independent.
 */
#include "platform/files/DataFolders.h"

#include "platform/log/Log.h"
#include "platform/util/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace quelvar::platform::files;

namespace {

// Puts the default folders back after each test.
class DataFolders : public ::testing::Test {
protected:
    // An empty path means "not set". This body runs before _folder is destroyed, so neither
    // setting still names that folder when it goes.
    ~DataFolders() override {
        SetWritableDataFolder({});
        SetReadOnlyDataFolder({});
    }

    // New for each test, since gtest builds a fresh fixture object every time.
    TempFolder _folder;
};

} // namespace

TEST_F(DataFolders, TheWritableFolderFollowsTheFirstSettingGivenAndIsCreated) {
    const auto root = _folder.Path().string();
    struct Case {
        std::string Chosen;
        std::optional<std::string> DataDir, XdgDataHome, Home;
        std::string Expected;
    };
    // From first to last: the chosen folder, DataDir, XdgDataHome, Home. The first two are used as
    // given, while the others get a subfolder. An empty DataDir counts as not set, and a relative
    // XdgDataHome is passed over in favour of Home.
    const std::vector<Case> cases = {
        {root + "/flag", root + "/env", root + "/xdg", root + "/home", root + "/flag"},
        {"", root + "/env", root + "/xdg", root + "/home", root + "/env"},
        {"", std::nullopt, root + "/xdg", root + "/home", root + "/xdg/Quelvar"},
        {"", "", root + "/xdg", root + "/home", root + "/xdg/Quelvar"},
        {"", std::nullopt, std::nullopt, root + "/home", root + "/home/.local/share/Quelvar"},
        {"", std::nullopt, "relative/xdg", root + "/home", root + "/home/.local/share/Quelvar"},
    };
    for (const auto& c : cases) {
        ScopedEnvironment dataDir("QUELVAR_DATA_DIR", c.DataDir);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.XdgDataHome);
        ScopedEnvironment home("HOME", c.Home);
        SetWritableDataFolder(c.Chosen);
        const auto folder = WritableDataFolder();
        EXPECT_EQ(folder, c.Expected);
        // Nothing was made beforehand, so parents such as home/.local/share have to be created as
        // well.
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
}

TEST_F(DataFolders, TheReadOnlyFolderIsContentUntilSet) {
    EXPECT_EQ(ReadOnlyDataFolder(), "content");
    SetReadOnlyDataFolder(_folder.Path());
    EXPECT_EQ(ReadOnlyDataFolder(), _folder.Path());
    SetReadOnlyDataFolder({});
    EXPECT_EQ(ReadOnlyDataFolder(), "content");
}

TEST_F(DataFolders, AFolderThatCannotBeMadeIsLoggedWithItsCause) {
    using quelvar::platform::CapturingLogSink;
    using quelvar::platform::LogLevel;
    struct Case {
        const char* Name;
        std::filesystem::path Folder;
        const char* Cause;
    };
    { std::ofstream(_folder / "file") << "x"; }
    // The link points to itself, so following it fails whatever rights the user running the tests
    // has.
    std::filesystem::create_symlink("loop", _folder / "loop");
    const std::vector<Case> cases = {
        {"UnderAFile", _folder / "file" / "Quelvar", "Not a directory"},
        {"AFile", _folder / "file", "Not a directory"},
        {"ALinkLoop", _folder / "loop", "Too many levels of symbolic links"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        // A new sink for each row, so a message logged for an earlier folder can't satisfy this
        // check.
        CapturingLogSink log;
        SetWritableDataFolder(testCase.Folder);
        // The path comes back even though it could not be created; the log is what tells of the
        // failure.
        EXPECT_EQ(WritableDataFolder(), testCase.Folder);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't create the data folder " + testCase.Folder.string() +
                                                      ": " + testCase.Cause));
    }
}
