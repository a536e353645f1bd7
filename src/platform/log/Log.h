#pragma once

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel Level;
    std::string Text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Process-wide log. Texts with arguments use "{0}"-style placeholders; a text
// without arguments is written as it stands, braces included.
class Log {
public:
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void Write(LogLevel level, std::string text);

    template <typename... Args> static void Info(std::string_view text, Args&&... args) {
        Write(LogLevel::Info, Format(text, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warning(std::string_view text, Args&&... args) {
        Write(LogLevel::Warning, Format(text, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(std::string_view text, Args&&... args) {
        Write(LogLevel::Error, Format(text, std::forward<Args>(args)...));
    }

    template <typename... Args> static std::string Format(std::string_view text, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(text);
        } else {
            try {
                return fmt::format(fmt::runtime(text), std::forward<Args>(args)...);
            } catch (const fmt::format_error&) {
                // A malformed placeholder must not lose the message.
                return std::string(text);
            }
        }
    }
};

// Writes every entry to standard error.
class ConsoleLogSink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
};

// Appends every entry to a file, one line each.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(std::string path);
    void Write(const LogEntry& entry) override;

private:
    std::string _path;
    std::mutex _mutex;
};

// Keeps every entry written while it lives; for tests.
class CapturingLogSink : public LogSink {
public:
    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view part) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    struct Forwarder;
    std::shared_ptr<Forwarder> _forwarder;
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

} // namespace quelvar::platform
