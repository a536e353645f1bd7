#pragma once

#include "platform/json/JsonRecord.h"
#include "survival/events/EventContentData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

class SaveEvent;

// The crew figures of one day; -1, -1, false when not recorded.
struct DayParametersValues {
    int32_t CrewAlive = -1;
    int32_t CrewAliveAboard = -1;
    bool CrewAllFemale = false;

    bool operator==(const DayParametersValues&) const = default;
    QUELVAR_JSON_RECORD(DayParametersValues, CrewAlive, CrewAliveAboard, CrewAllFemale)
};

// One day of the day log: what was shown, in order, the card picked for each
// survival event of the day, and the day's crew figures.
class DayEventContentList {
public:
    DayEventContentList() = default;
    // Reads the day's save record, resolving saved identifiers through the save event.
    DayEventContentList(const platform::json::Json& record, const SaveEvent* saveEvent);

    const std::vector<EventContentData>& EventContentList() const { return _dayEventContentList; }
    const std::vector<int32_t>& PlayerChoices() const { return _playerChoices; }
    const DayParametersValues& DayParameters() const { return _dayParametersValues; }

    void Add(EventContentData record) {
        _dayEventContentList.push_back(std::move(record));
        _savedText.clear();
    }
    // Overwrites the choice at that index when present, else appends it.
    void SetPlayerChoice(int32_t choice, int32_t survivalEventIndex);
    void SetDayParameters(int32_t crewAlive, int32_t crewAliveAboard, bool crewAllFemale) {
        _dayParametersValues = {crewAlive, crewAliveAboard, crewAllFemale};
        _savedText.clear();
    }

    platform::json::Json Save() const;
    // Save's compact text, kept until the day changes: every night saves every day.
    const std::string& SavedText() const;

private:
    std::vector<EventContentData> _dayEventContentList;
    std::vector<int32_t> _playerChoices;
    DayParametersValues _dayParametersValues;
    // Empty until asked for; a day's text is never empty.
    mutable std::string _savedText;
};

} // namespace quelvar
