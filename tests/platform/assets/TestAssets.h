#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"

#include <string>
#include <vector>

// Small asset types that stand for the game's: items, characters that refer to
// items, a crew that lists characters. Their hooks write to one journal.
namespace quelvar::platform::testing {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

struct JournaledAsset : DataAsset {
    void OnEnable() override { Journal().push_back("enable " + Guid()); }
    void OnDisable() override { Journal().push_back("disable " + Guid()); }
};

struct Item : JournaledAsset {
    int Weight = 0;
    std::string Label;
    void Load(AssetReader& reader) override {
        Weight = reader.Required<int>("weight");
        Label = reader.Optional<std::string>("label", "plain");
    }
};

struct Character : JournaledAsset {
    Item* Favourite = nullptr;
    std::vector<Item*> Pack;
    void Load(AssetReader& reader) override {
        reader.Reference("favourite", Favourite, true);
        reader.ReferenceList("pack", Pack);
    }
    // Shows whether references were bound before the hook ran.
    void OnEnable() override {
        Journal().push_back("enable " + Guid() + " favourite=" + (Favourite ? Favourite->Guid() : "none"));
    }
};

struct Crew : JournaledAsset {
    std::vector<Character*> Members;
    void Load(AssetReader& reader) override { reader.ReferenceList("members", Members, true); }
};

inline void RegisterTestTypes(AssetDatabase& database) {
    database.RegisterType<Item>("Item");
    database.RegisterType<Character>("Character");
    database.RegisterType<Crew>("Crew");
}

} // namespace quelvar::platform::testing
