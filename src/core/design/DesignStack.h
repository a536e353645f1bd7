#pragma once

#include <filesystem>
#include <string_view>

namespace quelvar {

// The designers' log: a text file in the writable data folder that a play
// session writes to. The previous session's file is kept, renamed by its stamp.
class DesignStack {
public:
    static constexpr const char* DIRECTORY_NAME = "DesignStacks";
    static constexpr const char* FILE_NAME = "Design_Stack";
    static constexpr const char* LAST_FILE_PREFIX = "Last_";
    static constexpr const char* EXTENSION = ".txt";

    // Closes the open log and starts a new one.
    static void Initialize();
    static void CreateDesignFile();
    static void LogMessage(std::string_view text);
    static void OpenLastDesignStackInDefaultTextEditor();

    static std::filesystem::path Folder();
    static std::filesystem::path LastFilePath();
    static bool IsOpen();
    // Closes the open log, if any.
    static void Close();
};

} // namespace quelvar
