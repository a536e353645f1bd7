#pragma once

#include "survival/items/GameResource.h"

#include <vector>

namespace quelvar {

// The price and duration of one workshop job or ship-system upgrade.
struct CraftingOperation {
    int MinDays = 1;
    int MaxDays = 1;
    std::vector<GameResource> Resources;
    int RequiredSystemLevel = 1;
    bool AvailableOnlyOnRequiredSystemLevel = false;

    // Reads the authored fields in place; the resource references are bound later.
    void Load(platform::AssetReader& reader);
};

} // namespace quelvar
