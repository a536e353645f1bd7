/*
 * Reads a material's tint and sprite; a bad tint is reported and leaves the old one in place,
 * while the sprite is read either way.
 */
#include "scavenge/walls/Material.h"

#include "platform/assets/AssetReader.h"

#include <algorithm>

namespace quelvar {

void Material::Load(platform::AssetReader& reader) {
    const auto tint = reader.Required<std::vector<int>>("Tint", {255, 255, 255, 255});
    // Checked as int, because 300 cast to uint8_t would silently become 44.
    if (tint.size() != 4 || std::any_of(tint.begin(), tint.end(), [](int c) { return c < 0 || c > 255; })) {
        reader.Error("Tint", "must hold four values from 0 to 255");
    } else {
        Tint = {static_cast<uint8_t>(tint[0]), static_cast<uint8_t>(tint[1]), static_cast<uint8_t>(tint[2]),
                static_cast<uint8_t>(tint[3])};
    }
    Sprite = AuthoredSprite::Read(reader, "Sprite");
}

} // namespace quelvar
