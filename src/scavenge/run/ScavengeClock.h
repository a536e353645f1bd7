#pragma once

#include "core/hubs/EventHubArgument.h"
#include "core/hubs/EventSource.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/RoutineHandle.h"

namespace quelvar::platform {
class Image;
}

namespace quelvar {

// The run's on-screen clock: counts whole seconds, turning its hand -6
// degrees and, in the hunt, growing the red fill by 1/60 per tick.
class ScavengeClock : public EventSource<ScavengeClock, EventHubArgument<ClockEvents>, ClockEvents> {
public:
    static constexpr float DEGREES_PER_TICK = -6.0f;
    static constexpr float FILL_PER_TICK = 1.0f / 60.0f;

    platform::Image* Hand = nullptr;
    platform::Image* RedIndicator = nullptr;

    // The first tick comes at once; the count ends `seconds` seconds later.
    platform::RoutineHandle StartCount(int startPosition, int seconds, bool withRedIndicator);
    void Hide();
    int CurrentTime() const { return _secondsLeft; }

private:
    platform::Routine Count(int startPosition, bool withRedIndicator);

    int _secondsLeft = 0;
};

} // namespace quelvar
