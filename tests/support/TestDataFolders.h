#pragma once

#include "platform/files/DataFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

// The game's data folders for the running test: a writable one of its own, named after the test
// and the process and emptied first, and the shipped content read-only. Both are unset, and the
// writable one removed, when it goes.
class TestDataFolders {
public:
    explicit TestDataFolders(const std::string& prefix)
        : _folder(prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                  std::to_string(::getpid())) {
        quelvar::platform::files::SetWritableDataFolder(_folder.Path());
        quelvar::platform::files::SetReadOnlyDataFolder(QUELVAR_CONTENT_DIR);
    }
    ~TestDataFolders() {
        quelvar::platform::files::SetWritableDataFolder({});
        quelvar::platform::files::SetReadOnlyDataFolder({});
    }
    TestDataFolders(const TestDataFolders&) = delete;
    TestDataFolders& operator=(const TestDataFolders&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return _folder / name; }

private:
    TempFolder _folder;
};
