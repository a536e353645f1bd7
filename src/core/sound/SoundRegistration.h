#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the sound slots' asset type ("SoundSlot") with the database.
void RegisterSoundTypes(platform::AssetDatabase& database);

} // namespace quelvar
