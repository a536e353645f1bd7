#pragma once

#include "platform/loop/Engine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace quelvar::testing {

// Steps the engine a frame at a time until the condition holds, giving other
// threads real time between frames; false when the deadline passes first.
inline bool PumpFramesUntil(platform::Engine& engine, const std::function<bool()>& condition,
                            double frameSeconds = platform::Time::FIXED_STEP_SECONDS,
                            std::chrono::seconds deadline = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine.Step(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace quelvar::testing
