#include "survival/expeditions/ExpeditionRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "survival/expeditions/ExpeditionThreat.h"

namespace quelvar {

void RegisterExpeditionTypes(platform::AssetDatabase& database) {
    database.RegisterType<ExpeditionThreat>("ExpeditionThreat");
}

} // namespace quelvar
