/*
 * Tells the asset database which framework data types exist and the name each one goes by. It
 * registers types only and creates no data objects. The types cover settings, sessions, logs,
 * time, profiles, localization and state machines.
 */
#include "core/framework/FrameworkRegistration.h"

#include "core/framework/BasicFSMData.h"
#include "core/framework/ConsoleData.h"
#include "core/framework/DebugData.h"
#include "core/framework/LocalizationData.h"
#include "core/framework/ProfileData.h"
#include "core/framework/SessionData.h"
#include "core/framework/SettingsData.h"
#include "core/framework/TimeData.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterFrameworkTypes(platform::AssetDatabase& database) {
    using namespace framework;
    // The name is a plain string beside the type. Renaming the class leaves it as it is, and
    // nothing here keeps the two in step.
    database.RegisterType<SettingsData>("SettingsData");
    database.RegisterType<GameSessionData>("GameSessionData");
    database.RegisterType<PlaySessionData>("PlaySessionData");
    database.RegisterType<SceneSessionData>("SceneSessionData");
    database.RegisterType<OnlineSessionData>("OnlineSessionData");
    // DebugData and ConsoleData have an empty Load, so they take nothing from their asset and
    // start without text.
    database.RegisterType<DebugData>("DebugData");
    database.RegisterType<ConsoleData>("ConsoleData");
    database.RegisterType<TimeData>("TimeData");
    database.RegisterType<ProfileCollectionData>("ProfileCollectionData");
    database.RegisterType<ProfileData>("ProfileData");
    database.RegisterType<UnlockData>("UnlockData");
    database.RegisterType<AchievementData>("AchievementData");
    database.RegisterType<UnlockCollectionData>("UnlockCollectionData");
    database.RegisterType<PlayerStatsData>("PlayerStatsData");
    database.RegisterType<LocalizationData>("LocalizationData");
    // These are the data of a machine and of a single state; BasicState itself is not registered
    // in this function.
    database.RegisterType<BasicFSMData>("BasicFSMData");
    database.RegisterType<BasicStateData>("BasicStateData");
}

} // namespace quelvar
