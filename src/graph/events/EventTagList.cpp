/*
 * Keeps tag pointers in the order they were added, without deleting them, and compares tags by
 * pointer. Saves hold string keys instead, which Deserialize turns back into pointers through the
 * save event. That same save event is where the list registers, so Load has to fill _saveEvent
 * before Register has an effect.
 */
#include "graph/events/EventTagList.h"

#include "core/save/SaveEvent.h"
#include "graph/events/EventTag.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

void EventTagList::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    // Authoring data only: a new run empties the list through its save event.
    reader.Field("_clearOnEnable");
}

void EventTagList::AddTag(EventTag* tag) {
    if (IsTagOnList(tag)) return;
    _eventTags.push_back(tag);
    _isDirty = true;
}

void EventTagList::RemoveTag(const EventTag* tag) {
    const auto found = std::ranges::find(_eventTags, tag);
    if (found == _eventTags.end()) return;
    // Only the first match goes; a tag that a loaded save brought in twice takes two calls.
    _eventTags.erase(found);
    _isDirty = true;
}

void EventTagList::ClearTagList() {
    if (_eventTags.empty()) return;
    _eventTags.clear();
    _isDirty = true;
}

bool EventTagList::IsTagOnList(const EventTag* tag) const {
    return std::ranges::find(_eventTags, tag) != _eventTags.end();
}

std::string EventTagList::Serialize() const {
    StringListWrapper record;
    // A list of two tags with an empty entry between them writes two keys.
    for (const EventTag* tag : _eventTags)
        if (tag) record.List.push_back(tag->SaveKey());
    return platform::json::ToJson(record);
}

void EventTagList::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<StringListWrapper>(jsonData);
    for (const auto& id : record.List) {
        platform::DataAsset* asset = _saveEvent ? _saveEvent->FindReferenceObjectByID(id) : nullptr;
        if (!asset)
            platform::Log::Warning("Saved tag {0} of {1} names no tag; it is dropped at the next save", id,
                                   ID());
        // An unresolved key stays null through the cast and is appended as an empty entry. An
        // asset of another type stops the load, with the entries before it already appended.
        auto* tag = dynamic_cast<EventTag*>(asset);
        if (asset && !tag)
            throw platform::EngineException("Saved tag " + id + " names " + asset->TypeName() + " " +
                                            asset->Name() + ", not an event tag");
        _eventTags.push_back(tag);
    }
    _isDirty = true;
}

void EventTagList::Register() {
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void EventTagList::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
