#pragma once

#include "station/windows/ConsoleDisplayView.h"

namespace quelvar {

// The journal console: opens the journal; its lamp is green once the journal was read today.
class StarlogComputerController : public ConsoleDisplayView {
public:
    using ConsoleDisplayView::ConsoleDisplayView;

    // Opens also while the run ends: the journal is where the ending is read.
    void ShowWindowView() override;

protected:
    ELampState ComputeLampState() const override;
};

} // namespace quelvar
