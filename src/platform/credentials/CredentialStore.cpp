/*
 * Stores named secrets as one JSON object, held either in a file or in memory. Get and Set both
 * start from ReadAll, which picks the source; Set changes one name in that copy and puts the whole
 * object back. The file is replaced by a rename, so a failed write leaves the former one in place.
 */
#include "platform/credentials/CredentialStore.h"

#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

namespace quelvar::platform {

namespace {

// Holding a value, even an empty object, is what marks memory mode; nullopt means the file is
// used.
std::optional<json::Json>& Memory() {
    static std::optional<json::Json> memory;
    return memory;
}

// Returns a copy, so changes count only once Set stores them. A file that cannot be read gives an
// empty object without a log entry.
json::Json ReadAll() {
    if (Memory()) return *Memory();
    const auto text = files::ReadFile(CredentialStore::FilePath());
    if (!text) return json::Json::object();
    try {
        auto values = json::Json::parse(*text);
        // Valid JSON of another kind, such as a list, falls through to the same error as broken
        // JSON.
        if (values.is_object()) return values;
    } catch (const json::Json::exception&) {
    }
    // The contents stay out of the log: they are secrets.
    Log::Error("The credentials file is damaged; the stored values are ignored");
    return json::Json::object();
}

// Created owner-only from the start, so the secret is never readable by others,
// then renamed over the old file.
bool WriteOwnerOnly(const std::filesystem::path& path, const std::string& bytes) {
    // Beside the target, so the rename stays within one file system and replaces the file in one
    // step.
    const auto temporary = path.string() + ".tmp";
    ::unlink(temporary.c_str());
    // O_EXCL refuses an existing file, whose permissions the mode would not change; that is why a
    // leftover is unlinked first.
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked, so each round continues after those already
        // written.
        const auto n = ::write(file, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // Flushed before the rename, so the final name does not point at contents that are still
    // unwritten.
    const bool whole = written == bytes.size() && ::fsync(file) == 0;
    ::close(file);
    if (!whole || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

// Turning memory mode on again empties it; turning it off discards the values and returns to the
// file.
void CredentialStore::UseMemory(bool inMemory) {
    if (inMemory) {
        Memory() = json::Json::object();
    } else {
        Memory().reset();
    }
}

std::filesystem::path CredentialStore::FilePath() {
    return files::WritableDataFolder() / FILE_NAME;
}

std::string CredentialStore::Get(const std::string& name) {
    const auto values = ReadAll();
    const auto value = values.find(name);
    // A value that is not a string reads as empty, just like a missing one.
    return value != values.end() && value->is_string() ? value->get<std::string>() : std::string();
}

bool CredentialStore::Set(const std::string& name, const std::string& value) {
    auto values = ReadAll();
    if (value.empty()) {
        values.erase(name);
    } else {
        values[name] = value;
    }
    // Memory mode cannot fail and returns before the file is touched.
    if (Memory()) {
        Memory() = std::move(values);
        return true;
    }
    if (WriteOwnerOnly(FilePath(), json::DumpCompact(values))) return true;
    Log::Error("Could not write the credentials file {0}", FilePath().string());
    return false;
}

} // namespace quelvar::platform
