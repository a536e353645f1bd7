/*
 * Hands each log entry to the registered sinks through one process-wide list guarded by a mutex.
 * Write calls the sinks after releasing that mutex, so the file and capturing sinks take locks of
 * their own. The capturing sink joins the list through its forwarder for as long as it lives.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace quelvar::platform {

namespace {

struct SinkRegistry {
    std::mutex Mutex;
    std::vector<std::shared_ptr<LogSink>> Sinks;
};

SinkRegistry& Registry() {
    // Built on first use, so logging from another file's static initialiser finds a ready list.
    static SinkRegistry registry;
    return registry;
}

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "unknown";
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& registry = Registry();
    std::lock_guard lock(registry.Mutex);
    registry.Sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& registry = Registry();
    std::lock_guard lock(registry.Mutex);
    // Compares pointers: a sink added twice loses both entries, and an unknown one changes
    // nothing.
    std::erase(registry.Sinks, sink);
}

void Log::Write(LogLevel level, std::string text) {
    // Working on a copy lets a sink log or change the registry from its own Write without
    // deadlocking on the registry's mutex, and keeps the sinks alive until the loop ends.
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        auto& registry = Registry();
        std::lock_guard lock(registry.Mutex);
        sinks = registry.Sinks;
    }
    const LogEntry entry{level, std::move(text)};
    for (const auto& sink : sinks) sink->Write(entry);
}

void ConsoleLogSink::Write(const LogEntry& entry) {
    // data() is zero-terminated here only because LogLevelName returns views of whole string
    // literals.
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(entry.Level).data(), entry.Text.c_str());
}

FileLogSink::FileLogSink(std::string path) : _path(std::move(path)) {}

void FileLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(_mutex);
    // Opened and closed for each entry, so no line waits in the stream's buffer after Write
    // returns.
    std::ofstream out(_path, std::ios::app);
    out << '[' << LogLevelName(entry.Level) << "] " << entry.Text << '\n';
}

// The registry holds sinks by shared pointer; the capturing sink lives on the
// stack in tests, so it registers a small forwarder that it owns.
struct CapturingLogSink::Forwarder : LogSink {
    explicit Forwarder(CapturingLogSink& owner) : Owner(owner) {}
    void Write(const LogEntry& entry) override { Owner.Write(entry); }
    CapturingLogSink& Owner;
};

CapturingLogSink::CapturingLogSink() : _forwarder(std::make_shared<Forwarder>(*this)) {
    // Registered in the body, once the mutex and the entries exist, since another thread may write
    // at once.
    Log::AddSink(_forwarder);
}

CapturingLogSink::~CapturingLogSink() { Log::RemoveSink(_forwarder); }

void CapturingLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(_mutex);
    _entries.push_back(entry);
}

std::vector<LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> CapturingLogSink::Texts(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    for (const auto& entry : _entries)
        if (entry.Level == level) texts.push_back(entry.Text);
    return texts;
}

// The match is case-sensitive, and an empty part matches any entry of the level.
bool CapturingLogSink::Contains(LogLevel level, std::string_view part) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
        return entry.Level == level && entry.Text.find(part) != std::string::npos;
    });
}

size_t CapturingLogSink::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                             [&](const LogEntry& entry) { return entry.Level == level; }));
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace quelvar::platform
