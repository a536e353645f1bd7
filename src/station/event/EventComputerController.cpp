/*
 * Opens the event window from its computer and works out the lamp colour, both from the same
 * survival data.
 */
#include "station/event/EventComputerController.h"

#include "station/cursor/CursorTapHereIndicator.h"
#include "survival/daycycle/SurvivalData.h"

namespace quelvar {

void EventComputerController::ShowWindowView() {
    // The hint closes even when the gate keeps the window shut.
    CloseIndicator(CursorTapHereIndicator::EVENT_INDICATOR_INDEX);
    const auto* data = Data();
    if (data && data->StarlogOpenedOnFirstDay()) DisplayView::ShowWindowView();
}

ELampState EventComputerController::ComputeLampState() const {
    const auto* data = Data();
    // Tested first, so an ending run shows red even when the day's event is resolved; missing data
    // also gives red.
    if (!data || IsRunEnding()) return ELampState::RED;
    if (data->DailyEventResolved) return ELampState::GREEN;
    if (!data->StarlogOpenedOnFirstDay()) return ELampState::RED;
    return ELampState::YELLOW_BLINKING;
}

} // namespace quelvar
