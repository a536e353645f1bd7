/*
 * A missing achievement counts as locked, and nothing here switches the object back on after a
 * later unlock.
 */
#include "outcomes/achievements/EnableIfAchievementUnlocked.h"

#include "outcomes/achievements/Achievement.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void EnableIfAchievementUnlocked::OnEnable() {
    if (!_achievement || !_achievement->IsAchieved()) Object().SetActive(false);
}

} // namespace quelvar
