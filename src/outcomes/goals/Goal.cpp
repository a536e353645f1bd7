/*
 * Loads a goal's graph and texts, runs the graph on request and keeps the achieved flag in the
 * save. Enabling registers the goal with its save event and disabling removes it. The goal does
 * not judge itself: ExecuteStart runs the graph, whose nodes report the verdict elsewhere.
 */
#include "outcomes/goals/Goal.h"

#include "core/base/GuidPrefixes.h"
#include "core/base/ICurrentTerm.h"
#include "core/save/SaveEvent.h"
#include "graph/events/EntryNodes.h"
#include "outcomes/stats/EndGameStat.h"
#include "platform/assets/AssetReader.h"
#include "platform/json/JsonRecord.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"

namespace quelvar {

namespace {

// The saved form of a goal. Its order is not part of it; the goal manager saves that.
struct GoalRecord {
    bool Value = false;

    QUELVAR_JSON_RECORD(GoalRecord, Value)
};

} // namespace

void Goal::Load(platform::AssetReader& reader) {
    NodeCanvas::Load(reader);
    reader.Reference("_saveEvent", _saveEvent);
    // A goal whose asset leaves this field out is visible.
    _isVisible = reader.Optional<bool>("_isVisible", true);
    _goalName.Term = reader.Optional<std::string>("_goalName");
    _goalDescription.Term = reader.Optional<std::string>("_goalDescription");
    reader.Reference("_stat", _stat);
    reader.Reference("_tooltipTerm", _tooltipTerm);
    _priority = reader.Optional<int32_t>("_priority");
}

void Goal::OnEnable() {
    NodeCanvas::OnEnable();
    Register();
}

void Goal::OnDisable() {
    Unregister();
}

// The tooltip term wins only if it is set and has a non-empty translation. It is looked up on
// every call, so the name can change with the current term.
const platform::LocalizedString& Goal::DisplayName() const {
    if (!_tooltipTerm) return _goalName;
    const auto& term = _tooltipTerm->Term();
    const auto text =
        term.Term.empty() ? std::nullopt : platform::Localization::Instance().GetTranslation(term.Term);
    return text && !text->empty() ? term : _goalName;
}

std::string Goal::GuidPrefix() const {
    return std::string(GuidPrefixes::GOAL);
}

void Goal::ExecuteStart() {
    if (auto* start = FindNodeOfId<StartNode>(StartNode::ID)) start->ExecuteWithErrorHandling(*this);
}

std::string Goal::Serialize() const {
    return platform::json::ToJson(GoalRecord{_isAchieved});
}

void Goal::Deserialize(const std::string& jsonData) {
    // Sets the flag alone; the goal manager restores its own lists of active and finished goals.
    _isAchieved = platform::json::FromJson<GoalRecord>(jsonData).Value;
}

// Goals without a save event still run, but their achieved flag is not saved, hence the warning.
void Goal::Register() {
    if (_saveEvent)
        _saveEvent->RegisterListener(*this);
    else
        WarnNoSaveEvent();
}

void Goal::Unregister() {
    if (_saveEvent)
        _saveEvent->UnregisterListener(*this);
    else
        WarnNoSaveEvent();
}

void Goal::WarnNoSaveEvent() const {
    platform::Log::Warning("SaveEvent not set in Goal {0} with id {1}", Name(), Guid());
}

} // namespace quelvar
