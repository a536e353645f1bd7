/*
 * Describes one wait of a routine as a kind plus the values that kind uses: seconds for the timed
 * kinds, a condition for Until, an awaited state for Routine.
 */
#pragma once

#include "platform/loop/RoutineHandle.h"

#include <functional>
#include <memory>
#include <utility>

namespace quelvar::platform {

enum class RoutineWaitKind { NextFrame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds, Until, Routine };

// What a suspended routine waits for; the awaitables fill it in.
struct RoutineWait {
    RoutineWait(RoutineWaitKind kind = RoutineWaitKind::NextFrame, double seconds = 0,
                std::function<bool()> condition = {}, std::shared_ptr<const RoutineState> awaited = {})
        : Kind(kind), Seconds(seconds), Condition(std::move(condition)), Awaited(std::move(awaited)) {}

    RoutineWaitKind Kind;
    double Seconds;
    std::function<bool()> Condition;
    // Shared, so the status stays readable after the awaited routine's entry is gone.
    std::shared_ptr<const RoutineState> Awaited;
};

} // namespace quelvar::platform
