/*
 * Reads the authored description of a crew member from an asset and answers lookups on it. Load
 * runs first and fills the fields by their asset names, handing the icons to a nested reader.
 * After that, the lookups walk the loaded lists and return the first match. The needs, attributes
 * and starting statuses read here are what RuntimeCharacterData copies when a member is reset.
 */
#include "survival/crew/StaticCharacterData.h"

#include "core/sound/SoundSlot.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/AuthoredRecords.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/decks/Deck.h"
#include "survival/decks/DeckList.h"

#include <algorithm>

namespace quelvar {

namespace {

// Profiles are compared with Equals, not by address.
bool HasProfile(const std::vector<PersonalityProfile*>& profiles, const PersonalityProfile& profile) {
    return std::ranges::any_of(profiles, [&profile](const auto* entry) { return profile.Equals(entry); });
}

} // namespace

// Expects a reader already placed inside the icons record, which StaticCharacterData::Load obtains
// through Nested.
void CharacterIcons::Load(platform::AssetReader& reader) {
    _journalIcon = AuthoredSprite::Read(reader, "_journalIcon");
    _cursorIcon = AuthoredSprite::Read(reader, "_cursorIcon");
    _buttonIcon = AuthoredSprite::Read(reader, "_buttonIcon");
    _deadIcon = AuthoredSprite::Read(reader, "_deadIcon");
    _disabledIcon = AuthoredSprite::Read(reader, "_disabledIcon");
    _portraitIcon = AuthoredSprite::Read(reader, "_portraitIcon");
}

void StaticCharacterData::Load(platform::AssetReader& reader) {
    _name.Term = reader.Optional<std::string>("_name");
    _surname.Term = reader.Optional<std::string>("_surname");
    _description.Term = reader.Optional<std::string>("_description");
    _bodyTemplate = reader.Optional<std::string>("_bodyTemplate");
    reader.ReferenceList("_positiveResponse", _positiveResponse);
    reader.ReferenceList("_negativeResponse", _negativeResponse);
    // A character whose asset does not state this field counts as female.
    _female = reader.Optional<bool>("_female", true);
    const auto interest = reader.Optional<int32_t>("_romanticInterest", 0);
    // The number is checked before the cast so that the field cannot hold a value outside the
    // enum. A 4, for example, is reported as an error and leaves the field as it was.
    if (interest < 0 || interest > static_cast<int32_t>(ERomanticInterests::BOTH)) {
        reader.Error("_romanticInterest", "must be 0 (NONE), 1 (MALE), 2 (FEMALE) or 3 (BOTH)");
    } else {
        _romanticInterest = static_cast<ERomanticInterests>(interest);
    }
    reader.ReferenceList("_romanceDecks", _romanceDecks);
    reader.ReferenceList("_frienshipDecks", _frienshipDecks);
    reader.ReferenceList("_adversityDecks", _adversityDecks);
    reader.Reference("_characterDecks", _characterDecks);
    LoadRecords(reader, "_statusBehaviours", _statusBehaviours);
    reader.ReferenceList("_startingStatuses", _startingStatuses);
    LoadRecords(reader, "_attributes", _attributes);
    LoadRecords(reader, "_needs", _needs);
    _icons.Load(*reader.Nested("_icons"));
    _iconTerm.Term = reader.Optional<std::string>("_iconTerm");
    reader.Reference("_soundSlot", _soundSlot);
    // The goal and epilogue readers are optional hooks that must be set before Load runs. Without
    // them those fields are not read and keep what they held.
    if (_goalReader) _goalReader(reader, "_personalGoal", _personalGoal);
    if (_epilogueReader) {
        _epilogueReader(reader, "_personalEpilogue", _personalEpilogue);
        _epilogueReader(reader, "_captainEpilogue", _captainEpilogue);
    }
}

// Returns a pointer into the loaded list, valid only while that list is unchanged, or null when no
// attribute has the Id. Entries without an attribute are skipped.
const CharacterAttributeValue* StaticCharacterData::GetAttributeById(std::string_view id) const {
    for (const auto& attribute : _attributes) {
        if (attribute.Attribute() && attribute.Attribute()->Is(id)) return &attribute;
    }
    return nullptr;
}

// Having no behaviour is reported as a warning and answered with null, so callers must check the
// result. If several entries name the same status, the first one wins.
const CharacterStatusBehaviour* StaticCharacterData::GetBehaviourForStatus(std::string_view statusId) const {
    for (const auto& behaviour : _statusBehaviours) {
        if (behaviour.Status() && behaviour.Status()->Is(statusId)) return &behaviour;
    }
    platform::Log::Warning("No behaviour found for status with id {0}!", statusId);
    return nullptr;
}

// Goes by the Id alone, so two status objects with the same Id get the same behaviour.
const CharacterStatusBehaviour*
StaticCharacterData::GetBehaviourForStatus(const CharacterStatus& status) const {
    return GetBehaviourForStatus(status.Id());
}

AttitudeTowardsPersonalityProfile
StaticCharacterData::GetAttitudeTowardsPersonalityProfile(const PersonalityProfile& profile) const {
    // Liking is tested first, so a profile on both lists counts as POSITIVE; one on neither list
    // is NEUTRAL.
    if (HasProfile(_positiveResponse, profile)) return AttitudeTowardsPersonalityProfile::POSITIVE;
    if (HasProfile(_negativeResponse, profile)) return AttitudeTowardsPersonalityProfile::NEGATIVE;
    return AttitudeTowardsPersonalityProfile::NEUTRAL;
}

} // namespace quelvar
