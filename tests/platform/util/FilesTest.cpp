/*
 * Checks reading, replacing, deleting and looking for files in a real temporary folder. Failures
 * are provoked through the file system itself, with a size cap, links to themselves, a pipe or a
 * missing folder. After a replacement the name must hold either the old bytes or the new ones, and
 * counting the folder's entries shows whether a temporary file was left. Where a failure should be
 * logged, the capturing sink is created before the call under test.
 */
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace quelvar::platform;
using namespace quelvar::platform::files;

namespace {

// Counts direct entries only, without "." and "..", so an empty folder gives 0. It throws if the
// folder can't be opened.
size_t EntriesIn(const std::filesystem::path& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

// Caps the size of any file this process writes, while it lives.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        // Past the cap the kernel would kill the process instead of failing the write.
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_old);
        rlimit capped = _old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        capped.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_old);
        // Comes after the limit is lifted, because the signal has to stay ignored as long as the
        // cap can be hit.
        std::signal(SIGXFSZ, _oldHandler);
    }
    // A copy's destructor would lift the cap while the original still relies on it.
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit _old{};
    void (*_oldHandler)(int) = SIG_DFL;
};

} // namespace

TEST(Files, ReplacingWritesTheNewBytesAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto path = folder / "settings";
    ASSERT_TRUE(WriteFileReplacing(path, "old"));
    // The length is given because the literal alone would end at its zero byte, after "new".
    ASSERT_TRUE(WriteFileReplacing(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadFile(path), std::string("new\0bytes", 9));
    // The target itself is the one entry; a leftover temporary file would make it two.
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(Files, AWriteThatFailsHalfwayKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder / "survivalGameplay";
    ASSERT_TRUE(WriteFileReplacing(path, "old save"));
    CapturingLogSink log;
    bool written = true;
    {
        // Lets the first 1024 of 65536 bytes through, so the write fails partway and not at the
        // start. The cap holds for every file of the process, which may include the test's own
        // output, so it ends before the checks.
        ScopedFileSizeLimit limit(1024);
        written = WriteFileReplacing(path, std::string(64 * 1024, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(path), "old save");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(Files, AWriteIntoAMissingFolderFailsAndCreatesNothing) {
    TempFolder folder;
    CapturingLogSink log;
    EXPECT_FALSE(WriteFileReplacing(folder / "missing" / "settings", "bytes"));
    EXPECT_EQ(EntriesIn(folder.Path()), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(Files, ReadingGivesNoneOnlyWhenThereIsNoFileToRead) {
    TempFolder folder;
    EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
    // A folder exists but has no bytes to read, so it gives none as well.
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
    ASSERT_TRUE(WriteFileReplacing(folder / "empty", ""));
    // An empty file is a value, not none, so callers can tell it from a missing one.
    EXPECT_EQ(ReadFile(folder / "empty"), "");
}

TEST(Files, DeletingAMissingFileIsNoError) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileReplacing(folder / "save", "x"));
    EXPECT_TRUE(Delete(folder / "save"));
    EXPECT_FALSE(Exists(folder / "save"));
    // The file is already gone, which is all that the caller asked for.
    EXPECT_TRUE(Delete(folder / "save"));
}

TEST(Files, ReadingRefusesWhatIsNoRegularFileOrTooLargeAndSaysWhy) {
    TempFolder folder;
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait forever.
    // Refusing it must not depend on such an open.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
    // What counts is the link's target. Read as a file, this device would look like an empty one.
    std::filesystem::create_symlink("/dev/null", folder / "device");
    std::filesystem::create_symlink("missing", folder / "dangling");
    ASSERT_TRUE(WriteFileReplacing(folder / "real", "bytes"));
    std::filesystem::create_symlink(folder / "real", folder / "link");
    // Sparse, so it costs no disk.
    { std::ofstream(folder / "huge") << ""; }
    // One byte over the limit is refused, while a file of exactly the limit, made below, must
    // still be read.
    std::filesystem::resize_file(folder / "huge", MAX_READ_BYTES + 1);
    ASSERT_TRUE(WriteFileReplacing(folder / "limit", ""));
    std::filesystem::resize_file(folder / "limit", MAX_READ_BYTES);

    struct Case {
        const char* Name;
        std::optional<std::string> Bytes;
        const char* Cause;
    };
    // The empty name stands for the folder itself, as appending it adds no further part to the
    // path. The last row shows that a link to a regular file is followed.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "No such file or directory"},
        {"dangling", std::nullopt, "No such file or directory"},
        {"pipe", std::nullopt, "not a regular file"},
        {"device", std::nullopt, "not a regular file"},
        {"", std::nullopt, "not a regular file"},
        {"huge", std::nullopt, "larger than 64 MB"},
        {"link", "bytes", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        std::string cause;
        EXPECT_EQ(ReadFile(folder / testCase.Name, cause), testCase.Bytes);
        // The cause is compared only for refused reads; the table's "" for the link is not
        // checked.
        if (!testCase.Bytes) {
            EXPECT_EQ(cause, testCase.Cause);
        }
    }
    std::string cause;
    const auto atTheLimit = ReadFile(folder / "limit", cause);
    ASSERT_TRUE(atTheLimit) << cause;
    EXPECT_EQ(atTheLimit->size(), MAX_READ_BYTES);
}

TEST(Files, AFailedLookOtherThanAbsenceIsLoggedWithItsCause) {
    TempFolder folder;
    std::filesystem::create_symlink("loop", folder / "loop");
    CapturingLogSink log;
    EXPECT_FALSE(Exists(folder / "loop" / "save"));
    // Exists gives false both for an absent file and for a look that failed, so only the log tells
    // them apart.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't look for " + (folder / "loop" / "save").string() +
                                                  ": Too many levels of symbolic links"));
    // Drops the error from the loop, so that the count below speaks for the missing file alone.
    log.Clear();
    EXPECT_FALSE(Exists(folder / "missing"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(Files, StaleTemporaryFilesOfGoneWritersAreRemovedAndTheRestKept) {
    TempFolder folder;
    // Beyond the largest process id Linux hands out, so surely gone.
    const std::string gone = "4194305";
    // The test's own process is surely running, so a file with its id counts as still being
    // written.
    const std::string alive = std::to_string(::getpid());
    // A temporary name is the target's name, ".tmp", the writer's process id, a dash and a number.
    const std::vector<std::string> removed = {"survivalGameplay.tmp" + gone + "-0",
                                              "settings.tmp" + gone + "-12"};
    // Each of these misses one condition: no ".tmp" part, a living writer, no process id, no dash
    // and number, letters after the dash, or nothing before ".tmp". A user's file that merely
    // looks similar must stay.
    const std::vector<std::string> kept = {"survivalGameplay",    "settings.tmp" + alive + "-3",
                                           "notes.tmp",           "a.tmp" + gone,
                                           "b.tmp" + gone + "-x", ".tmp" + gone + "-1"};
    for (const auto& name : removed)
        ASSERT_TRUE(WriteFileReplacing(folder / name, "half"));
    for (const auto& name : kept)
        ASSERT_TRUE(WriteFileReplacing(folder / name, "whole"));
    CapturingLogSink log;
    RemoveStaleTemporaryFiles(folder.Path());
    for (const auto& name : removed) {
        EXPECT_FALSE(Exists(folder / name)) << name;
        EXPECT_TRUE(
            log.Contains(LogLevel::Info, "Removed the stale temporary file " + (folder / name).string()));
    }
    for (const auto& name : kept)
        EXPECT_TRUE(Exists(folder / name)) << name;
}

TEST(Files, AFolderThatCannotBeListedIsLoggedWithFolderAndCause) {
    TempFolder folder;
    // A link to itself can't be opened as a folder. The call must return normally and leave the
    // cause in the log.
    std::filesystem::create_symlink("data", folder / "data");
    CapturingLogSink log;
    RemoveStaleTemporaryFiles(folder / "data");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't open the data folder " + (folder / "data").string() +
                                                  ": Too many levels of symbolic links"));
}
