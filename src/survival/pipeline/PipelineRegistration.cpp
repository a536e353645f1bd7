/*
 * Binds each pipeline class to a type name in the asset database. The names are plain strings, so
 * renaming a class does not change them.
 */
#include "survival/pipeline/PipelineRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "survival/pipeline/CustomEndOfDayProcessingRegistrationData.h"
#include "survival/pipeline/EndOfDayListenerList.h"

namespace quelvar {

void RegisterPipelineTypes(platform::AssetDatabase& database) {
    database.RegisterType<EndOfDayListenerList>("EndOfDayListenerList");
    database.RegisterType<CustomEndOfDayProcessingRegistrationData>(
        "CustomEndOfDayProcessingRegistrationData");
}

} // namespace quelvar
