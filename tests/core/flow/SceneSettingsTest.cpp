/*
 * Reads one setting from a scene's JSON file and checks both the resulting value and the log. Each
 * case writes its text into a temporary data folder, or writes nothing, and then asks
 * SceneSettings for the field. Unless the field is read successfully, the caller's default has to
 * survive.
 */
#include "core/flow/SceneSettings.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using quelvar::platform::CapturingLogSink;
using quelvar::platform::LogLevel;

namespace {

struct SceneFile {
    const char* Name;
    std::string Text; // none written when empty
    float Expected;
    LogLevel Level;
    const char* Says; // after the file's path; "" when nothing is wrong
};

class SceneSettingsFiles : public ::testing::TestWithParam<SceneFile> {
protected:
    // The member folder already exists when this body runs. The global path is reset in the
    // destructor before the folder is removed.
    SceneSettingsFiles() { platform::files::SetReadOnlyDataFolder(_content.Path()); }
    ~SceneSettingsFiles() override { platform::files::SetReadOnlyDataFolder({}); }

    TempFolder _content;
};

TEST_P(SceneSettingsFiles, ABrokenOrMissingFileIsLoggedWithItsPathAndDefaultsStay) {
    const auto& file = GetParam();
    if (!file.Text.empty()) {
        platform::files::CreateFolders(_content / "scenes");
        ASSERT_TRUE(platform::files::WriteFileReplacing(_content / "scenes" / "Loading.json", file.Text));
    }
    // Created before the read, so that it catches whatever the read logs.
    CapturingLogSink log;
    // The default is handed in through the variable itself, so a failed read must leave 1.5
    // untouched.
    float timeToUnload = 1.5f;
    SceneSettings("Loading", "LoadingManager").Read("_timeToUnload", timeToUnload);
    EXPECT_EQ(timeToUnload, file.Expected);
    const auto path = (_content / "scenes" / "Loading.json").string();
    // With no expected message, the read must log neither warnings nor errors.
    if (std::string(file.Says).empty()) {
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    } else {
        EXPECT_TRUE(log.Contains(file.Level, path + ": " + file.Says)) << path << ": " << file.Says;
    }
}

// The brackets are balanced, so depth alone is wrong with this text: 50000 levels against a limit
// of 256.
const std::string DEEP = std::string(50000, '[') + std::string(50000, ']');

// Depth counts anywhere in the file: nesting under "Other" rejects the whole file although the
// "LoadingManager" entry is fine. A missing file is logged only as Info. In the last case the
// whole number 2 is read as 2.0.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneSettingsFiles,
    ::testing::Values(
        SceneFile{"Missing", "", 1.5f, LogLevel::Info,
                  "can't be read (No such file or directory); LoadingManager keeps its default settings"},
        SceneFile{"NestedFiftyThousandDeepInTheComponent", R"({"LoadingManager":{"x":)" + DEEP + "}}", 1.5f,
                  LogLevel::Error, "is not a JSON object: nested deeper than 256 levels"},
        SceneFile{"NestedFiftyThousandDeepElsewhere", R"({"Other":)" + DEEP + R"(,"LoadingManager":{}})",
                  1.5f, LogLevel::Error, "is not a JSON object: nested deeper than 256 levels"},
        SceneFile{"NotJson", "{\"LoadingManager\":", 1.5f, LogLevel::Error, "is not a JSON object: "},
        SceneFile{"EntryNotAnObject", R"({"LoadingManager":3})", 1.5f, LogLevel::Error,
                  "LoadingManager: must be an object of settings"},
        SceneFile{"WrongFieldType", R"({"LoadingManager":{"_timeToUnload":"soon"}})", 1.5f, LogLevel::Error,
                  "LoadingManager._timeToUnload: "},
        SceneFile{"Read", R"({"LoadingManager":{"_timeToUnload":2}})", 2.0f, LogLevel::Info, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
