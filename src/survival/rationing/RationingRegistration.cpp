/*
 * Ties type names to their C++ classes in the asset database; the strings are keys, independent of
 * the class names.
 */
#include "survival/rationing/RationingRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "survival/rationing/RationingData.h"
#include "survival/rationing/RationingListenerList.h"

namespace quelvar {

void RegisterRationingTypes(platform::AssetDatabase& database) {
    database.RegisterType<RationingData>("RationingData");
    database.RegisterType<RationingListenerList>("RationingListenerList");
}

} // namespace quelvar
