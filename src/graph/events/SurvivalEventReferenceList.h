#pragma once

#include "graph/events/SurvivalEvent.h"
#include "graph/variables/ReferenceTable.h"

namespace quelvar {

// The survival events a save names, by Guid.
class SurvivalEventReferenceList : public ReferenceTable<SurvivalEvent> {
public:
    // A status identifier older saves wrote, and the entry it stands for.
    static constexpr const char* RESOURCEFUL_ALIAS = "status_resourceful";
    static constexpr const char* RESOURCEFUL_KEY = "CharacterStatus_Resourceful";

    void Load(platform::AssetReader& reader) override { LoadEntries(reader, "_events"); }

protected:
    std::string KeyOf(const SurvivalEvent& survivalEvent) const override { return survivalEvent.Guid(); }
    std::string NullEntryWarning() const override { return "Null event in SurvivalEventReferenceList"; }
    SurvivalEvent* FindAlias(const std::string& id) const override {
        return id == RESOURCEFUL_ALIAS ? Find(RESOURCEFUL_KEY) : nullptr;
    }
};

} // namespace quelvar
