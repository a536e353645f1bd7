/*
 * Loads the list of statuses and searches it from front to back, skipping null entries.
 */
#include "survival/crew/CharacterStatusList.h"

#include "platform/assets/AssetReader.h"
#include "survival/crew/CharacterStatus.h"

namespace quelvar {

void CharacterStatusList::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_statuses", _statuses);
}

// Should two statuses share an Id, the earlier one hides the later.
CharacterStatus* CharacterStatusList::GetAvailableCharacterStatus(std::string_view id) const {
    for (auto* status : _statuses) {
        if (status && status->Is(id)) return status;
    }
    return nullptr;
}

// The last Id is followed by a blank too, and an empty list gives empty text.
std::string CharacterStatusList::ToString() const {
    std::string text;
    for (const auto* status : _statuses) {
        if (status) text += status->Id() + " ";
    }
    return text;
}

} // namespace quelvar
