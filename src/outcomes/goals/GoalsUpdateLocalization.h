/*
 * Holds the localized terms for an achieved, a failed and an updated goal as one loadable asset.
 * Load fills the terms from the asset's fields, and the accessors hand them out by reference, so a
 * caller must not keep one longer than the asset lives.
 */
#pragma once

#include "core/base/TZAsset.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/LocalizedString.h"

#include <string>
#include <string_view>

namespace quelvar {

// The three lines the goal manager posts into the day's report.
class GoalsUpdateLocalization : public TZAsset {
public:
    // Variable name under which a goal's name goes into a term; it must match the placeholder in
    // the translated texts.
    static constexpr std::string_view GOAL_NAME_LOCALIZATION_VARIABLE = "GOAL_NAME";

    void Load(platform::AssetReader& reader) override {
        _goalAchievedTerm.Term = reader.Optional<std::string>("_goalAchievedTerm");
        _goalFailedTerm.Term = reader.Optional<std::string>("_goalFailedTerm");
        _goalUpdateTerm.Term = reader.Optional<std::string>("_goalUpdateTerm");
    }

    const platform::LocalizedString& GoalAchievedTerm() const { return _goalAchievedTerm; }
    const platform::LocalizedString& GoalFailedTerm() const { return _goalFailedTerm; }
    const platform::LocalizedString& GoalUpdateTerm() const { return _goalUpdateTerm; }

private:
    platform::LocalizedString _goalAchievedTerm;
    platform::LocalizedString _goalFailedTerm;
    platform::LocalizedString _goalUpdateTerm;
};

} // namespace quelvar
