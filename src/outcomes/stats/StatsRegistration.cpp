/*
 * Ties three statistics classes to the type names the asset database knows them by; each name
 * repeats its class name.
 */
#include "outcomes/stats/StatsRegistration.h"

#include "outcomes/stats/EndGameStat.h"
#include "outcomes/stats/GlobalStats.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterStatsTypes(platform::AssetDatabase& database) {
    database.RegisterType<GlobalStats>("GlobalStats");
    database.RegisterType<EndGameStat>("EndGameStat");
    database.RegisterType<EndGameStatSet>("EndGameStatSet");
}

} // namespace quelvar
