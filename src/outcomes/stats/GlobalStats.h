#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"
#include "survival/stats/LifetimeStatKeys.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvar {

class SaveEvent;

// One counter or list of the lifetime save record.
struct StatsWrapper {
    std::string Key;
    int Value = 0;
    bool IsList = false;
    std::vector<std::string> List;

    QUELVAR_JSON_RECORD(StatsWrapper, Key, Value, IsList, List)
};

struct GlobalStatsWrapper {
    std::vector<StatsWrapper> Data;

    QUELVAR_JSON_RECORD(GlobalStatsWrapper, Data)
};

// Counters and lists that outlive single runs, saved in the global-data file.
// Changes come through the run journal's gate, so tutorial and mission runs
// leave them alone.
class GlobalStats : public TZAsset, public ISaveable, public LifetimeStatKeys {
public:
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_STATS); }

    // A list key gives its length; an unknown key is warned about and gives 0.
    int GetData(std::string_view key) const;
    // An unknown key changes nothing.
    void AddData(std::string_view key, int amount);
    // Keeps no duplicates; throws EngineException for a key that is no list.
    void AddDataToList(std::string_view key, const std::string& value);
    void InitDictionary();

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { InitDictionary(); }

private:
    void Clear();

    SaveEvent* _saveEvent = nullptr;
    // Kept in insertion order, which the save record follows.
    std::vector<std::pair<std::string, int>> _counters;
    std::vector<std::pair<std::string, std::vector<std::string>>> _lists;
};

} // namespace quelvar
