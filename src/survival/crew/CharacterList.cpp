/*
 * Keeps the ordered crew of the run and answers questions about it for game code and for texts.
 * Changes to the membership go out to registered listeners, while queries read the members'
 * current run state each time, so nothing derived from it is cached. The save holds only member
 * ids and the starting count; loading looks the ids up in the set of playable characters. Enabling
 * empties the list before joining the save event, and the end-of-day list, when there is one, then
 * drives the refresh of the members' decks.
 */
#include "survival/crew/CharacterList.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Translated.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterSet.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/ParameterOptions.h"
#include "survival/crew/ReportDayParameters.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <algorithm>

namespace quelvar {

using platform::Localization;
using platform::Log;
using platform::Translated;

namespace {

Localization::ParameterSource AsParameterSource(const CharacterList& list) {
    return Localization::ParameterSource::Bind<&CharacterList::GetParameterValue>(list);
}

// The first option for a yes.
std::optional<std::string> YesNoOption(std::string_view parameter, bool yes) {
    // With a single option, a yes gives that option and a no gives no value.
    const auto options = ParameterOptions(parameter);
    const size_t index = yes ? 0 : 1;
    if (index >= options.size()) return std::nullopt;
    return std::string(options[index]);
}

// Registering and unregistering both build their callback here, so that the two name the same
// method on the same list.
EndOfDayListenerList::OnEndOfDay RefreshDecksCallback(CharacterList& list) {
    return EndOfDayListenerList::OnEndOfDay::Bind<&CharacterList::RefreshCharacterDecks>(list);
}

} // namespace

void CharacterList::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    reader.Reference("_allCharacters", _allCharacters, true);
    reader.Reference("_endOfDayListenerList", _endOfDayListenerList);
}

void CharacterList::OnEnable() {
    // Emptied before Register, because Deserialize appends to the list and does not clear it.
    _characters.clear();
    Register();
    // Listeners from before this point are dropped, so they have to register again after the list
    // is enabled.
    _onCharacterListChanged.clear();
    if (_endOfDayListenerList)
        _endOfDayListenerList->RegisterOnEndOfDay(RefreshDecksCallback(*this),
                                                  EndOfDayListenerList::SYSTEM_EVENTS_LAYER,
                                                  REFRESH_CHARACTER_DECKS_LISTENER_LIST_PRIORITY, Name());
}

void CharacterList::OnDisable() {
    // OnEnable does not add this source. CharacterManager does so through RegisterInLocalization
    // when it is enabled.
    Localization::Instance().RemoveParameterSource(AsParameterSource(*this));
    if (_endOfDayListenerList)
        _endOfDayListenerList->UnregisterOnEndOfDay(RefreshDecksCallback(*this),
                                                    EndOfDayListenerList::SYSTEM_EVENTS_LAYER);
    Unregister();
}

void CharacterList::RefreshCharacterDecks() {
    for (Character* member : _characters)
        member->UpdateCharacterDecks();
}

void CharacterList::AddCharToList(Character* character) {
    // Null is kept out here and in Deserialize, which is why the loops over the members use each
    // pointer without a test.
    if (!character) return;
    _characters.push_back(character);
    NotifyListenersCharacterListChanged();
}

void CharacterList::RemoveCharFromList(const Character* character) {
    if (const auto found = std::ranges::find(_characters, character); found != _characters.end())
        _characters.erase(found);
    // Listeners are told even when the character was not on the list and nothing was erased.
    NotifyListenersCharacterListChanged();
}

void CharacterList::ResetCharFromList() {
    _characters.clear();
    NotifyListenersCharacterListChanged();
}

// The order of the list is kept. CharacterManager relies on it when it makes the first live member
// the captain.
std::vector<Character*> CharacterList::GetLiveCharacters() const {
    std::vector<Character*> live;
    std::ranges::copy_if(_characters, std::back_inserter(live),
                         [](const Character* member) { return member->RuntimeData().IsAlive(); });
    return live;
}

// In a crew of four with one dead and one live member on an expedition, this gives 2.
int CharacterList::GetLiveCharactersAboard() const {
    return static_cast<int>(std::ranges::count_if(_characters, [](const Character* member) {
        return member->RuntimeData().IsAlive() && !member->RuntimeData().IsOnExpedition();
    }));
}

