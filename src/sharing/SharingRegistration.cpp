/*
 * Registers GrabRecorderDataSystem with the asset database under a string that repeats the class
 * name.
 */
#include "sharing/SharingRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "sharing/capture/GrabRecorderDataSystem.h"

namespace quelvar::sharing {

void RegisterSharingTypes(platform::AssetDatabase& database) {
    database.RegisterType<GrabRecorderDataSystem>("GrabRecorderDataSystem");
}

} // namespace quelvar::sharing
