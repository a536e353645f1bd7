/*
 * Ties the type name "LengthsRanges" to its class in the asset database given by the caller.
 */
#include "station/workshop/WorkshopRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "station/workshop/LengthsRanges.h"

namespace quelvar {

void RegisterWorkshopTypes(platform::AssetDatabase& database) {
    database.RegisterType<LengthsRanges>("LengthsRanges");
}

} // namespace quelvar
