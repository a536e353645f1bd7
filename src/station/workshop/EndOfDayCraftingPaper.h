#pragma once

#include "station/workshop/CraftingSummary.h"

namespace quelvar {

class WindowView;

// The workshop's paper on the end-of-day desk: shown with the planned or
// ongoing job, or with the reactivation supplies, each time the desk opens.
void AddCraftingPaperToEndOfDayWindow(WindowView& window, platform::Widget& layerRoot,
                                      CraftingSummaryController::Links links);

} // namespace quelvar