int CharacterList::IsCrewAllFemale() const {
    const auto live = GetLiveCharacters();
    // The test for an empty list is needed because all_of is true over no members, so a crew with
    // no one alive would otherwise count as all female.
    const bool allFemale = !live.empty() && std::ranges::all_of(live, [](const Character* member) {
        return member->StaticData().Female();
    });
    return allFemale ? 1 : 2;
}

// Goes by the flag and not by the place in the list, and finds a dead captain too.
Character* CharacterList::GetCaptain() const {
    const auto found = std::ranges::find_if(
        _characters, [](const Character* member) { return member->RuntimeData().IsCaptain(); });
    if (found != _characters.end()) return *found;
    Log::Warning("Character list is empty!");
    return nullptr;
}

Character* CharacterList::GetCharacter(std::string_view id) const {
    auto* member = GetAvailableCharacterOfId(id);
    if (!member) Log::Error("No character found for id " + std::string(id));
    return member;
}

// Logs nothing when there is no match, unlike GetCharacter. An empty id finds nobody, because
// Character::Equals refuses it.
Character* CharacterList::GetAvailableCharacterOfId(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_characters, [id](const Character* member) { return member->Equals(id); });
    return found == _characters.end() ? nullptr : *found;
}

// Passing held as false turns the test round and picks the members without the status. The dead
// are included either way.
std::vector<Character*> CharacterList::FilterByStatus(std::string_view statusId, bool held) const {
    std::vector<Character*> members;
    std::ranges::copy_if(_characters, std::back_inserter(members), [statusId, held](const Character* member) {
        return member->RuntimeData().HasStatus(statusId) == held;
    });
    return members;
}

std::vector<Character*> CharacterList::GetCharactersWithStatus(std::string_view statusId) const {
    return FilterByStatus(statusId, true);
}

std::vector<Character*> CharacterList::GetCharactersWithStatus(const CharacterStatus* status) const {
    // Nobody holds a null status, so the answer is empty; GetCharactersWithoutStatus gives the
    // whole crew for the same reason.
    return status ? FilterByStatus(status->Id(), true) : std::vector<Character*>{};
}

std::vector<Character*> CharacterList::GetCharactersWithoutStatus(std::string_view statusId) const {
    return FilterByStatus(statusId, false);
}

std::vector<Character*> CharacterList::GetCharactersWithoutStatus(const CharacterStatus* status) const {
    return status ? FilterByStatus(status->Id(), false) : _characters;
}

std::vector<Character*> CharacterList::AllCharacters() const {
    return _allCharacters ? _allCharacters->AllCharacters() : std::vector<Character*>{};
}

// Only the members' run state starts over. The membership and the starting count stay, and
// listeners are not told.
void CharacterList::ResetInGameCharacters() {
    for (auto* member : _characters)
        member->Reset();
}

bool CharacterList::IsValidForCaptainNeeds() const {
    if (_characters.empty()) {
        Log::Warning("Character list is null or empty!");
        return false;
    }
    if (!_characters.front()->RuntimeData().IsCaptain()) {
        Log::Warning("First character on list is not marked as captain!");
        return false;
    }
    // The list is known to hold a member by now, so begin() + 1 is valid. For a crew of one the
    // range is empty and the check passes.
    if (std::any_of(_characters.begin() + 1, _characters.end(),
                    [](const Character* member) { return member->RuntimeData().IsCaptain(); })) {
        Log::Info("Character not first on the list marked as captain!");
        return false;
    }
    return true;
}

void CharacterList::RemoveForbiddenNeedsFromCaptain() {
    if (IsValidForCaptainNeeds()) _characters.front()->RuntimeData().RemoveNeedsForbiddenToCaptain();
}

void CharacterList::RegisterCharacterListChangedListener(OnCharacterListChanged callback) {
    // A callback equal to one already registered is dropped, so a listener is called once for each
    // change and one unregister is enough.
    if (std::ranges::find(_onCharacterListChanged, callback) == _onCharacterListChanged.end())
        _onCharacterListChanged.push_back(std::move(callback));
}

void CharacterList::UnregisterCharacterListChangedListener(const OnCharacterListChanged& callback) {
    std::erase(_onCharacterListChanged, callback);
}

