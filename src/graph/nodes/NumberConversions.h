#pragma once

#include <cstdint>

namespace quelvar {

// The nearest int, halves to the even neighbour; not-a-number and values
// outside the int range throw std::overflow_error.
int32_t RoundToInt32(double value);

// Truncated toward zero; values beyond the int range give the nearest limit.
int32_t TruncateToInt32(float value);

} // namespace quelvar
