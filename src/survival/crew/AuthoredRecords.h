#pragma once

#include "platform/assets/AssetReader.h"

#include <string_view>
#include <vector>

namespace quelvar {

// Reads a list of authored records, each through its Load(AssetReader&). The
// list is sized first and never moves afterwards, so the references the
// records ask for stay bound to their targets.
template <typename Record>
void LoadRecords(platform::AssetReader& reader, std::string_view field, std::vector<Record>& records) {
    auto entries = reader.NestedList(field);
    records.assign(entries.size(), Record{});
    for (size_t i = 0; i < entries.size(); ++i)
        records[i].Load(*entries[i]);
}

} // namespace quelvar
