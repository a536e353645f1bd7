#pragma once

#include "platform/json/JsonRecord.h"

#include <cstdint>

namespace quelvar {

// The save records of the deck kinds; the state is stored as its number.
struct DeckCurrentStateWrapper {
    int32_t CurrentState = 0;

    QUELVAR_JSON_RECORD(DeckCurrentStateWrapper, CurrentState)
};

struct CharacterDeckCurrentStateWrapper {
    int32_t CurrentState = 0;
    bool IsOnHold = false;

    QUELVAR_JSON_RECORD(CharacterDeckCurrentStateWrapper, CurrentState, IsOnHold)
};

} // namespace quelvar
