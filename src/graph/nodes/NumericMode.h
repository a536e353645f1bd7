#pragma once

#include "graph/events/AuthoredEnum.h"
#include "graph/values/EValueType.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace quelvar {

// The authoring tool's bookkeeping of a node's port building; saved with the
// canvas, never read by the game.
inline void SkipPortBuildingFields(platform::AssetReader& reader) {
    for (const char* field : {"_created", "_isBeingDuplicated", "_typeConnection"}) {
        reader.Field(field);
    }
}

// The authored mode of a node that computes with ints or floats; any other
// value type is stored as authored and fails when the node computes.
inline EValueType ReadNumericMode(platform::AssetReader& reader) {
    reader.Field("_lastType");
    SkipPortBuildingFields(reader);
    return ReadAuthoredEnum<EValueType, EValueType::INT, EValueType::STATUS>(reader, "_type",
                                                                             EValueType::INT);
}

[[noreturn]] inline void ThrowUnsupportedNumericMode(std::string_view nodeId, EValueType mode) {
    throw std::out_of_range(fmt::format("{0} computes with ints or floats, not with values of type {1}",
                                        nodeId, static_cast<int32_t>(mode)));
}

// The port type of a mode's values: "Int" or "Float".
inline std::string_view NumericPortType(std::string_view nodeId, EValueType mode) {
    if (mode == EValueType::INT) return "Int";
    if (mode == EValueType::FLOAT) return "Float";
    ThrowUnsupportedNumericMode(nodeId, mode);
}

} // namespace quelvar
