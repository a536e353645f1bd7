/*
 * Registers the lamp listener list with the asset database, so it can be loaded by name.
 */
#include "station/lamps/LampsRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "station/lamps/ComputerLampsListenerList.h"

namespace quelvar {

void RegisterLampsTypes(platform::AssetDatabase& database) {
    database.RegisterType<ComputerLampsListenerList>("ComputerLampsListenerList");
}

} // namespace quelvar
