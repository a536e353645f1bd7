#include "graph/nodes/NumberConversions.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace quelvar {

namespace {

constexpr double INT32_MIN_VALUE = std::numeric_limits<int32_t>::min();
constexpr double INT32_MAX_VALUE = std::numeric_limits<int32_t>::max();

} // namespace

int32_t RoundToInt32(double value) {
    if (std::isnan(value)) throw std::overflow_error("Not-a-number has no nearest int");
    // The rounded value must fit, so the bounds sit half a step outside the range.
    if (value >= INT32_MAX_VALUE + 0.5 || value < INT32_MIN_VALUE - 0.5) {
        throw std::overflow_error(fmt::format("{0} is outside the range of an int", value));
    }
    // The default rounding mode rounds halves to even.
    return static_cast<int32_t>(std::nearbyint(value));
}

int32_t TruncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    const double widened = value;
    if (widened >= INT32_MAX_VALUE) return std::numeric_limits<int32_t>::max();
    if (widened <= INT32_MIN_VALUE) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(widened);
}

} // namespace quelvar
