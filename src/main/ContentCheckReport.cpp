/*
 * Sorts findings into the report's lists by severity, whether added directly or taken from
 * captured log entries.
 */
#include "ContentCheckReport.h"

namespace quelvar {

void ContentCheckReport::Add(platform::LogLevel level, std::string line) {
    switch (level) {
    case platform::LogLevel::Error:
        Error(std::move(line));
        break;
    case platform::LogLevel::Warning:
        Warning(std::move(line));
        break;
    case platform::LogLevel::Info:
        Info(std::move(line));
        break;
    }
}

void ContentCheckReport::AddLogged(const std::vector<platform::LogEntry>& entries) {
    for (const auto& entry : entries) {
        // Information is dropped here; passed straight to Add, it would be kept.
        if (entry.Level != platform::LogLevel::Info) Add(entry.Level, entry.Text);
    }
}

} // namespace quelvar
