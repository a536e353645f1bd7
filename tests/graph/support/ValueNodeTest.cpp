/*
 * Compares boxed numbers by type first and then by value, with separate handling for not-a-number
 * and signed zero.
 */
#include "graph/support/ValueNodeTest.h"

#include <cmath>

namespace quelvar::testing {

void ExpectSameValue(const NodeValue& actual, const NodeValue& expected) {
    // A type mismatch ends the comparison here, before either value is read as a type it may not
    // hold.
    ASSERT_EQ(actual.TypeName(), expected.TypeName());
    if (expected.TypeName() != NodeTypeName<float>()) {
        EXPECT_EQ(actual.As<int32_t>(), expected.As<int32_t>());
        return;
    }
    const float value = actual.As<float>();
    const float wanted = expected.As<float>();
    // Not-a-number never equals itself, so plain equality would fail even for matching results.
    if (std::isnan(wanted)) {
        EXPECT_TRUE(std::isnan(value)) << value;
    } else {
        EXPECT_EQ(value, wanted);
        // Equality treats -0 and +0 as the same, so the sign is compared separately.
        EXPECT_EQ(std::signbit(value), std::signbit(wanted)) << value;
    }
}

} // namespace quelvar::testing
