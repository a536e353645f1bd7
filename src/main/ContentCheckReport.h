#pragma once

#include "platform/log/Log.h"

#include <string>
#include <vector>

namespace quelvar {

// What the content check found, each line naming its file and place.
struct ContentCheckReport {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    std::vector<std::string> Infos;

    void Add(platform::LogLevel level, std::string line);
    void Error(std::string line) { Errors.push_back(std::move(line)); }
    void Warning(std::string line) { Warnings.push_back(std::move(line)); }
    void Info(std::string line) { Infos.push_back(std::move(line)); }
    // The warnings and errors a reader logged; its information is not a finding.
    void AddLogged(const std::vector<platform::LogEntry>& entries);
};

} // namespace quelvar
