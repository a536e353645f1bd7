/*
 * Binds the SoundSlot class to the type name under which the asset database knows it.
 */
#include "core/sound/SoundRegistration.h"

#include "core/sound/SoundSlot.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterSoundTypes(platform::AssetDatabase& database) {
    database.RegisterType<SoundSlot>("SoundSlot");
}

} // namespace quelvar
