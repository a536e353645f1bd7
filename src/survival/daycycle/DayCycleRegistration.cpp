/*
 * Ties the type names "SurvivalData" and "Scheduler" to their C++ classes in the given asset
 * database, keeping no state itself.
 */
#include "survival/daycycle/DayCycleRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/scheduler/Scheduler.h"

namespace quelvar {

void RegisterDayCycleTypes(platform::AssetDatabase& database) {
    database.RegisterType<SurvivalData>("SurvivalData");
    database.RegisterType<Scheduler>("Scheduler");
}

} // namespace quelvar
