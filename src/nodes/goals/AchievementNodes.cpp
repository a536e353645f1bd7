/*
 * Feeds one authored achievement into the achievement system, as progress or as an outright
 * unlock. Both nodes get the achievement through RequireAchievement, skip the report when it is
 * already achieved, and continue the flow either way. An unset achievement throws instead, and the
 * flow stops there.
 */
#include "nodes/goals/AchievementNodes.h"

#include "graph/authoring/NodeLayout.h"
#include "outcomes/achievements/Achievement.h"
#include "outcomes/achievements/AchievementsSystem.h"
#include "platform/assets/AssetReader.h"

#include <stdexcept>

namespace quelvar {

void AchievementNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_achievement", _achievement);
}

void AchievementNode::CopyAuthoredFields(const Node& from) {
    _achievement = static_cast<const AchievementNode&>(from)._achievement;
}

// The std::string copy is needed because std::runtime_error takes no string_view. The method is
// const yet returns a changeable achievement, as only the pointer belongs to the node.
Achievement& AchievementNode::RequireAchievement() const {
    if (!_achievement) throw std::runtime_error(std::string(NO_ACHIEVEMENT_ERROR));
    return *_achievement;
}

void ProgressAchievementNode::LoadFields(platform::AssetReader& reader) {
    AchievementNode::LoadFields(reader);
    _maxValue = reader.Optional<int32_t>("_maxValue");
}

void ProgressAchievementNode::CopyAuthoredFields(const Node& from) {
    AchievementNode::CopyAuthoredFields(from);
    _maxValue = static_cast<const ProgressAchievementNode&>(from)._maxValue;
}

void ProgressAchievementNode::Execute(NodeCanvas& canvas) {
    // Pulled on every run, so the nodes behind it run even once the achievement is done.
    const auto progress = GetInputValue<int32_t>(Input(PROGRESS_INPUT), canvas);
    Achievement& achievement = RequireAchievement();
    // With progress 3 and _maxValue 10 the system gets 3 and 10 as they are: nothing is clamped or
    // added up here.
    if (!achievement.IsAchieved()) AchievementsSystem::ProgressAchievement(achievement, progress, _maxValue);
    ContinueFlow(OUTPUT_FLOW_INDEX, canvas);
}

void UnlockAchievementNode::Execute(NodeCanvas& canvas) {
    Achievement& achievement = RequireAchievement();
    if (!achievement.IsAchieved()) AchievementsSystem::UnlockAchievement(achievement);
    ContinueFlow(OUTPUT_FLOW_INDEX, canvas);
}

const NodeLayout* ProgressAchievementNode::Layout() const {
    // Progress is the second input, in step with PROGRESS_INPUT being 1, so the two must change
    // together.
    static const NodeLayout layout{
        "Progress achievement",
        200,
        100,
        {ports::MultiIn("In", "Flow"), ports::In("Progress", "Int"), ports::Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* UnlockAchievementNode::Layout() const {
    static const NodeLayout layout{
        "Unlock achievement", 200, 100, {ports::MultiIn("In", "Flow"), ports::Out("Out", "Flow")}};
    return &layout;
}

} // namespace quelvar
