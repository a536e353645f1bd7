#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/lifetime/Weak.h"

#include <cstdint>
#include <string>

namespace quelvar {

// The record a choice-display node hands to its result node. At most one
// record is chosen at a time, and the one set last is the current decision.
class PlayerDecision : public platform::Trackable {
public:
    bool WasChosen() const { return _wasChosen; }
    // Choosing this record unchooses the current one; either way this record
    // becomes the current decision.
    void SetWasChosen(bool value);

    int32_t ChoosenNumber() const { return _choosenNumber; }
    void SetChoosenNumber(int32_t value) { _choosenNumber = value; }

    // The answer as text; the empty text while the answer is unset.
    virtual std::string ToString() const { return {}; }

    // The current decision, or none.
    static PlayerDecision* CurrentlyUsedPlayerDecision() { return CURRENTLY_USED_PLAYER_DECISION.Get(); }

private:
    static inline platform::Weak<PlayerDecision> CURRENTLY_USED_PLAYER_DECISION;

    bool _wasChosen = false;
    int32_t _choosenNumber = 0;
};

// A yes/no answer: true for the yes card.
class PlayerYesNoDecision : public PlayerDecision {
public:
    bool Result() const { return _result; }
    void SetResult(bool value) { _result = value; }
    std::string ToString() const override { return _result ? "True" : "False"; }

private:
    bool _result = false;
};

} // namespace quelvar
