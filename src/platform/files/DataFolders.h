#pragma once

#include <filesystem>

// The game's two data folders. Set by main at start-up, read from anywhere.
namespace quelvar::platform::files {

// The folder given by "--data-dir"; an empty path clears it.
void SetWritableDataFolder(std::filesystem::path folder);
// Where saves live: the "--data-dir" folder, else $QUELVAR_DATA_DIR, else
// $XDG_DATA_HOME/Quelvar, else ~/.local/share/Quelvar. Created when missing
// (a failure is logged and the path returned all the same, so the write that
// follows reports it).
std::filesystem::path WritableDataFolder();

// The shipped content; "content" in the working folder until main sets it.
// An empty path puts that default back.
void SetReadOnlyDataFolder(std::filesystem::path folder);
std::filesystem::path ReadOnlyDataFolder();

} // namespace quelvar::platform::files
