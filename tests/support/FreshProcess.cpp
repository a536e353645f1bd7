#include "support/FreshProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quelvar::testing {

int RunInFreshProcess(const std::string& test, const std::string& folderVariable,
                      const std::filesystem::path& folder) {
    const std::string filter = "--gtest_filter=" + test;
    const std::string disabled = "--gtest_also_run_disabled_tests";
    std::vector<std::string> environment{folderVariable + "=" + folder.string()};
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<char*> argv{self.data(), const_cast<char*>(filter.c_str()),
                            const_cast<char*>(disabled.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace quelvar::testing
