#pragma once

#include "graph/errors/GraphExceptions.h"

#include <string_view>

namespace quelvar {

// The object a node needs; none fails the node naming what it missed.
template <typename T> T& Require(T* object, std::string_view nodeId, std::string_view what) {
    if (!object) throw MissingValueException(nodeId, what);
    return *object;
}

} // namespace quelvar
