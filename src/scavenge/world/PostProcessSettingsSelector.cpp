/*
 * Looks up the current quality level's name among the authored rows and hands the matching profile
 * to the component.
 */
#include "scavenge/world/PostProcessSettingsSelector.h"

#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace quelvar {

void PostProcessSettingsSelector::CustomAwake() {
    auto* component = PostProcessComponent.Get();
    const auto& names = platform::QualitySettings::Names();
    const auto level = static_cast<size_t>(platform::QualitySettings::Level());
    // A negative level becomes a huge size_t in the cast, so this one test covers both ends.
    if (!component || level >= names.size()) return;
    const auto row = std::ranges::find(Levels, names[level], &PostProcessSettingsLevel::Name);
    if (row != Levels.end()) component->SetProfile(row->Profile);
}

} // namespace quelvar
