#pragma once

#include "platform/assets/AssetReader.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

// An authored text that may be absent (missing or null), which is not the
// empty text; another kind of value is reported and reads as absent.
inline std::optional<std::string> ReadOptionalText(platform::AssetReader& reader, std::string_view field) {
    const auto* value = reader.Field(field);
    if (!value || value->is_null()) return std::nullopt;
    if (!value->is_string()) {
        reader.Error(field, "must be a text or null");
        return std::nullopt;
    }
    return value->get<std::string>();
}

} // namespace quelvar
