/*
 * Ties the name "SaveEvent" to its C++ type in the given database.
 */
#include "core/save/SaveRegistration.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterSaveTypes(platform::AssetDatabase& database) {
    database.RegisterType<SaveEvent>("SaveEvent");
}

} // namespace quelvar
