/*
 * Drives the static design log against a temporary data folder: opening a log, writing to it, and
 * setting the previous one aside when a new one opens. The current log has a fixed path, and the
 * first line of the file found there decides the name it is kept under. The tests therefore plant
 * such a file by hand, call Initialize and look at the folder's file names.
 */
#include "support/TempFolder.h"

#include "core/design/DesignStack.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

class DesignStackTest : public ::testing::Test {
protected:
    DesignStackTest() { files::SetWritableDataFolder(folder.Path()); }
    // The open log is static and outlives a test, so it is closed here, while the folder and sink
    // members still exist.
    ~DesignStackTest() override { DesignStack::Close(); }

    // The file names of the log folder, sorted.
    std::set<std::string> Logs() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DesignStack::Folder()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // A previous session's log with that first line.
    void PreviousLog(const std::string& firstLine) {
        // The log is closed before its file is replaced, so that a session still open from an
        // earlier round does not hold the file being planted.
        DesignStack::Close();
        files::WriteFileReplacing(DesignStack::LastFilePath(), firstLine + "\nold\n");
    }

    TempFolder folder;
    CapturingLogSink log;
};

TEST_F(DesignStackTest, ANewLogStartsWithItsStampAndTheFirstDayAndTakesMessages) {
    DesignStack::Initialize();
    DesignStack::LogMessage("card drawn");
    const auto text = files::ReadFile(DesignStack::LastFilePath());
    ASSERT_TRUE(text);
    // MatchesRegex has to match the whole text, so this also proves that nothing follows the
    // message.
    EXPECT_THAT(*text, ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{1,2}--[0-9]{2}-[0-9]{2}-[0-9]{2}\n"
                                               "\n\n-----\nDAY 1\n\ncard drawn\n"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Creating directory at path: " + DesignStack::Folder().string()));
}

TEST_F(DesignStackTest, ThePreviousLogIsKeptInsideTheFolderUnderItsStamp) {
    struct Case {
        std::string firstLine;
        // The kept file's name begins so; a line that is no stamp gives the file's own time.
        std::string keptAs;
    };
    // The stamp puts the day before the month, as in 2026-28-12. The other rows are no stamps, and
    // two of them contain a slash that would act as a path if used in a name; they fall back to a
    // time whose year begins with 20.
    const Case cases[] = {
        {"2026-28-12--10-00-00", "Design_Stack_2026-28-12--10-00-00.txt"},
        {"../x", "Design_Stack_20"},
        {"a/b", "Design_Stack_20"},
        {"", "Design_Stack_20"},
    };
    for (const auto& row : cases) {
        std::filesystem::remove_all(DesignStack::Folder());
        std::filesystem::create_directories(DesignStack::Folder());
        PreviousLog(row.firstLine);
        DesignStack::Initialize();
        const auto logs = Logs();
        ASSERT_EQ(logs.size(), 2u) << row.firstLine;
        // The set is sorted and D comes before L, so the first name is the kept log and the second
        // is the current one.
        EXPECT_THAT(*logs.begin(), StartsWith(row.keptAs)) << row.firstLine;
        EXPECT_TRUE(logs.count("Last_Design_Stack.txt"));
        EXPECT_FALSE(files::Exists(folder / "x")) << "nothing leaves the folder";
    }
}

TEST_F(DesignStackTest, LogsStampedInTheSameSecondAllSurvive) {
    std::filesystem::create_directories(DesignStack::Folder());
    // Each round plants the same stamp, so the kept names collide: the first stays plain and the
    // next two get (2) and (3). In the sorted set the numbered names come first, because a space
    // sorts before a dot.
    for (int i = 0; i < 3; ++i) {
        PreviousLog("2026-28-12--10-00-00");
        DesignStack::Initialize();
    }
    EXPECT_THAT(Logs(), ElementsAre("Design_Stack_2026-28-12--10-00-00 (2).txt",
                                    "Design_Stack_2026-28-12--10-00-00 (3).txt",
                                    "Design_Stack_2026-28-12--10-00-00.txt", "Last_Design_Stack.txt"));
}

TEST_F(DesignStackTest, AMessageWithoutAnOpenLogIsReported) {
    // Initialize was not called, so the message has no file to go to; the loss is reported as an
    // error and nothing is thrown.
    DesignStack::LogMessage("lost");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Something went wrong during creation of Design Stack file. "
                                              "Message won't be written to file."));
}

} // namespace
