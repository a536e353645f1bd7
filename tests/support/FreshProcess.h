#pragma once

#include <filesystem>
#include <string>

namespace quelvar::testing {

// Runs one test of this program in a process of its own, with `folder` given
// to it through the environment variable `folderVariable`; gives its exit code,
// or -1 when it could not be started, did not exit, or did not run the test to
// its end (no test of that name, or it skipped itself), which it also prints.
int RunInFreshProcess(const std::string& test, const std::string& folderVariable,
                      const std::filesystem::path& folder);

} // namespace quelvar::testing
