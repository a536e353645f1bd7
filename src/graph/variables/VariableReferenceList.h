#pragma once

#include "graph/variables/ReferenceTable.h"
#include "graph/variables/Variable.h"

namespace quelvar {

// The graph variables a save names, by asset name (not by Guid).
class VariableReferenceList : public ReferenceTable<Variable> {
public:
    void Load(platform::AssetReader& reader) override { LoadEntries(reader, "_variables"); }

protected:
    std::string KeyOf(const Variable& variable) const override { return variable.Name(); }
    std::string NullEntryWarning() const override { return "Null Variable in " + Name(); }
};

} // namespace quelvar
