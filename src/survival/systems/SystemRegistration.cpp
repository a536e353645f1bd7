/*
 * Registers the four ship system classes with the asset database, each under a string equal to its
 * class name.
 */
#include "survival/systems/SystemRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "survival/crafting/CraftingData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/systems/SimpleSystem.h"
#include "survival/systems/SuitData.h"

namespace quelvar {

void RegisterShipSystemTypes(platform::AssetDatabase& database) {
    // These strings are separate from the C++ names, so renaming a class leaves them as they are.
    database.RegisterType<SimpleSystem>("SimpleSystem");
    database.RegisterType<SuitData>("SuitData");
    database.RegisterType<CraftingData>("CraftingData");
    database.RegisterType<ExpeditionData>("ExpeditionData");
}

} // namespace quelvar
