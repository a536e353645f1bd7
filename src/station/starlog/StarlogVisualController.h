#pragma once

#include "platform/lifetime/Weak.h"
#include "station/visuals/VisualsController.h"

namespace quelvar {

class StarlogComputerController;

// A station prop with variants that opens the journal, as its console does, when one of its
// shown variants is tapped.
class StarlogVisualController : public VisualsController {
public:
    StarlogVisualController(VisualsData* visualsData, bool isAffectedByVisualsReset,
                            platform::Weak<StarlogComputerController> starlogComputerController)
        : VisualsController(visualsData, isAffectedByVisualsReset),
          _starlogComputerController(std::move(starlogComputerController)) {}

    void OnVisualTapped();

protected:
    void CustomAwake() override;

private:
    platform::Weak<StarlogComputerController> _starlogComputerController;
};

} // namespace quelvar
