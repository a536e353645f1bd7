#pragma once

#include "station/workshop/CraftingView.h"

#include <vector>

namespace quelvar {

namespace platform {
class Scene;
}

class LampsUpdateNotifier;
class LengthsRanges;

struct WorkshopWindowLinks {
    CraftingView::Links View;
    // The list's entries, in order: every item and system that can ever be worked on.
    std::vector<IItem*> ListedItems;
    std::vector<ShipSystem*> ListedSystems;
    // Listed systems whose entry shows whatever the workshop's level.
    std::vector<ShipSystem*> SystemsIgnoringSystemLevel;
    LengthsRanges* Lengths = nullptr;
    LampsUpdateNotifier* Lamps = nullptr;
};

// The workshop window with its pages, counters and sliding summary paper.
CraftingView& BuildWorkshopWindow(platform::Scene& scene, WorkshopWindowLinks links);

} // namespace quelvar
