/*
 * Looks up characters in one loaded list, by Id, by position or by the captain flag. The searches
 * by Id and flag skip null entries, and the first match wins.
 */
#include "survival/crew/CharacterSet.h"

#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"

#include <algorithm>

namespace quelvar {

void CharacterSet::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_characters", _characters);
}

Character* CharacterSet::GetCharacter(std::string_view id) const {
    if (id.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(_characters, [id](const Character* c) { return c && c->Equals(id); });
    return found == _characters.end() ? nullptr : *found;
}

// Can still return null for a valid index when that entry is null.
Character* CharacterSet::GetCharacter(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _characters[static_cast<size_t>(index)];
}

// Compares pointers, not Ids, so the character must be the very object in the list.
int CharacterSet::GetCharacterId(const Character* character) const {
    const auto found = std::ranges::find(_characters, character);
    return found == _characters.end() ? -1 : static_cast<int>(found - _characters.begin());
}

// The warning appears whenever no entry is flagged, even if the set holds characters.
Character* CharacterSet::GetCaptain() const {
    const auto found = std::ranges::find_if(
        _characters, [](const Character* c) { return c && c->RuntimeData().IsCaptain(); });
    if (found != _characters.end()) return *found;
    platform::Log::Warning("Character list is empty!");
    return nullptr;
}

} // namespace quelvar
