/*
 * Counts down whole seconds in a routine, moving the hand and sending a tick event for each.
 * StartCount sets the starting picture and replaces a count still in progress, so one count at a
 * time owns _secondsLeft.
 */
#include "scavenge/run/ScavengeClock.h"

#include "platform/loop/Awaitables.h"
#include "platform/ui/Image.h"

namespace quelvar {

platform::RoutineHandle ScavengeClock::StartCount(int startPosition, int seconds, bool withRedIndicator) {
    _secondsLeft = seconds;
    if (RedIndicator) RedIndicator->SetFillAmount(0);
    if (Hand) Hand->SetRotation(static_cast<float>(startPosition) * DEGREES_PER_TICK);
    Object().SetActive(true);
    StopAllRoutines();
    return StartRoutine(Count(startPosition, withRedIndicator));
}

platform::Routine ScavengeClock::Count(int startPosition, bool withRedIndicator) {
    bool tickA = true;
    while (_secondsLeft > 0) {
        // Lowered before the tick is sent, so a listener reads the seconds left after it: 59 at
        // the first tick of 60.
        --_secondsLeft;
        if (Hand) Hand->SetRotation(Hand->Rotation() + DEGREES_PER_TICK);
        if (withRedIndicator && RedIndicator)
            RedIndicator->SetFillAmount(RedIndicator->FillAmount() + FILL_PER_TICK);
        SendEvent(ClockEvents::Tick);
        // A negative start marks the exploration, whose ticks also alternate between two events, A
        // first.
        if (startPosition < 0) {
            SendEvent(tickA ? ClockEvents::TickAExploration : ClockEvents::TickBExploration);
            tickA = !tickA;
        }
        co_await platform::WaitForSeconds(1);
    }
}

void ScavengeClock::Hide() {
    Object().SetActive(false);
}

} // namespace quelvar
