/*
 * Answers single-number questions from two scene-wide managers: lifetime figures from the
 * StatsManager and medal counts from the MissionManager. Each pull checks the output, looks up its
 * manager afresh and throws if there is none. The lifetime node turns its authored number into a
 * key name through a table built once from GlobalStats::KEYS.
 */
#include "nodes/goals/LifetimeValueNodes.h"

#include "graph/authoring/NodeLayout.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quelvar {

StatsManager& RequireJournal(std::string_view nodeId) {
    auto* journal = StatsManager::Instance();
    if (!journal) throw MissingValueException(nodeId, "the scene's StatsManager");
    return *journal;
}

// Places each name at its GraphIndex and leaves out negative ones: index 4 fills place 4, index -1
// is skipped. An index of 37 or more makes at() throw while the program starts. A place no key
// claims stays an empty name.
const std::array<std::string_view, 37> GetGlobalStatNode::KEYS = [] {
    std::array<std::string_view, 37> keys{};
    for (const auto& key : GlobalStats::KEYS)
        if (key.GraphIndex >= 0) keys.at(static_cast<size_t>(key.GraphIndex)) = key.Name;
    return keys;
}();

// Label and value share a position, so choosing the label at place 5 stores 5, the index into
// KEYS.
GetGlobalStatNode::GetGlobalStatNode() {
    for (size_t i = 0; i < KEYS.size(); ++i) {
        _options.emplace_back(KEYS[i]);
        _optionsIndex.push_back(static_cast<int32_t>(i));
    }
}

// The key is not checked here; a bad one fails at the pull.
void GetGlobalStatNode::LoadFields(platform::AssetReader& reader) {
    _key = reader.Optional<int32_t>("_key");
}

void GetGlobalStatNode::CopyAuthoredFields(const Node& from) {
    _key = static_cast<const GetGlobalStatNode&>(from)._key;
}

NodeValue GetGlobalStatNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // Valid keys run from 0 to 36, so -1 and 37 both throw. This comes before the journal is
    // sought and guards the array access below.
    if (_key < 0 || static_cast<size_t>(_key) >= KEYS.size())
        throw std::out_of_range(
            fmt::format("Index {0} is out of range of the {1} lifetime keys", _key, KEYS.size()));
    // The cast makes the value an int32_t, in line with the Int port.
    return static_cast<int32_t>(RequireJournal(GetID()).GetGlobalData(KEYS[static_cast<size_t>(_key)]));
}

// Derived nodes supply only Count, which runs once the manager is known to exist.
NodeValue MissionMedalsCountNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    auto* missions = MissionManager::Instance();
    if (!missions) throw MissingValueException(GetID(), "the scene's MissionManager");
    return Count(*missions);
}

int32_t GetMissionsWithAllMedalsCountNode::Count(MissionManager& missions) const {
    return missions.GetMissionWithAllMedalsCount();
}

int32_t GetMissionsWithAnyMedalsCountNode::Count(MissionManager& missions) const {
    return missions.GetMissionWithAnyMedalsCount();
}

const NodeLayout* GetGlobalStatNode::Layout() const {
    static const NodeLayout layout{"Get Global Stats", 200, 100, {ports::Out(OUTOUP_NAME, "Int")}};
    return &layout;
}

const NodeLayout* GetMissionsWithAllMedalsCountNode::Layout() const {
    static const NodeLayout layout{"Mission Count All Medals", 200, 100, {ports::Out("Value", "Int")}};
    return &layout;
}

const NodeLayout* GetMissionsWithAnyMedalsCountNode::Layout() const {
    static const NodeLayout layout{"Mission Count Any Medals", 200, 100, {ports::Out("Value", "Int")}};
    return &layout;
}

} // namespace quelvar
