#pragma once

#include <filesystem>
#include <string>

namespace quelvar::testing {

// Runs one test of this program in a process of its own, with `folder` given
// to it through the environment variable `folderVariable`; gives its exit code
// (-1 when it could not be started or did not exit).
int RunInFreshProcess(const std::string& test, const std::string& folderVariable,
                      const std::filesystem::path& folder);

} // namespace quelvar::testing
