#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using namespace quelvar::platform;
using namespace quelvar::platform::files;

namespace {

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
        capped.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }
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
    ASSERT_TRUE(WriteFileReplacing(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadFile(path), std::string("new\0bytes", 9));
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(Files, AWriteThatFailsHalfwayKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder / "survivalGameplay";
    ASSERT_TRUE(WriteFileReplacing(path, "old save"));
    CapturingLogSink log;
    bool written = true;
    {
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
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
    ASSERT_TRUE(WriteFileReplacing(folder / "empty", ""));
    EXPECT_EQ(ReadFile(folder / "empty"), "");
}

TEST(Files, DeletingAMissingFileIsNoError) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileReplacing(folder / "save", "x"));
    EXPECT_TRUE(Delete(folder / "save"));
    EXPECT_FALSE(Exists(folder / "save"));
    EXPECT_TRUE(Delete(folder / "save"));
}
