#include "station/visuals/VisualId.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

void VisualId::Load(platform::AssetReader& reader) {
    // Authoring notes only; nothing of the game reads them.
    reader.Optional<std::string>("_id");
    reader.Optional<std::string>("_prefix");
}

} // namespace quelvar
