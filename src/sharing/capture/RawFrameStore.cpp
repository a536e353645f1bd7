/*
 * Maps frame indexes to files in the Raw folder and checks stored names before they become paths.
 * IndexOf is the gate: Resolve goes on only when it yields a number, then joins the bare last
 * component to the current folder. PathOf goes the other way, from index to path.
 */
#include "sharing/capture/RawFrameStore.h"

#include "sharing/recorder/StandardPaths.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace quelvar::sharing::raw_frames {

namespace {

constexpr std::string_view EXTENSION = ".t2d";

// Both separators count: older saves were written with either.
std::string_view LastComponent(std::string_view name) {
    const auto slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

} // namespace

std::filesystem::path Folder() {
    return GifsDataDirectory() / "Raw";
}

std::filesystem::path PathOf(int index) {
    return Folder() / (std::to_string(index) + std::string(EXTENSION));
}

std::optional<int> IndexOf(std::string_view storedName) {
    const auto last = LastComponent(storedName);
    if (last.size() <= EXTENSION.size() || !last.ends_with(EXTENSION)) return std::nullopt;
    const auto digits = last.substr(0, last.size() - EXTENSION.size());
    // Nine digits at most keep the value inside an int, so from_chars cannot overflow: 999999999
    // still fits.
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int index = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return index;
}

std::optional<std::filesystem::path> Resolve(std::string_view storedName) {
    const auto index = IndexOf(storedName);
    if (!index) return std::nullopt;
    // The name is kept as stored, not rebuilt from the index: 007.t2d has index 7 but stays
    // 007.t2d.
    return Folder() / std::string(LastComponent(storedName));
}

} // namespace quelvar::sharing::raw_frames
