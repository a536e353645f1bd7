#pragma once

#include "graph/events/AuthoredEnum.h"
#include "graph/values/EValueType.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quelvar {

// The authoring tool's bookkeeping of a node whose ports follow its mode, kept
// with the node so a rebuild knows what it built last; the game never reads it.
struct PortBuilding {
    EValueType LastType = EValueType::INT;
    bool Created = false;
    bool IsBeingDuplicated = false;
    // The port type the tool gives the rebuilt value ports.
    std::string TypeConnection;

    void Read(platform::AssetReader& reader) {
        LastType = ReadAuthoredEnum<EValueType, EValueType::INT, EValueType::STATUS>(reader, "_lastType",
                                                                                     EValueType::INT);
        Created = reader.Optional<bool>("_created");
        IsBeingDuplicated = reader.Optional<bool>("_isBeingDuplicated");
        TypeConnection = reader.Optional<std::string>("_typeConnection");
    }

    // A copy is marked as being duplicated; the rest is taken as it is.
    void CopyFrom(const PortBuilding& from) {
        *this = from;
        IsBeingDuplicated = true;
    }

    // Whether the mode differs from the last one built: then the ports are no longer
    // created and the mode becomes the last one. A copy being duplicated is rebuilt too.
    bool HasTypeChanged(EValueType type) {
        const bool changed = type != LastType;
        if (changed) {
            Created = false;
            LastType = type;
        } else if (IsBeingDuplicated) {
            Created = false;
        }
        return changed;
    }
};

// The authored mode of a node that computes with ints or floats; any other
// value type is stored as authored and fails when the node computes.
inline EValueType ReadNumericMode(platform::AssetReader& reader, PortBuilding& ports) {
    ports.Read(reader);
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
