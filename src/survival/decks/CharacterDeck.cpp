/*
 * Switches a crew member's deck on and off from the member's statuses, its role and a hold flag.
 * RefreshDeckState combines these and goes through SetActive, so registration and sorting stay in
 * the base class. The save record replaces the base one and carries both the deck state and the
 * hold flag.
 */
#include "survival/decks/CharacterDeck.h"

#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/decks/DeckRecords.h"

#include <algorithm>

namespace quelvar {

void CharacterDeck::Load(platform::AssetReader& reader) {
    Deck::Load(reader);
    reader.Reference("_character", _character);
    _useForCaptain = reader.Optional<bool>("_useForCaptain", true);
    _useForCrewmate = reader.Optional<bool>("_useForCrewmate", true);
    reader.ReferenceList("_activateStatuses", _activateStatuses);
    reader.ReferenceList("_deactivateStatuses", _deactivateStatuses);
    // The authored value is kept apart from the live one, so that ResetData can restore it after a
    // run has changed the hold.
    _authoredIsOnHold = reader.Optional<bool>("_isOnHold");
    _isOnHold = _authoredIsOnHold;
}

bool CharacterDeck::HasAllNeededStatuses() const {
    if (!_character) return false;
    const auto& member = _character->RuntimeData();
    // An empty list or an empty slot demands nothing and passes, whereas a missing character fails
    // above and keeps the deck off.
    return std::ranges::all_of(_activateStatuses, [&member](const CharacterStatus* status) {
        return !status || member.HasStatus(status->Id());
    });
}

bool CharacterDeck::HasAnyPreventingStatus() const {
    if (!_character) return false;
    const auto& member = _character->RuntimeData();
    return std::ranges::any_of(_deactivateStatuses, [&member](const CharacterStatus* status) {
        return status && member.HasStatus(status->Id());
    });
}

bool CharacterDeck::MayUseInRole() const {
    // The condition covers both tests, so a deck without a character takes the crewmate setting.
    return _character && _character->RuntimeData().IsCaptain() ? _useForCaptain : _useForCrewmate;
}

void CharacterDeck::RefreshDeckState() {
    // SetDeckOnHold only stores the flag; the deck reacts to it at the next refresh.
    const bool shouldBeOff = !HasAllNeededStatuses() || HasAnyPreventingStatus() || _isOnHold;
    if (shouldBeOff) {
        if (CurrentState() == DeckState::ACTIVATED) SetActive(false);
    } else if (CurrentState() == DeckState::DEACTIVATED && MayUseInRole()) {
        SetActive(true);
    }
}

std::string CharacterDeck::Serialize() const {
    return platform::json::ToJson(
        CharacterDeckCurrentStateWrapper{static_cast<int32_t>(CurrentState()), _isOnHold});
}

void CharacterDeck::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<CharacterDeckCurrentStateWrapper>(jsonData);
    // Set directly and not through SetActive, so loading neither registers the deck nor sorts its
    // entries.
    SetCurrentState(static_cast<DeckState>(record.CurrentState));
    _isOnHold = record.IsOnHold;
}

void CharacterDeck::ResetData() {
    // The base leaves the deck DEACTIVATED, a state from which RefreshDeckState can switch it on.
    Deck::ResetData();
    _isOnHold = _authoredIsOnHold;
}

} // namespace quelvar
