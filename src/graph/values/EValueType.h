#pragma once

#include <cstdint>

namespace quelvar {

// The kind of value a switch, comparison or arithmetic node works on; stored
// as its number.
enum class EValueType : int32_t {
    INT = 0,
    FLOAT = 1,
    STRING = 2,
    BOOL = 3,
    CHARACTER = 4,
    ITEM = 5,
    STATUS = 6
};

} // namespace quelvar
