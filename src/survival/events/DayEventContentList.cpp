#include "survival/events/DayEventContentList.h"

namespace quelvar {

DayEventContentList::DayEventContentList(const platform::json::Json& record, const SaveEvent* saveEvent) {
    // Saves older than the per-event list hold the day's one choice. A list that is
    // there but empty is a day without a choice yet: reading the written-as-0 single
    // choice into it would make every continued day look as if card 0 had been picked.
    if (record.contains("PlayerChoices"))
        platform::json::ReadField(record, "PlayerChoices", _playerChoices);
    else
        _playerChoices.push_back(record.value("PlayerChoice", 0));
    if (const auto list = record.find("DayList"); list != record.end() && list->is_array())
        for (const auto& content : *list)
            _dayEventContentList.push_back(EventContentData::Read(content, saveEvent));
    platform::json::ReadField(record, "DayParameters", _dayParametersValues);
}

void DayEventContentList::SetPlayerChoice(int32_t choice, int32_t survivalEventIndex) {
    if (survivalEventIndex >= 0 && survivalEventIndex < static_cast<int32_t>(_playerChoices.size()))
        _playerChoices[static_cast<size_t>(survivalEventIndex)] = choice;
    else
        _playerChoices.push_back(choice);
    _savedText.clear();
}

const std::string& DayEventContentList::SavedText() const {
    if (_savedText.empty()) _savedText = platform::json::DumpCompact(Save());
    return _savedText;
}

platform::json::Json DayEventContentList::Save() const {
    platform::json::Json dayList = platform::json::Json::array();
    for (const auto& content : _dayEventContentList)
        dayList.push_back(content.Save());
    platform::json::Json record;
    record["PlayerChoice"] = 0;
    record["PlayerChoices"] = _playerChoices;
    record["DayList"] = std::move(dayList);
    record["DayParameters"] = _dayParametersValues;
    return record;
}

} // namespace quelvar
