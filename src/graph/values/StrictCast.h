#pragma once

#include "graph/values/NodeValue.h"
#include "platform/errors/EngineException.h"

#include <fmt/format.h>

#include <type_traits>

namespace quelvar {

// Plain values that must be present to be taken.
template <typename T>
concept BoxedValueType = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, float> ||
    std::same_as<T, LocalizedString> || NodeEnum<T>;

// Takes a boxed value as exactly T, the rule of every write into a typed
// store. A plain type must be present (none is a missing value) and be
// exactly T, with no conversion; a reference type takes none as empty, or an
// object of T or of a type derived from it. Anything else is an invalid cast.
template <NodeReadable T> T StrictCast(const NodeValue& value) {
    if constexpr (BoxedValueType<T>) {
        if (value.IsNull()) {
            throw platform::EngineException(
                fmt::format("A value of type {0} was expected, but there is none", NodeTypeName<T>()));
        }
    }
    try {
        return value.As<T>();
    } catch (const MismatchedOutputTypeException&) {
        throw InvalidCastException(value.TypeName(), NodeTypeName<T>());
    }
}

} // namespace quelvar
