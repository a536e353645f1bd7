/*
 * Loads missions and medals from assets and keeps each mission's medal state. The authored goals
 * give the medal entries their order and names: ResetData builds one entry per goal, UnlockMedal
 * finds entries by goal name, and the counting pairs them with the goals again by position. That
 * state is what gets serialized, while the authored fields come from the asset. The counts in turn
 * decide whether a mission's requirements are met.
 */
#include "outcomes/missions/Mission.h"

#include "core/base/GuidPrefixes.h"
#include "core/save/SaveEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/stats/EndGameStat.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/decks/DeckList.h"

#include <exception>

namespace quelvar {

void Medal::Load(platform::AssetReader& reader) {
    _iconWhite = reader.Optional<std::string>("IconWhite");
    _menuIconNotAchieved = reader.Optional<std::string>("MenuIconNotAchieved");
    _menuIconNormal = reader.Optional<std::string>("MenuIconNormal");
    _endingIconNotAchieved = reader.Optional<std::string>("EndingIconNotAchieved");
    _endingIconAchievedNow = reader.Optional<std::string>("EndingIconAchievedNow");
}

void Mission::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    _name.Term = reader.Optional<std::string>("_name");
    _description.Term = reader.Optional<std::string>("_description");
    _image = reader.Optional<std::string>("_image");
    // Sized first: the references bind into the entries later.
    auto goals = reader.NestedList("_goals");
    _goals.resize(goals.size());
    for (size_t i = 0; i < goals.size(); ++i) {
        goals[i]->Reference("Goal", _goals[i].RewardGoal, true);
        goals[i]->Reference("Medal", _goals[i].RewardMedal, true);
        _goals[i].DisplayTextBold = goals[i]->Optional<bool>("DisplayTextBold");
    }
    reader.ReferenceList("_additionalGoals", _additionalGoals);
    auto requirements = reader.NestedList("_requirements");
    // Sized before binding for the same reason as the goals: growing the vector later would move
    // the entries away from their bound references.
    _requirements.resize(requirements.size());
    for (size_t i = 0; i < requirements.size(); ++i) {
        requirements[i]->Reference("Medal", _requirements[i].RequiredMedal, true);
        _requirements[i].Number = requirements[i]->Optional<int32_t>("Number");
    }
    reader.Reference("_configureEvent", _configureEvent);
    reader.Reference("_initialEvent", _initialEvent);
    _setCaptainExternal = reader.Optional<bool>("_setCaptainExternal");
    reader.Reference("_captain", _captain);
    reader.Reference("_startDecks", _startDecks);
    reader.Reference("_statSet", _statSet);
    // A missing or null poster is normal and leaves the mission without one; a malformed one is
    // reported on the reader and the rest of the mission stays loaded.
    if (const auto* poster = reader.Field("_poster"); poster && !poster->is_null()) {
        try {
            _poster = poster->get<quelvar::Poster>();
        } catch (const std::exception& error) {
            reader.Error("_poster", error.what());
        }
    }
}

std::string Mission::GuidPrefix() const {
    return std::string(GuidPrefixes::MISSION);
}

// Matches by asset name and does not stop at the first hit, so several entries for one goal are
// unlocked together. PreviouslyAchieved is left alone, which lets a medal won in this run be told
// from an older one.
void Mission::UnlockMedal(const Goal& goal) {
    for (auto& medal : _runtimeData.Medals) {
        if (medal.GoalName == goal.Name()) medal.IsAchieved = true;
    }
}

// Entry i belongs to _goals[i], so the authored order of the goals must stay in step with saved
// entries. With two goals for medal A, one of them achieved, and an unachieved goal for medal B,
// the result is A = 1, B = 0.
MedalTable Mission::GetNumberOfAchievedMedals() const {
    MedalTable table;
    // Saved entries beyond the authored medal goals name no medal.
    const size_t known = std::min(_runtimeData.Medals.size(), _goals.size());
    for (size_t i = 0; i < known; ++i) {
        const auto* medal = _goals[i].RewardMedal;
        if (_runtimeData.Medals[i].IsAchieved && medal) ++table[medal->Name()];
    }
    // Adds a zero for medals that can be won or are required but have no achieved entry;
    // try_emplace leaves counts from the loop above untouched.
    for (const auto& reward : _goals) {
        if (reward.RewardMedal) table.try_emplace(reward.RewardMedal->Name(), 0);
    }
    for (const auto& requirement : _requirements) {
        if (requirement.RequiredMedal) table.try_emplace(requirement.RequiredMedal->Name(), 0);
    }
    return table;
}

// Every requirement must be met, and a mission without requirements is unlocked. A medal absent
// from the table fails even for Number 0, which is why the counting adds zero entries. Needing 3
// of a medal with 2 in the table gives false.
bool Mission::IsUnlocked(const MedalTable& allMedals) const {
    for (const auto& requirement : _requirements) {
        if (!requirement.RequiredMedal) continue;
        const auto found = allMedals.find(requirement.RequiredMedal->Name());
        if (found == allMedals.end() || found->second < requirement.Number) return false;
    }
    return true;
}

// Has to run as a run starts: called later, it would also mark medals won during that run as old
// ones.
void Mission::CheckMissionMedalStatus() {
    for (auto& medal : _runtimeData.Medals) {
        if (medal.IsAchieved) medal.PreviouslyAchieved = true;
    }
}

std::string Mission::Serialize() const {
    return platform::json::ToJson(_runtimeData);
}

void Mission::Deserialize(const std::string& jsonData) {
    auto loaded = platform::json::FromJson<MissionRuntimeData>(jsonData);
    // An empty record keeps the fresh medal state.
    if (!loaded.Medals.empty()) _runtimeData = std::move(loaded);
}

// Without a save event there is no listener to be reset or restored, so the medal entries are
// built here; otherwise UnlockMedal would find nothing to mark.
void Mission::Register() {
    if (_saveEvent)
        _saveEvent->RegisterListener(*this);
    else {
        platform::Log::Error("Mission {0} has no save event: its medals are not kept", Name());
        ResetData();
    }
}

void Mission::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

// Makes one entry per authored goal, in the same order. A reward without a goal still gets an
// entry, with an empty name, so that positions keep matching _goals.
void Mission::ResetData() {
    _runtimeData = {};
    for (const auto& reward : _goals)
        _runtimeData.Medals.push_back(
            {reward.RewardGoal ? reward.RewardGoal->Name() : std::string(), false, false});
}

void MissionList::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_missions", _missions);
}

} // namespace quelvar
