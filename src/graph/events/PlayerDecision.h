#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/lifetime/Weak.h"
#include "survival/items/GameResource.h"

#include <cstdint>

namespace quelvar {

class Character;
class CharacterAttribute;
class IItem;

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

private:
    bool _result = false;
};

// One of the four attributes offered, of one crew member or of the whole crew.
class PlayerAttributeDecision : public PlayerDecision {
public:
    CharacterAttribute* Result() const { return _result; }
    void SetResult(CharacterAttribute* value) { _result = value; }
    quelvar::Character* Character() const { return _character; }
    void SetCharacter(quelvar::Character* value) { _character = value; }
    // The crew's combined value is tested instead of one member's.
    bool IsTeam() const { return _isTeam; }
    void SetIsTeam(bool value) { _isTeam = value; }

private:
    CharacterAttribute* _result = nullptr;
    quelvar::Character* _character = nullptr;
    bool _isTeam = false;
};

class PlayerCharacterDecision : public PlayerDecision {
public:
    quelvar::Character* Result = nullptr;
};

// The chosen item; none for the no-choice card.
class PlayerItemDecision : public PlayerDecision {
public:
    IItem* Result = nullptr;
};

// The chosen amount; empty for the no-choice card.
class PlayerResourceDecision : public PlayerDecision {
public:
    GameResource Result;
    // The chosen amount is spent.
    bool UseResource = false;
};

} // namespace quelvar
