// The save record of RuntimeCharacterData.
#include "survival/crew/RuntimeCharacterData.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CharacterWrapper.h"

#include <string>

namespace quelvar {

// Needs are written as band and value in list order, without an Id, so Load depends on the member
// having the same needs in the same order. Statuses and attributes are written by Id.
CharacterWrapper RuntimeCharacterData::Save() const {
    CharacterWrapper record;
    record.ID = _characterId;
    record.IsCaptain = _isCaptain;
    for (const auto* status : _currentStatuses)
        record.CurrentStatusesID.push_back(status->Id());
    for (const auto* status : _previousStatuses)
        record.PreviousStatusesID.push_back(status->Id());
    for (const auto& need : _currentNeeds)
        record.Needs.push_back({static_cast<int32_t>(need.GetNeedStatus()), need.Value()});
    record.IsLocked = _locked;
    record.ShowsEndOfGameSlide = _showsEndOfGameSlide;
    record.History = _characterHistory;
    for (const auto& attribute : _currentAttributes) {
        // An attribute without a kind has no Id to be found by when loading, so it is left out.
        if (attribute.Attribute())
            record.Attributes.push_back({attribute.Attribute()->Id(), attribute.Value()});
    }
    return record;
}

namespace {

// Turns saved Ids into statuses in their saved order. An empty Id is logged with its index and
// skipped, so the resolver never sees one; an exception from the resolver ends the whole load.
// What happens to null or repeated statuses is up to the append callback.
void ReadStatuses(const std::vector<std::string>& ids, const RuntimeCharacterData::StatusResolver& resolve,
                  const std::string& characterId, const char* emptyIdWarning,
                  const std::function<void(CharacterStatus*)>& append) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].empty()) {
            platform::Log::Warning(emptyIdWarning, i, characterId);
            continue;
        }
        append(resolve(ids[i]));
    }
}

// Lists the member's present needs one per line, so that they can be compared with the saved
// count; a need without a kind leaves an empty line.
std::string NeedCountError(size_t savedCount, const std::vector<CharacterNeedParameters>& needs) {
    std::string message = "Error during character deserialization. The Need count in the serialized wrapper "
                          "exceeds the need count in the character.\n";
    message += "Needs count in wrapper: " + std::to_string(savedCount) + "\n";
    message += "Current character needs:\n";
    for (const auto& need : needs)
        message += (need.Need() ? need.Need()->Id() : std::string()) + "\n";
    return message;
}

} // namespace

void RuntimeCharacterData::Load(const CharacterWrapper& record, const StatusResolver& resolveStatus) {
    _characterId = record.ID;
    // A captain loses the needs a captain cannot have before the saved needs are matched by position.
    SetIsCaptain(record.IsCaptain);
    _locked = record.IsLocked;
    _showsEndOfGameSlide = record.ShowsEndOfGameSlide;

    // The reset left the starting statuses in place, so both lists are emptied before the saved
    // ones are read. Current statuses go through AddStatus, which drops repeats.
    _currentStatuses.clear();
    ReadStatuses(record.CurrentStatusesID, resolveStatus, record.ID,
                 "Current status id is null or empty - index {0} character {1} in character deserialization",
                 [this](CharacterStatus* status) { AddStatus(status); });
    // The snapshot has no adding method of its own, so the callback drops nulls itself and keeps
    // repeats.
    _previousStatuses.clear();
    ReadStatuses(record.PreviousStatusesID, resolveStatus, record.ID,
                 "Previous status id is null or empty - index {0} character {1} in character deserialization",
                 [this](CharacterStatus* status) {
                     if (status) _previousStatuses.push_back(status);
                 });

    // Fewer saved needs are accepted. With three saved and four held, the fourth keeps its value
    // from the reset.
    if (record.Needs.size() > _currentNeeds.size())
        throw platform::EngineException(NeedCountError(record.Needs.size(), _currentNeeds));
    for (size_t i = 0; i < record.Needs.size(); ++i) {
        const auto band = record.Needs[i].NeedStatus;
        // The number comes from the record, so it is checked against MIN to MAX, both included,
        // before it is cast to a band. Needs with a lower index have already been written when
        // this throws.
        if (band < static_cast<int32_t>(Band::MIN) || band > static_cast<int32_t>(Band::MAX))
            throw platform::EngineException("Saved need " + std::to_string(i) + " of character " + record.ID +
                                            " has no band " + std::to_string(band));
        _currentNeeds[i].SetValue(record.Needs[i].Value);
        // The saved band wins over the one the value reached.
        _currentNeeds[i].SetNeedStatus(static_cast<Band>(band));
    }
    _characterHistory = record.History;
    // Attributes are found by Id, so their saved order does not matter. One the member lacks is
    // ignored, and one missing from the record keeps its reset value.
    for (const auto& attribute : record.Attributes)
        SetAttributeValue(attribute.ID, attribute.Value);
}

} // namespace quelvar
