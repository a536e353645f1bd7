#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

struct CommandLine {
    bool Headless = false;
    bool Help = false;
    // Check the content's assets and graphs, report, and exit instead of playing.
    bool CheckContent = false;
    bool NodeReference = false;
    std::optional<long> Frames;
    std::string DataDir;
    std::string ContentDir;
    std::string InputScript;
};

struct CommandLineResult {
    CommandLine Options;
    std::string Error; // empty when the arguments were understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineHelp();

} // namespace quelvar
