#pragma once

#include "ContentCheckReport.h"

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Authored data the game accepts but that stops a run: start decks from which day 1 can
// draw nothing, no enabled "Common" pack (the first transition is never asked for), no
// poster for the loading screen, and a personal goal without its name or description.
// A deck without entries is only a warning.
void CheckRunData(const platform::AssetDatabase& database, ContentCheckReport& report);

} // namespace quelvar
