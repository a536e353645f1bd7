#pragma once

#include "station/windows/ConsoleDisplayView.h"

namespace quelvar {

// The event computer, which opens the event window. On day 1 the journal has to be read first.
class EventComputerController : public ConsoleDisplayView {
public:
    using ConsoleDisplayView::ConsoleDisplayView;

    void ShowWindowView() override;

protected:
    // RED while the run ends, GREEN once answered, RED on day 1 before the journal was read,
    // else YELLOW_BLINKING.
    ELampState ComputeLampState() const override;
};

} // namespace quelvar
