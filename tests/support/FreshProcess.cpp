/*
 * Runs one test by starting this same executable again with a filter, and uses a marker file to
 * learn whether the test really passed. The marker's path travels in the child's environment,
 * where the listener writes the file after a pass; the parent waits, then weighs the file together
 * with the exit code. The listener is registered in the parent as well, but stays idle without the
 * variable.
 */
#include "support/FreshProcess.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quelvar::testing {
namespace {

// A child names the file it leaves once its test has passed; an exit code of
// zero alone also comes from a filter that matched nothing or a skipped test.
constexpr const char* MARKER_VARIABLE = "QUELVAR_FRESH_PROCESS_MARKER";

class FinishedTestMarker : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const char* marker = std::getenv(MARKER_VARIABLE);
        if (marker && test.result()->Passed())
            std::ofstream(marker) << test.test_suite_name() << '.' << test.name();
    }
};

const bool FINISHED_TEST_MARKER = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FinishedTestMarker);
    return true;
}();

int Spawn(std::vector<std::string> arguments, std::vector<std::string> environment) {
    // Inherited variables go after the given ones, so a lookup from the front finds the new value
    // when a name occurs twice.
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    // These pointers reach into the strings' own buffers, so neither list may change between here
    // and the spawn.
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    // A child that exits with 3 gives 3; one ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int RunInFreshProcess(const std::string& test, const std::string& folderVariable,
                      const std::filesystem::path& folder) {
    const std::filesystem::path marker =
        std::filesystem::temp_directory_path() / fmt::format("quelvar-fresh-{}-{}.done", getpid(), test);
    // A file left under the same name would pass for this run's marker.
    std::filesystem::remove(marker);
    const int exitCode = Spawn({std::filesystem::read_symlink("/proc/self/exe").string(),
                                fmt::format("--gtest_filter={}", test), "--gtest_also_run_disabled_tests"},
                               {fmt::format("{}={}", folderVariable, folder.string()),
                                fmt::format("{}={}", MARKER_VARIABLE, marker.string())});
    // remove() is true only if the file existed, so this both tests for the marker and cleans it
    // up, whatever the exit code.
    const bool finished = std::filesystem::remove(marker);
    if (exitCode != 0) return exitCode;
    if (!finished) {
        std::cerr << test
                  << " exited without running to its end: no test of that name, or it skipped itself\n";
        return -1;
    }
    return 0;
}

} // namespace quelvar::testing
