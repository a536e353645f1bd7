/*
 * Reads font faces and text materials from asset fields. Bad values are reported to the reader and
 * replaced by usable ones, so loading carries on to the next field.
 */
#include "platform/render/FontMaterial.h"

#include "platform/assets/AssetReader.h"

#include <vector>

namespace quelvar::platform {

namespace {

Color ReadColor(AssetReader& reader, std::string_view field, Color fallback) {
    const auto channels = reader.Optional<std::vector<int>>(field);
    // An empty list keeps the fallback without an error.
    if (channels.empty()) return fallback;
    if (channels.size() != 4) {
        reader.Error(field, "must hold red, green, blue and alpha");
        return fallback;
    }
    // Checked before the narrowing casts, which would wrap 256 to 0.
    for (const int channel : channels)
        if (channel < 0 || channel > 255) {
            reader.Error(field, "channels must lie in 0 to 255");
            return fallback;
        }
    return {static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
            static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])};
}

} // namespace

void FontAsset::Load(AssetReader& reader) {
    Bold = reader.Optional<bool>("Bold", false);
}

void FontMaterial::Load(AssetReader& reader) {
    // The colour already held is the fallback, so a missing field keeps the member's default,
    // whereas a missing outline width becomes 0.
    FaceColor = ReadColor(reader, "FaceColor", FaceColor);
    OutlineColor = ReadColor(reader, "OutlineColor", OutlineColor);
    OutlineWidth = reader.Optional<float>("OutlineWidth", 0);
    if (OutlineWidth < 0) {
        reader.Error("OutlineWidth", "must not be negative");
        OutlineWidth = 0;
    }
}

} // namespace quelvar::platform
