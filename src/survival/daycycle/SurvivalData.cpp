/*
 * Saves, restores and resets the survival phase's day and flags, using the save event reference
 * read at load to join and leave the save.
 */
#include "survival/daycycle/SurvivalData.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "survival/daycycle/DayRange.h"

namespace quelvar {

void SurvivalData::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
}

std::string SurvivalData::Serialize() const {
    // The values fill the record by position, so their order must match its fields; two swapped
    // bools would still compile.
    return platform::json::ToJson(SurvivalDataWrapper{CurrentDay, DailyEventResolved, LandedOnPlanet});
}

void SurvivalData::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<SurvivalDataWrapper>(jsonData);
    // Checked before the first assignment, so a day refused by an exception leaves the current
    // values untouched.
    RequireDayInRange(record.CurrentDay, "CurrentDay");
    CurrentDay = record.CurrentDay;
    DailyEventResolved = record.DailyEventResolved;
    LandedOnPlanet = record.LandedOnPlanet;
}

void SurvivalData::Register() {
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void SurvivalData::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

void SurvivalData::ResetData() {
    CurrentDay = 1;
    DailyEventResolved = false;
    LandedOnPlanet = false;
    _starlogOpened = false;
    ShouldLandOnPlanet = false;
}

} // namespace quelvar
