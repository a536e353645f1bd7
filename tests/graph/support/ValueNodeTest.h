#pragma once

#include "graph/runtime/QuelvarNode.h"
#include "graph/support/GraphTest.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvar::testing {

// Pulls value nodes of the canvases in tests/fixtures/graph/values, where
// each canvas's node 0 is the node under test.
class ValueNodeTest : public GraphTest {
protected:
    ValueNodeTest() { LoadFixtures("values"); }

    template <NodeReadable T = NodeValue> T Pull(std::string_view guid, int32_t output = 0) {
        auto& canvas = Canvas(guid);
        return NodeAt<QuelvarNode>(canvas, 0).GetValueWithErrorHandling<T>(output, canvas);
    }
    // The message of the failure a pull raises.
    template <NodeReadable T = NodeValue> std::string FailureOf(std::string_view guid, int32_t output = 0) {
        const auto failure = NodeFailure([&] { Pull<T>(guid, output); });
        return failure ? failure->what() : "";
    }
    // The message of a failure wrapped at node 0 of the canvas.
    static std::string AtNode0(std::string_view node, std::string_view guid, std::string_view message) {
        return WrappedMessage(node, 0, guid, message);
    }
};

// Same boxed number type and value; floats match when both are not-a-number or equal
// with the same sign, so -0 and +0 differ.
void ExpectSameValue(const NodeValue& actual, const NodeValue& expected);

} // namespace quelvar::testing
