#include "outcomes/stats/GlobalStats.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>

namespace quelvar {

namespace {

using G = GlobalStats;

constexpr std::array COUNTER_KEYS{
    G::SURVIVED_DAYS,
    G::CRAFTED_ITEMS,
    G::RECYCLED_ITEMS,
    G::REPAIRED_ITEMS,
    G::EATEN_SOUP,
    G::USED_SOCK_PUPPETS,
    G::CRAFTED_SOCK_PUPPETS,
    G::EXPEDITIONS_MADE,
    G::EXPEDITIONS_SUCCESSFUL,
    G::ITEMS_COLLECTED_ON_EXPEDITIONS,
    G::ITEMS_COLLECTED_IN_SCAVENGE_MODE,
    G::CHARACTER_PERISHED_IN_SURVIVAL_MODE,
    G::TEST_MADE,
    G::TEST_PASSED,
    G::TEST_CREW_MADE,
    G::TEST_CREW_PASSED,
    G::TEST_STRENGTH_MADE,
    G::TEST_STRENGTH_PASSED,
    G::TEST_AGILITY_MADE,
    G::TEST_AGILITY_PASSED,
    G::TEST_WITS_MADE,
    G::TEST_WITS_PASSED,
    G::SCAVENGED_SOUPS,
    G::SCAVENGED_ITEMS,
    G::SUCCESSFUL_EVACUATIONS,
    G::TOTAL_TRY_EVACUATIONS,
    G::TOTAL_CHARACTERS_DEAD_ON_SCAVENGE,
    G::DAYS_IN_SPACE,
    G::DAYS_ON_PLANET1,
    G::DAYS_ON_PLANET2,
    G::DAYS_ON_PLANET3,
    G::DAYS_ON_ALL_PLANET,
    G::UPGRADED_ITEMS,
    G::UPGRADED_SYSTEMS,
    G::USED_MEDKIT,
    G::DEAD_IN_SPACE,
    G::SOULMATES_FOUNDED,
    G::PLANET1_DST_DISCOVERED,
    G::PLANET2_DST_DISCOVERED,
    G::PLANET3_DST_DISCOVERED,
};

constexpr std::array LIST_KEYS{
    G::SCAVENGED_ITEMS_IDS, G::UNIQUE_UPGRADED_ITEM_LIST, G::UNIQUE_UPGRADED_SYSTEM_LIST,
    G::PLANET1_DST_LIST,    G::PLANET2_DST_LIST,          G::PLANET3_DST_LIST,
    G::PLANET1_ENDINGS,     G::PLANET2_ENDINGS,           G::PLANET3_ENDINGS,
    G::SPACE_ENDINGS,       G::PELLRIK_ENDINGS,           G::TOVIN_ENDINGS,
    G::PIPKIN_ENDINGS,
};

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
    Clear();
    for (const auto key : COUNTER_KEYS)
        _counters.emplace_back(std::string(key), 0);
    for (const auto key : LIST_KEYS)
        _lists.emplace_back(std::string(key), std::vector<std::string>{});
}

int GlobalStats::GetData(std::string_view key) const {
    if (const auto counter = FindKey(_counters, key); counter != _counters.end()) return counter->second;
    if (const auto list = FindKey(_lists, key); list != _lists.end())
        return static_cast<int>(list->second.size());
    platform::Log::Warning("There is no key {0} in global statistics", key);
    return 0;
}

void GlobalStats::AddData(std::string_view key, int amount) {
    platform::Log::Info("{0} AddGlobalData {1} - {2}", Name(), key, amount);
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
    for (const auto& [key, value] : _counters)
        record.Data.push_back(StatsWrapper{key, value, false, {}});
    for (const auto& [key, list] : _lists)
        record.Data.push_back(StatsWrapper{key, 0, true, list});
    return platform::json::ToJson(record);
}

void GlobalStats::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<GlobalStatsWrapper>(jsonData);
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
