/*
 * Keeps the list of tags filtered now, apart from the starting list loaded from the asset. Adding
 * or removing a tag notifies listeners only when the list changes, and each change is complete
 * before they are called, so a listener can query IsFiltered at once. Tags are compared by
 * identifier, not by address.
 */
#include "frontend/tooltips/TooltipTagData.h"

#include "frontend/tooltips/TooltipTag.h"
#include "platform/assets/AssetReader.h"

#include <algorithm>

namespace quelvar {

void TooltipTagData::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_allTags", _allTags);
    reader.ReferenceList("_startingFilteredTags", _startingFilteredTags);
}

void TooltipTagData::AddTag(const TooltipTag* tag) {
    // An identifier that GetTagById does not know arrives here as null and ends quietly.
    if (!tag || IsFiltered(*tag)) return;
    _currentFilteredTags.push_back(tag);
    Notify();
}

void TooltipTagData::RemoveTag(const TooltipTag* tag) {
    if (!tag) return;
    const auto found = std::find_if(_currentFilteredTags.begin(), _currentFilteredTags.end(),
                                    [tag](const TooltipTag* filtered) { return *filtered == *tag; });
    if (found == _currentFilteredTags.end()) return;
    _currentFilteredTags.erase(found);
    Notify();
}

void TooltipTagData::ResetTags() {
    // Copies the list, so later additions and removals leave the starting tags as loaded.
    _currentFilteredTags.assign(_startingFilteredTags.begin(), _startingFilteredTags.end());
    Notify();
}

void TooltipTagData::ClearTags() {
    _currentFilteredTags.clear();
    Notify();
}

TooltipTag* TooltipTagData::GetTagById(std::string_view tagId) const {
    const auto found = std::find_if(_allTags.begin(), _allTags.end(),
                                    [tagId](const TooltipTag* tag) { return tag->Id() == tagId; });
    return found == _allTags.end() ? nullptr : *found;
}

bool TooltipTagData::IsFiltered(const TooltipTag& tag) const {
    return std::any_of(_currentFilteredTags.begin(), _currentFilteredTags.end(),
                       [&tag](const TooltipTag* filtered) { return *filtered == tag; });
}

void TooltipTagData::Unregister(const Listener& listener) {
    // Takes out one registration: a listener registered twice is still called once afterwards.
    const auto found = std::find(_listeners.begin(), _listeners.end(), listener);
    if (found != _listeners.end()) _listeners.erase(found);
}

void TooltipTagData::Notify() const {
    // A copy, so a listener may register or unregister while it is called.
    const auto listeners = _listeners;
    // A listener unregistered during this round is still called in it, and one registered during
    // it waits for the next.
    for (const auto& listener : listeners)
        if (listener) listener();
}

} // namespace quelvar
