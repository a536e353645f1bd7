/*
 * Lets the asset database turn assets of the kind "SurvivalReferenceList" into objects of that
 * class.
 */
#include "station/registry/RegistryRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "station/registry/SurvivalReferenceList.h"

namespace quelvar {

void RegisterRegistryTypes(platform::AssetDatabase& database) {
    database.RegisterType<SurvivalReferenceList>("SurvivalReferenceList");
}

} // namespace quelvar
