/*
 * Keeps the run's end state and carries it through saves. Load binds the save event and the list
 * of ending graphs, and OnEnable then clears the state and registers for saving, which does
 * nothing if no save event is bound by then. Serialize writes each graph as its guid, and
 * Deserialize turns the guids back into pointers by searching the loaded list.
 */
#include "outcomes/endgame/EndGameData.h"

#include "core/save/SaveEvent.h"
#include "outcomes/endgame/EndGameCanvas.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

namespace {

constexpr int32_t FIRST_ORDER = static_cast<int32_t>(EAdditionalSummaryOrder::AfterMainQuest);
constexpr int32_t LAST_ORDER = static_cast<int32_t>(EAdditionalSummaryOrder::AfterCaptainSlide);

// No graph becomes an empty string, which FindCanvas reads back as null.
std::string GuidOf(const EndGameCanvas* canvas) {
    return canvas ? canvas->Guid() : std::string();
}

} // namespace

// The graph pointers are dropped without deleting anything; this record does not own them.
void EndGameRuntimeData::Reset() {
    ShouldEndGame = false;
    IsGameWon = false;
    MainQuestSummary = nullptr;
    CaptainsFate = nullptr;
    SessionSummary = nullptr;
    AdditionalEndingSummary = nullptr;
}

void EndGameData::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    reader.ReferenceList("_allEndGameCanvases", _allEndGameCanvases);
}

void EndGameData::OnEnable() {
    Reset();
    Register();
}

std::string EndGameData::Serialize() const {
    const auto& data = _runtimeData;
    return platform::json::ToJson(EndGameDataWrapper{
        data.ShouldEndGame, data.IsGameWon, GuidOf(data.MainQuestSummary), GuidOf(data.CaptainsFate),
        GuidOf(data.SessionSummary), GuidOf(data.AdditionalEndingSummary),
        static_cast<int32_t>(data.AdditionalEndingSummaryOrder)});
}

void EndGameData::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<EndGameDataWrapper>(jsonData);
    auto& data = _runtimeData;
    data.ShouldEndGame = record.ShouldGameEnd;
    data.IsGameWon = record.IsGameWon;
    data.MainQuestSummary = FindCanvas(record.MainQuestSummary);
    data.CaptainsFate = FindCanvas(record.CaptainsFate);
    data.SessionSummary = FindCanvas(record.SessionSummary);
    data.AdditionalEndingSummary = FindCanvas(record.AdditionalSummary);
    // The six fields above are already applied when a bad order ends the method. A saved 0 or 4
    // falls outside the range and keeps the current order, while 2 passes.
    if (record.AdditionalSummaryOrder < FIRST_ORDER || record.AdditionalSummaryOrder > LAST_ORDER) {
        // An order no slide list knows would drop the additional summary silently.
        platform::Log::Warning("EndGameData {0}: additional summary order {1} is not 1 to 3; it stays {2}",
                               Name(), record.AdditionalSummaryOrder,
                               static_cast<int32_t>(data.AdditionalEndingSummaryOrder));
        return;
    }
    data.AdditionalEndingSummaryOrder = static_cast<EAdditionalSummaryOrder>(record.AdditionalSummaryOrder);
}

// Null entries in the list are skipped, and the first graph with a matching guid wins.
EndGameCanvas* EndGameData::FindCanvas(const std::string& guid) const {
    if (guid.empty()) return nullptr;
    const auto found = std::ranges::find_if(_allEndGameCanvases, [&guid](const EndGameCanvas* canvas) {
        return canvas && canvas->Guid() == guid;
    });
    return found == _allEndGameCanvases.end() ? nullptr : *found;
}

void EndGameData::Register() {
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void EndGameData::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
