#pragma once

#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// The game's data folders for the running test: a writable one of its own, named after the test
// and the process and emptied first, and the shipped content read-only. Both are unset, and the
// writable one removed, when it goes.
class TestDataFolders {
public:
    explicit TestDataFolders(const std::string& prefix)
        : _path(std::filesystem::temp_directory_path() /
                (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                 std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
        quelvar::platform::files::SetWritableDataFolder(_path);
        quelvar::platform::files::CreateFolders(_path);
        quelvar::platform::files::SetReadOnlyDataFolder(QUELVAR_CONTENT_DIR);
    }
    ~TestDataFolders() {
        quelvar::platform::files::SetWritableDataFolder({});
        quelvar::platform::files::SetReadOnlyDataFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TestDataFolders(const TestDataFolders&) = delete;
    TestDataFolders& operator=(const TestDataFolders&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};