void CharacterList::NotifyListenersCharacterListChanged() const {
    // A copy, so that a listener may unregister itself while being called.
    const auto listeners = _onCharacterListChanged;
    // A listener removed by another one during this pass is still called from the copy if it is
    // alive. Those no longer alive are skipped here but stay registered.
    for (const auto& listener : listeners) {
        if (listener.IsAlive()) listener();
    }
}

platform::Routine CharacterList::NotifyListenersCharacterListChangedRoutine() const {
    NotifyListenersCharacterListChanged();
    co_await platform::NextFrame();
}

void CharacterList::RegisterInLocalization() {
    // The source has to be in place before the texts are localised, or this pass could not ask the
    // list.
    Localization::Instance().AddParameterSource(AsParameterSource(*this));
    Localization::Instance().LocalizeAll();
}

std::optional<std::string> CharacterList::GetParameterValue(std::string_view parameter) const {
    // The journal answers these with the crew of the day it rebuilds.
    if (ReportDayParameters::IsHandlingParamsNow() && ReportDayParameters::IsDayParameter(parameter))
        return std::nullopt;
    if (parameter.starts_with(CAPTAIN_PREFIX)) return CaptainParameter(parameter);
    if (parameter.starts_with(CREW_PREFIX)) return CrewParameter(parameter);
    return std::nullopt;
}

std::optional<std::string> CharacterList::CaptainParameter(std::string_view parameter) const {
    if (parameter.starts_with(CAPTAIN_SEX)) {
        const auto* captain = GetCaptain();
        // Without a captain this picks the second option, the same as for a male one.
        return YesNoOption(parameter, captain && captain->StaticData().Female());
    }
    if (parameter.starts_with(CAPTAIN_IS_ALONE))
        return YesNoOption(parameter, GetLiveCharactersAboard() == 1);
    // Unknown names are turned away before GetCaptain is called, so they do not cause its warning.
    if (parameter != CAPTAIN_NAME && parameter != CAPTAIN_SURNAME && parameter != CAPTAIN_FULL_NAME)
        return std::nullopt;
    const auto* captain = GetCaptain();
    if (!captain) return std::nullopt;
    if (parameter == CAPTAIN_NAME) return Translated(captain->StaticData().Name().Term);
    if (parameter == CAPTAIN_SURNAME) return Translated(captain->StaticData().Surname().Term);
    return captain->FullName();
}

std::optional<std::string> CharacterList::CrewParameter(std::string_view parameter) const {
    // An optional tells an unknown parameter from a count of 0, which still goes on to
    // CountedOption. None of the four names below begins with another, so at most one of them
    // matches; a new name must keep to that, or the later test would win.
    std::optional<int> count;
    if (parameter.starts_with(CREW_COUNT_STARTING)) count = _startingCrew;
    if (parameter.starts_with(CREW_COUNT_LIVE_ALL)) count = GetLiveCharactersCount();
    if (parameter.starts_with(CREW_COUNT_LIVE_ABOARD)) count = GetLiveCharactersAboard();
    if (parameter.starts_with(CREW_IS_ALL_FEMALE)) count = IsCrewAllFemale();
    if (!count) return std::nullopt;

    return CountedOption(parameter, *count);
}

std::string CharacterList::Serialize() const {
    CharacterListWrapper record;
    // The ids are written in list order, so the captain's place at the front survives a save and
    // load.
    for (const auto* member : _characters)
        record.CharactersList.push_back(member->ID());
    record.StartCrewMember = _startingCrew;
    return platform::json::ToJson(record);
}

void CharacterList::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<CharacterListWrapper>(jsonData);
    // A count other than 0 keeps CharacterManager::CustomStart from counting the crew again.
    _startingCrew = record.StartCrewMember;
    for (const auto& id : record.CharactersList) {
        auto* member = _allCharacters ? _allCharacters->GetCharacter(id) : nullptr;
        // An unknown id is left out and the starting count stays as saved: three ids with one
        // unknown and a count of 3 give two members and a starting crew of 3.
        if (member) {
            _characters.push_back(member);
        } else {
            Log::Warning("Saved crew member {0} is not a playable character", id);
        }
    }
    // Told once at the end, so that listeners see the complete crew. AddCharToList would call them
    // after each member.
    NotifyListenersCharacterListChanged();
}

void CharacterList::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        // Without a save event the run begins with no crew and a starting count of 0.
        ResetData();
    }
}

void CharacterList::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
