/*
 * Makes the achievement and the achievement list known to the asset database, each under its own
 * class name.
 */
#include "outcomes/achievements/AchievementRegistration.h"

#include "outcomes/achievements/Achievement.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterAchievementTypes(platform::AssetDatabase& database) {
    database.RegisterType<Achievement>("Achievement");
    database.RegisterType<AchievementList>("AchievementList");
}

} // namespace quelvar
