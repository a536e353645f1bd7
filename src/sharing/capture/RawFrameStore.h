#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Raw frame files: the bare RGB24 pixels of one frame, rows bottom-up, named by
// their index in the current GIF folder's "Raw".
namespace quelvar::sharing::raw_frames {

std::filesystem::path Folder();
std::filesystem::path PathOf(int index);
// A stored name is used only when its last component is digits + ".t2d", and
// then inside the current folder, so a save file cannot name any other file
// (and a moved data folder still loads). None otherwise.
std::optional<std::filesystem::path> Resolve(std::string_view storedName);
// The index a resolved name stands for.
std::optional<int> IndexOf(std::string_view storedName);

} // namespace quelvar::sharing::raw_frames
