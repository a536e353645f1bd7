/*
 * Ties three expedition asset classes to the strings the database knows them by; the strings are
 * separate literals, so renaming a class does not change them.
 */
#include "survival/expeditions/ExpeditionRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "survival/expeditions/DestinationMap.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/expeditions/ExpeditionThreat.h"

namespace quelvar {

void RegisterExpeditionTypes(platform::AssetDatabase& database) {
    database.RegisterType<ExpeditionThreat>("ExpeditionThreat");
    database.RegisterType<ExpeditionDestination>("ExpeditionDestination");
    database.RegisterType<DestinationMap>("DestinationMap");
}

} // namespace quelvar
