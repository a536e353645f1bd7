#pragma once

#include "ContentCheckReport.h"

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// The workshop as the survival scene sets it up: every item and system its toggles count is
// listed on its screen, and each job the flags allow (crafting, recycling, repair, upgrade) has
// a cost entry for every level the target can have and a result event; else the job is left
// out, or is paid for with nothing coming of it. Each shelf's overflow stands for no more
// units than the shelf has.
void CheckWorkshop(const platform::AssetDatabase& database, ContentCheckReport& report);

} // namespace quelvar
