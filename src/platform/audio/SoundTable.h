#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace quelvar::platform {

// What one event path plays.
struct SoundEventInfo {
    std::filesystem::path File;
    std::string Bus = "bus:/Master";
    bool Loop = false;
    // How long a stop that allows fading takes.
    float FadeOutSeconds = 0;
};

// The authored table behind the audio paths: the events with their sound
// files, the buses and the banks. Its JSON form:
// {"Buses": ["bus:/Master", ...], "Banks": ["Master", ...],
//  "Events": {"event:/Menu/MainTheme": {"File": "music/main_theme.wav",
//             "Bus": "bus:/Master/Music", "Loop": true, "FadeOutSeconds": 1}}}
// with files relative to the table's folder.
class SoundTable {
public:
    static constexpr std::string_view ROOT_BUS = "bus:/";

    // Reads the table; a missing or malformed file, an entry without a file
    // or on an unknown bus is logged as an error naming the file and the
    // entry, and the rest is kept.
    static SoundTable Load(const std::filesystem::path& file);

    void AddEvent(std::string path, SoundEventInfo info);
    // Adds the bus and the buses above it; false for a path that is not a
    // bus path ("bus:/...").
    bool AddBus(std::string_view path);
    void AddBank(std::string name) { _banks.insert(std::move(name)); }

    const SoundEventInfo* FindEvent(std::string_view path) const;
    bool HasBus(std::string_view path) const { return _buses.contains(path); }
    bool HasBank(std::string_view name) const { return _banks.contains(name); }
    const std::map<std::string, SoundEventInfo, std::less<>>& Events() const { return _events; }

    // The bus a bus lies in; the root bus has none ("").
    static std::string_view ParentBus(std::string_view path);

private:
    std::map<std::string, SoundEventInfo, std::less<>> _events;
    std::set<std::string, std::less<>> _buses{std::string(ROOT_BUS)};
    std::set<std::string, std::less<>> _banks;
};

} // namespace quelvar::platform
