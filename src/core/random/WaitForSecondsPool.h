#pragma once

#include "platform/loop/Awaitables.h"

#include <memory>

namespace quelvar {

// A timed wait that can be awaited again and again: each co_await waits its
// duration of game time.
class PooledWaitForSeconds {
public:
    explicit PooledWaitForSeconds(float seconds) : _seconds(seconds) {}

    float Seconds() const { return _seconds; }
    platform::WaitForSeconds operator co_await() const { return platform::WaitForSeconds(_seconds); }

private:
    float _seconds;
};

// Process-wide pools of timed waits by duration, rounded to hundredths (an
// exact half to the even neighbour). Main thread only; never emptied.
class WaitForSecondsPool {
public:
    // One from the pool of the rounded duration, or a new one of that duration.
    static std::unique_ptr<PooledWaitForSeconds> New(float duration);
    // Back into the pool of the rounded duration; callers give the duration
    // they asked New for.
    static void Store(std::unique_ptr<PooledWaitForSeconds> wait, float duration);

    static float RoundedDuration(float duration);
};

} // namespace quelvar
