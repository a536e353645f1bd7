/*
 * Two flow nodes on a shared base that loads, copies and guards the achievement pointer; the
 * subclasses add their own ports, fields and Execute.
 */
#pragma once

#include "graph/runtime/QuelvarNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Achievement;

// A flow node that reports its achievement through the achievement system,
// unless it is achieved already, then continues on "Out".
class AchievementNode : public QuelvarNode {
public:
    static constexpr std::string_view NO_ACHIEVEMENT_ERROR = "Achievement has not been set.";
    static constexpr int32_t INPUT_FLOW_INDEX = 0;
    static constexpr int32_t OUTPUT_FLOW_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;
    // Throws std::runtime_error with NO_ACHIEVEMENT_ERROR when none is set, so callers need no
    // null test.
    Achievement& RequireAchievement() const;

private:
    // Out of reach for subclasses, which have to go through RequireAchievement.
    Achievement* _achievement = nullptr;
};

class ProgressAchievementNode final : public AchievementNode {
public:
    static constexpr std::string_view ID = "GE_ProgressAchievementNode";
    static constexpr int32_t PROGRESS_INPUT = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;
    void Execute(NodeCanvas& canvas) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    // Unlike the progress it has no input port, and it is passed on as loaded, 0 included.
    int32_t _maxValue = 0;
};

class UnlockAchievementNode final : public AchievementNode {
public:
    static constexpr std::string_view ID = "GE_UnlockAchievementNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

} // namespace quelvar
