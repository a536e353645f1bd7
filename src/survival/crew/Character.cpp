/*
 * Ties one crew member's authored description and run state to the save, the localisation and the
 * graph's expedition questions. Enabling joins the save event, or resets the member at once when
 * there is none; answering text parameters takes a separate call to RegisterInLocalization. Only
 * the run state is saved, and loading turns saved status ids back into objects through the same
 * save event.
 */
#include "survival/crew/Character.h"

#include "core/save/SaveEvent.h"
#include "graph/events/CrewExpeditionState.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Translated.h"
#include "platform/log/Log.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CharacterWrapper.h"
#include "survival/crew/ParameterOptions.h"
#include "survival/decks/CharacterDeck.h"
#include "survival/decks/DeckList.h"

namespace quelvar {

using platform::Localization;
using platform::Translated;

namespace {

Localization::ParameterSource AsParameterSource(const Character& character) {
    return Localization::ParameterSource::Bind<&Character::GetParameterValue>(character);
}

// Set as this file is linked in: any program that has crew members answers the graph's questions.
[[maybe_unused]] const bool EXPEDITION_STATE_SET = [] {
    CrewExpeditionState::Set(
        [](const Character& character) { return character.RuntimeData().IsOnExpedition(); },
        [](const Character& character) {
            return character.RuntimeData().HasStatusPreventingReturnFromExpedition();
        });
    return true;
}();

} // namespace

void Character::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    _staticData.Load(*reader.Nested("_staticData"));
}

void Character::OnEnable() {
    Register();
}

// The localisation source is removed even if it was never added. OnEnable does not add it, so a
// member enabled again answers no text parameters until RegisterInLocalization is called.
void Character::OnDisable() {
    UnregisterFromLocalization();
    Unregister();
}

void Character::UpdateCharacterDecks() {
    if (!_staticData.CharacterDecks()) return;
    for (CharacterDeck* deck : _staticData.CharacterDecks()->Decks())
        if (deck) deck->RefreshDeckState();
}

std::string Character::FullName() const {
    return Translated(_staticData.Name().Term) + " " + Translated(_staticData.Surname().Term);
}

// When the parameter gives a single option, a female member gets it and a male one gets no value,
// because index 1 is past the end.
std::optional<std::string> Character::GetOptionBySex(std::string_view parameter) const {
    const auto options = ParameterOptions(parameter);
    const size_t index = _staticData.Female() ? 0 : 1;
    if (index >= options.size()) return std::nullopt;
    return std::string(options[index]);
}

// The names must match in full, while the sex parameter is matched by its beginning, because its
// options are taken from the same text.
std::optional<std::string> Character::GetParameterValue(std::string_view parameter) const {
    if (!parameter.starts_with(CHARACTER_PREFIX)) return std::nullopt;
    if (parameter == CHARACTER_NAME) return Translated(_staticData.Name().Term);
    if (parameter == CHARACTER_SURNAME) return Translated(_staticData.Surname().Term);
    if (parameter == CHARACTER_FULL_NAME) return FullName();
    if (parameter.starts_with(CHARACTER_SEX)) return GetOptionBySex(parameter);
    return std::nullopt;
}

void Character::RegisterInLocalization() {
    // The source is added first, so that the pass over all texts can already ask this member.
    Localization::Instance().AddParameterSource(AsParameterSource(*this));
    Localization::Instance().LocalizeAll();
}

void Character::UnregisterFromLocalization() {
    Localization::Instance().RemoveParameterSource(AsParameterSource(*this));
}

std::string Character::Serialize() const {
    return platform::json::ToJson(_runtimeData.Save());
}

void Character::Deserialize(const std::string& jsonData) {
    // The record is parsed before the run state is touched.
    const auto record = platform::json::FromJson<CharacterWrapper>(jsonData);
    _runtimeData.Load(record, [this](const std::string& id) { return ResolveSavedStatus(id); });
}

CharacterStatus* Character::ResolveSavedStatus(const std::string& id) const {
    if (!_saveEvent)
        throw platform::EngineException("Character " + ID() + " has no save event to resolve " + id);
    // A status gone from the content is skipped; the rest of the record still reads.
    auto* status = dynamic_cast<CharacterStatus*>(_saveEvent->FindReferenceObjectByID(id));
    // Null covers both an id that finds nothing and one that finds an object of another type,
    // since the cast gives null for either.
    if (!status) platform::Log::Warning("Saved status id {0} of character {1} names no status", id, ID());
    return status;
}

void Character::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        // Reported as bad content already; the member still starts a run in its starting state.
        ResetData();
    }
}

void Character::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
