#pragma once

#include "platform/assets/AssetReader.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// An enumeration authored as its number; a number outside FIRST..LAST is
// reported and gives the fallback.
template <typename E, E FIRST, E LAST>
E ReadAuthoredEnum(platform::AssetReader& reader, std::string_view field, E fallback) {
    const auto value = reader.Optional<int32_t>(field, static_cast<int32_t>(fallback));
    if (value < static_cast<int32_t>(FIRST) || value > static_cast<int32_t>(LAST)) {
        reader.Error(field, "is not one of the values of its enumeration");
        return fallback;
    }
    return static_cast<E>(value);
}

} // namespace quelvar
