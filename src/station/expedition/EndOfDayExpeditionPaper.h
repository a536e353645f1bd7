#pragma once

#include "platform/lifetime/Weak.h"

namespace quelvar {

namespace platform {
class Widget;
}

class ExpeditionData;
class LengthsRanges;
class WindowView;

// The expedition's paper on the end-of-day desk: each time the desk opens it
// is shown, filled in full, exactly while an expedition is planned or away.
platform::Weak<platform::Widget> AddExpeditionPaperToEndOfDayWindow(WindowView& window,
                                                                    platform::Widget& layerRoot,
                                                                    ExpeditionData* bay,
                                                                    const LengthsRanges* lengths);

} // namespace quelvar
