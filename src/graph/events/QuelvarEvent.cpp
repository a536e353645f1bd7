/*
 * Drives an event graph one phase per call and ties it to its save event. Run asks the derived
 * kind for the entry phase, the graph to execute and the next phase, so this code fixes only the
 * order of those hooks. Loading fills the parameter lists and the save event reference, and
 * enabling then registers the event with that save event for saving. Callers fill the named
 * parameters before a run, and lookups go through the two templates below.
 */
#include "graph/events/QuelvarEvent.h"

#include "core/save/SaveEvent.h"
#include "graph/errors/GraphExceptions.h"
#include "graph/events/EventParameterKinds.h"
#include "graph/events/EventRecords.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

namespace {

// What the first parameter of that name holds.
template <typename Parameter, typename Target>
Target* FirstNamed(const std::vector<Parameter>& parameters, std::string_view name,
                   Target* Parameter::*target, const std::string& eventName) {
    // Names need not be unique: with two parameters called "A", this reads the first while the
    // setter writes both. A null pointer under a known name is returned as null, since only a
    // missing name throws.
    const auto found = std::find_if(parameters.begin(), parameters.end(),
                                    [name](const Parameter& parameter) { return parameter.Name == name; });
    if (found == parameters.end()) throw QuelvarEventParameterNotFoundException(eventName, name);
    return (*found).*target;
}

template <typename Parameter, typename Target>
void SetAllNamed(std::vector<Parameter>& parameters, std::string_view name, Target* Parameter::*target,
                 Target* value, const std::string& eventName) {
    // No early exit on a match, as later parameters may share the name. The throw comes after the
    // loop, so an unknown name changes nothing.
    bool found = false;
    for (auto& parameter : parameters) {
        if (parameter.Name != name) continue;
        parameter.*target = value;
        found = true;
    }
    if (!found) throw QuelvarEventParameterNotFoundException(eventName, name);
}

} // namespace

void QuelvarEvent::Run() {
    // Entry happens only from READY. SetInitialPhase usually moves the phase on, so if the graph
    // then throws, the next Run repeats the graph without entering again. A phase of NONE skips
    // entry as well and goes straight to the hooks.
    if (_currentPhase == EQuelvarEventPhase::READY) {
        SetInitialPhase();
        BeginEvent();
    } else if (_currentPhase == EQuelvarEventPhase::FINISHED) {
        platform::Log::Warning(EVENT_WAS_INVOKED_WHEN_FINISHED, Name());
        return;
    }
    PreExecute();
    Execute();
    PostExecute();
    UpdateCurrentPhase();
    // Tested after the update, so EndEvent runs in the same call that finishes the event; later
    // calls stop at the warning above.
    if (_currentPhase == EQuelvarEventPhase::FINISHED) EndEvent();
}

Character* QuelvarEvent::GetCharacterParameterByName(std::string_view name) const {
    return FirstNamed(_characterParameters, name, &CharacterParameter::Character, Name());
}

void QuelvarEvent::SetCharacterParameterByName(std::string_view name, Character* character) {
    SetAllNamed(_characterParameters, name, &CharacterParameter::Character, character, Name());
}

IItem* QuelvarEvent::GetItemParameterByName(std::string_view name) const {
    return FirstNamed(_itemParameters, name, &ItemParameter::Item, Name());
}

void QuelvarEvent::SetItemParameterByName(std::string_view name, IItem* item) {
    SetAllNamed(_itemParameters, name, &ItemParameter::Item, item, Name());
}

bool QuelvarEvent::ContainsParameter(std::string_view name) const {
    const auto named = [name](const auto& parameter) { return parameter.Name == name; };
    return std::any_of(_characterParameters.begin(), _characterParameters.end(), named) ||
           std::any_of(_itemParameters.begin(), _itemParameters.end(), named);
}

void QuelvarEvent::Load(platform::AssetReader& reader) {
    NodeCanvas::Load(reader);
    reader.Reference("_saveEvent", _saveEvent);
    _name = reader.Optional<platform::LocalizedString>("_name");
    _shortDescription = reader.Optional<platform::LocalizedString>("_shortDescription");
    ReadParameters(reader, "_characterParameters", _characterParameters, "Character",
                   &CharacterParameter::Character, EventParameterKinds::AS_CHARACTER);
    ReadParameters(reader, "_itemParameters", _itemParameters, "Item", &ItemParameter::Item,
                   EventParameterKinds::AS_ITEM);
}

void QuelvarEvent::OnEnable() {
    NodeCanvas::OnEnable();
    Register();
}

void QuelvarEvent::OnDisable() {
    Unregister();
}

void QuelvarEvent::Register() {
    // The save event is optional, so registering and unregistering both do nothing without one.
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void QuelvarEvent::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

void QuelvarEvent::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<StandardEventStatusCurrentWrapper>(jsonData);
    // The stored number is cast straight to the enum, so 3 comes back as ACTION; the enum's values
    // are therefore part of the save format and must stay fixed.
    _currentPhase = static_cast<EQuelvarEventPhase>(record.CurrentPhase);
}

int QuelvarEvent::SaveVersionInForce() const {
    return _saveEvent ? _saveEvent->SaveVersion() : SaveEvent::UNREAD_SAVE_VERSION;
}

} // namespace quelvar
