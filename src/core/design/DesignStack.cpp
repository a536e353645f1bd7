/*
 * Keeps one stream for the whole process and writes the designers' lines to a fixed "Last_" file.
 * Initialize closes any open log, then CreateDesignFile renames the file left by the previous
 * session and starts a fresh one whose first line is a stamp. The next session's rename reads that
 * line back, so Stamp, IsStamp and the header written here must agree. LogMessage needs the open
 * to have succeeded.
 */
#include "core/design/DesignStack.h"

#include "platform/app/App.h"
#include "platform/files/DataFolders.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <system_error>

namespace quelvar {

namespace {

std::ofstream& OpenFile() {
    static std::ofstream file;
    return file;
}

// "yyyy-dd-M--HH-mm-ss": year, day, month without padding, then the time of day.
std::string Stamp(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 at 07:08:09 becomes
    // "2024-05-3--07-08-09".
    return fmt::format("{:04}-{:02}-{}--{:02}-{:02}-{:02}", local.tm_year + 1900, local.tm_mday,
                       local.tm_mon + 1, local.tm_hour, local.tm_min, local.tm_sec);
}

// Only a stamp of digits and "-" names a file: anything else could reach outside the folder.
bool IsStamp(const std::string& line) {
    return !line.empty() &&
           std::all_of(line.begin(), line.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

std::time_t ModifiedTime(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return std::time(nullptr);
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

// "Design_Stack_STAMP.txt", or with " (n)" when logs of the same second exist already.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& stamp) {
    const std::string base = std::string(DesignStack::FILE_NAME) + "_" + stamp;
    auto path = folder / (base + DesignStack::EXTENSION);
    // The plain name is tried first, so the second log of the same second gets " (2)".
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / (base + " (" + std::to_string(n) + ")" + DesignStack::EXTENSION);
    return path;
}

void KeepPreviousFile(const std::filesystem::path& last) {
    std::string firstLine;
    {
        // The inner scope closes this reader before the file is renamed.
        std::ifstream previous(last);
        std::getline(previous, firstLine);
    }
    // getline drops only the line feed; a carriage return left at the end would make IsStamp
    // refuse a good stamp.
    if (!firstLine.empty() && firstLine.back() == '\r') firstLine.pop_back();
    // An empty or edited first line falls back to the file's modification time, or to the present
    // time if that can't be read.
    const auto stamp = IsStamp(firstLine) ? firstLine : Stamp(ModifiedTime(last));
    std::error_code error;
    std::filesystem::rename(last, FreeName(last.parent_path(), stamp), error);
    if (error) platform::Log::Error("The previous design stack could not be kept: {0}", error.message());
}

} // namespace

std::filesystem::path DesignStack::Folder() {
    return platform::files::WritableDataFolder() / DIRECTORY_NAME;
}

std::filesystem::path DesignStack::LastFilePath() {
    return Folder() / (std::string(LAST_FILE_PREFIX) + FILE_NAME + EXTENSION);
}

bool DesignStack::IsOpen() {
    return OpenFile().is_open();
}

void DesignStack::Close() {
    if (IsOpen()) OpenFile().close();
    OpenFile().clear();
}

void DesignStack::Initialize() {
    // The stream is shared, and opening one that is already open fails.
    Close();
    CreateDesignFile();
}

void DesignStack::CreateDesignFile() {
    const auto folder = Folder();
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        platform::Log::Info("Creating directory at path: {0}", folder.string());
        std::filesystem::create_directories(folder, error);
    }
    const auto path = LastFilePath();
    platform::Log::Info("Initializing DesignStack at path: {0}", path.string());
    // Has to come before the open below, whose trunc flag empties the file at this path.
    if (std::filesystem::exists(path, error)) KeepPreviousFile(path);
    auto& file = OpenFile();
    file.open(path, std::ios::out | std::ios::trunc);
    // The stream stays closed here, so each later LogMessage reports an error instead of writing.
    if (!file.is_open()) return;
    file << Stamp(std::time(nullptr)) << '\n' << "\n\n-----\nDAY 1\n" << '\n';
    file.flush();
}

void DesignStack::LogMessage(std::string_view text) {
    if (!IsOpen()) {
        platform::Log::Error("Something went wrong during creation of Design Stack file. Message won't be "
                             "written to file.");
        return;
    }
    OpenFile() << text << '\n';
    // Flushed after each line, so that the text already logged is not left in the stream's buffer
    // if the game stops abruptly.
    OpenFile().flush();
}

void DesignStack::OpenLastDesignStackInDefaultTextEditor() {
    platform::App::OpenUrl(LastFilePath().string());
}

} // namespace quelvar
