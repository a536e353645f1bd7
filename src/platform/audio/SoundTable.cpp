/*
 * Builds the lookup tables for sound events, buses and banks from a JSON file. Load reads the
 * buses before the events, because an event is kept only if its bus is already known. Errors are
 * logged and the faulty part is skipped, so Load returns a usable table even when it holds nothing
 * but the root bus. AddBus and ParentBus keep the bus set closed upwards: a known bus has all its
 * ancestors in the set too.
 */
#include "platform/audio/SoundTable.h"

#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace quelvar::platform {

namespace {

void ReportError(const std::filesystem::path& file, std::string_view entry, std::string_view message) {
    Log::Error("Sound table {0}: {1}: {2}", file.string(), entry, message);
}

// Calls add for each string in the list, in file order. A missing key is accepted silently, and an
// entry of another type is reported without ending the loop.
void ReadNames(const nlohmann::json& table, const char* key, const std::filesystem::path& file,
               const std::function<void(const std::string&)>& add) {
    const auto found = table.find(key);
    if (found == table.end()) return;
    if (!found->is_array()) return ReportError(file, key, "must be a list of names");
    for (const auto& name : *found) {
        if (name.is_string()) {
            add(name.get<std::string>());
        } else {
            ReportError(file, key, "holds an entry that is not a name");
        }
    }
}

} // namespace

SoundTable SoundTable::Load(const std::filesystem::path& file) {
    SoundTable table;
    std::string error;
    const auto text = files::ReadFile(file, error);
    if (!text) {
        ReportError(file, "", "cannot be read: " + error);
        return table;
    }
    const auto parsed = json::TryParse<nlohmann::json>(*text, error);
    if (!parsed || !parsed->is_object()) {
        // Text that parsed to something else, such as a list, leaves no parser error to append.
        ReportError(file, "", parsed ? "is not a JSON object" : "is not a JSON object: " + error);
        return table;
    }
    const auto& json = *parsed;
    ReadNames(json, "Buses", file, [&](const std::string& bus) {
        if (!table.AddBus(bus)) ReportError(file, bus, "is not a bus path");
    });
    ReadNames(json, "Banks", file, [&](const std::string& bank) { table.AddBank(bank); });

    const auto events = json.find("Events");
    if (events == json.end()) return table;
    if (!events->is_object()) {
        ReportError(file, "Events", "must be an object of event paths");
        return table;
    }
    const auto folder = file.parent_path();
    for (const auto& [path, entry] : events->items()) {
        SoundEventInfo info;
        try {
            // A missing "File" or an entry that is not an object throws here, and a wrongly typed
            // field throws below; either way just this event is skipped. An absolute path replaces
            // the folder instead of being joined to it.
            info.File = folder / entry.at("File").get<std::string>();
            // The defaults of SoundEventInfo stand for absent fields.
            info.Bus = entry.value("Bus", info.Bus);
            info.Loop = entry.value("Loop", info.Loop);
            info.FadeOutSeconds = entry.value("FadeOutSeconds", info.FadeOutSeconds);
        } catch (const nlohmann::json::exception& error) {
            ReportError(file, path, error.what());
            continue;
        }
        // The default bus is checked as well: an event without "Bus" needs "bus:/Master" in the
        // table, either listed or added as the parent of a listed bus.
        if (!table.HasBus(info.Bus)) {
            ReportError(file, path, "plays on the unknown bus " + info.Bus);
            continue;
        }
        table.AddEvent(path, std::move(info));
    }
    return table;
}

// A later event with the same path replaces the earlier one.
void SoundTable::AddEvent(std::string path, SoundEventInfo info) {
    _events[std::move(path)] = std::move(info);
}

bool SoundTable::AddBus(std::string_view path) {
    if (!path.starts_with(ROOT_BUS)) return false;
    // "bus:/Master/Music" adds itself, then "bus:/Master", then "bus:/", whose empty parent ends
    // the loop. Buses already present are left as they are.
    for (auto bus = path; !bus.empty(); bus = ParentBus(bus))
        _buses.emplace(bus);
    return true;
}

// The pointer leads into the map: it stays valid while the table lives, and adding other events
// does not move it.
const SoundEventInfo* SoundTable::FindEvent(std::string_view path) const {
    const auto found = _events.find(path);
    return found == _events.end() ? nullptr : &found->second;
}

// The result is a view into the given path or the root constant, so the path's text must outlive
// it.
std::string_view SoundTable::ParentBus(std::string_view path) {
    if (path.size() <= ROOT_BUS.size()) return {};
    const auto slash = path.rfind('/');
    // In "bus:/Master" the last slash is at 4, inside the 5 characters of the root prefix, so the
    // parent is the root itself and not "bus:".
    if (slash == std::string_view::npos || slash < ROOT_BUS.size()) return ROOT_BUS;
    return path.substr(0, slash);
}

} // namespace quelvar::platform
