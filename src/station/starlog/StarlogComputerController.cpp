/*
 * Opens the journal window on a tap and derives the console's lamp from the opened flag in the
 * survival data.
 */
#include "station/starlog/StarlogComputerController.h"

#include "station/cursor/CursorTapHereIndicator.h"
#include "station/windows/PropTap.h"
#include "station/windows/WindowView.h"
#include "survival/daycycle/SurvivalData.h"

namespace quelvar {

void StarlogComputerController::ShowWindowView() {
    // The hint closes even when no window opens below.
    CloseIndicator(CursorTapHereIndicator::STARLOG_INDICATOR_INDEX);
    auto* window = Window();
    if (window && IsFirstTouchOffInterface()) window->Show();
}

ELampState StarlogComputerController::ComputeLampState() const {
    const auto* data = Data();
    // Missing data counts as an unread journal.
    return data && data->StarlogOpened() ? ELampState::GREEN : ELampState::YELLOW_BLINKING;
}

} // namespace quelvar
