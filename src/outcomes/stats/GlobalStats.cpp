/*
 * Keeps lifetime counters and string lists in two tables searched by key, and turns them into one
 * JSON record and back. InitDictionary lays down the known keys with zero values, and enabling,
 * resetting and loading all start from it. AddData and AddDataToList then change only keys that
 * are already present, so a key has to come from KEYS or from a loaded record before it can count
 * anything.
 */
#include "outcomes/stats/GlobalStats.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

namespace {

template <typename Table> auto FindKey(Table& table, std::string_view key) {
    return std::ranges::find_if(table, [key](const auto& entry) { return entry.first == key; });
}

// Sets the value under key, adding the key at the end when the table lacks it.
template <typename Table, typename Value> void Put(Table& table, const std::string& key, Value value) {
    const auto found = FindKey(table, key);
    if (found == table.end())
        table.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
}

} // namespace

void GlobalStats::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, false);
}

void GlobalStats::OnEnable() {
    // The keys are laid down before the listener is registered, so the save event never meets
    // empty tables. Without a save event the figures still work but are not registered for saving.
    InitDictionary();
    if (_saveEvent)
        Register();
    else
        platform::Log::Info("Globaly Stats {0} has not set SaveEvent", Name());
}

void GlobalStats::OnDisable() {
    Clear();
    Unregister();
}

void GlobalStats::Clear() {
    _counters.clear();
    _lists.clear();
}

void GlobalStats::InitDictionary() {
    // Clearing first lets this serve as a reset too; otherwise a second call would append each key
    // again.
    Clear();
    for (const auto& key : KEYS) {
        if (key.IsList)
            _lists.emplace_back(std::string(key.Name), std::vector<std::string>{});
        else
            _counters.emplace_back(std::string(key.Name), 0);
    }
}

int GlobalStats::GetData(std::string_view key) const {
    // Counters are searched before lists, so a key present in both tables gives the counter's
    // value.
    if (const auto counter = FindKey(_counters, key); counter != _counters.end()) return counter->second;
    if (const auto list = FindKey(_lists, key); list != _lists.end())
        return static_cast<int>(list->second.size());
    platform::Log::Warning("There is no key {0} in global statistics", key);
    return 0;
}

void GlobalStats::AddData(std::string_view key, int amount) {
    platform::Log::Info("{0} AddGlobalData {1} - {2}", Name(), key, amount);
    // The amount is added to what is there, and a list's key finds no counter and so changes
    // nothing.
    if (const auto counter = FindKey(_counters, key); counter != _counters.end()) counter->second += amount;
}

void GlobalStats::AddDataToList(std::string_view key, const std::string& value) {
    const auto list = FindKey(_lists, key);
    if (list == _lists.end())
        throw platform::EngineException(
            platform::Log::Format("The given key '{0}' was not present in the dictionary.", key));
    if (std::ranges::find(list->second, value) == list->second.end()) list->second.push_back(value);
}

std::string GlobalStats::Serialize() const {
    GlobalStatsWrapper record;
    // Counters are written before lists, with IsList telling them apart on loading. The field that
    // does not apply stays at 0 or empty.
    for (const auto& [key, value] : _counters)
        record.Data.push_back(StatsWrapper{key, value, false, {}});
    for (const auto& [key, list] : _lists)
        record.Data.push_back(StatsWrapper{key, 0, true, list});
    return platform::json::ToJson(record);
}

void GlobalStats::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<GlobalStatsWrapper>(jsonData);
    // Known keys missing from the record thus start at zero instead of keeping values from before
    // the load. Saved keys outside KEYS are added by Put, and so are written again at the next
    // save.
    InitDictionary();
    for (const auto& element : record.Data) {
        if (element.IsList)
            Put(_lists, element.Key, element.List);
        else
            Put(_counters, element.Key, element.Value);
    }
}

void GlobalStats::Register() {
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void GlobalStats::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
