#include "station/starlog/StarlogVisualController.h"

#include "station/starlog/StarlogComputerController.h"
#include "station/visuals/Visual.h"
#include "station/windows/PropTap.h"

namespace quelvar {

void StarlogVisualController::CustomAwake() {
    VisualsController::CustomAwake();
    // Each variant carries its own sprite; a hidden one takes no taps.
    for (auto* visual : GetVisualsList())
        ListenToPropTaps<&StarlogVisualController::OnVisualTapped>(*this, visual->Object());
}

void StarlogVisualController::OnVisualTapped() {
    if (auto* console = _starlogComputerController.Get()) console->ShowWindowView();
}

} // namespace quelvar
