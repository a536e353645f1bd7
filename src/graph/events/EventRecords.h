#pragma once

#include "platform/json/JsonRecord.h"

#include <cstdint>

namespace quelvar {

// The save records of the event kinds; keys are the field names, misspelled
// ones included, and enumerations are stored as their numbers.

struct StandardEventStatusCurrentWrapper {
    int32_t CurrentPhase = 0;

    QUELVAR_JSON_RECORD(StandardEventStatusCurrentWrapper, CurrentPhase)
};

struct SurvivalCurrentStateWrapper {
    bool WasEventExecute = false;
    int32_t CurrentState = 0;
    int32_t CurrentPhase = 0;
    bool WasEventSuccessful = false;

    QUELVAR_JSON_RECORD(SurvivalCurrentStateWrapper, WasEventExecute, CurrentState, CurrentPhase,
                        WasEventSuccessful)
};

struct ExpeditionCurrentStateWrapper {
    int32_t CurrentState = 0;
    int32_t ExpeditionLength = 0;
    int32_t CurrentPhase = 0;
    bool WasEventExecuted = false;
    bool WasEventSuccessful = false;

    QUELVAR_JSON_RECORD(ExpeditionCurrentStateWrapper, CurrentState, ExpeditionLength, CurrentPhase,
                        WasEventExecuted, WasEventSuccessful)
};

} // namespace quelvar
