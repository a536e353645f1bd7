/*
 * Checks how a node's input is answered when it is read as a given type, and how a NodeValue gives
 * up what it holds. The canvas tests run small fixtures in which node 1 reads and a further node
 * may act as the source; the last test uses NodeValue alone. The rule throughout is that a value
 * is not converted: a request must fit the held type, with enums readable as int, int readable as
 * an enum, and pointers readable as a base class.
 */
#include "graph/functions/NodeFunction.h"
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"

#include <gmock/gmock.h>

#include <functional>

namespace quelvar::testing {
namespace {

class ValueReadTest : public GraphTest {
protected:
    ValueReadTest() { LoadFixtures("reads"); }

    // Runs the canvas and returns what its reader (node 1) read.
    NodeValue ReadIn(std::string_view guid) {
        auto& canvas = Canvas<TestEvent>(guid);
        canvas.ExecuteNode("EE_OnActionNode");
        return NodeAt<TestReadNode>(canvas, 1).Result();
    }
};

// Default reads give the empty value of the requested type: 0, false, null or an empty text. A
// none that is read as an int also ends up as 0 and does not fail.
TEST_F(ValueReadTest, EachReadFormAndRequestedTypeGivesItsValue) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    struct Case {
        const char* Guid;
        std::function<void(const NodeValue&)> Check;
    };
    // Fetched beforehand so that its row can compare addresses: reading through the base class has
    // to give this very object.
    auto& baseClass = Canvas<TestEvent>("graph-read-base-class");
    const Case cases[] = {
        {"graph-read-default-int", [](const NodeValue& v) { EXPECT_EQ(v.As<int32_t>(), 0); }},
        {"graph-read-default-bool", [](const NodeValue& v) { EXPECT_EQ(v.As<bool>(), false); }},
        {"graph-read-default-event", [](const NodeValue& v) { EXPECT_TRUE(v.IsNull()); }},
        {"graph-read-default-localized",
         [](const NodeValue& v) { EXPECT_EQ(v.As<LocalizedString>(), LocalizedString{}); }},
        {"graph-read-fallback", [](const NodeValue& v) { EXPECT_EQ(v.As<int32_t>(), 7); }},
        {"graph-read-field-kept", [](const NodeValue& v) { EXPECT_EQ(v.As<int32_t>(), 7); }},
        {"graph-read-field-pulled", [](const NodeValue& v) { EXPECT_EQ(v.As<int32_t>(), 3); }},
        {"graph-read-null-as-int", [](const NodeValue& v) { EXPECT_EQ(v.As<int32_t>(), 0); }},
        {"graph-read-enum", [](const NodeValue& v) { EXPECT_EQ(v.As<TestEnum>(), TestEnum::Two); }},
        {"graph-read-base-class", [&](const NodeValue& v) { EXPECT_EQ(v.As<NodeCanvas*>(), &baseClass); }},
        // The flag alone decides: a connection behind an unflagged input is never pulled.
        {"graph-read-flag-decides", [](const NodeValue& v) { EXPECT_EQ(v.As<int32_t>(), 0); }},
        {"graph-read-multi-unconnected", [](const NodeValue& v) { EXPECT_EQ(v.As<int32_t>(), 7); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Guid);
        entry.Check(ReadIn(entry.Guid));
    }
    // The 0 read above could also have come from a source that supplies 0. The pull count settles
    // it, because the source was not asked at all.
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("graph-read-flag-decides"), 2).Pulls(), 0);
}

// Nothing is cached between reads: a reader that reads twice makes its source work twice, so a
// source with side effects repeats them.
TEST_F(ValueReadTest, EveryReadPullsTheSourceAgain) {
    EXPECT_EQ(ReadIn("graph-read-twice").As<int32_t>(), 4);
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("graph-read-twice"), 2).Pulls(), 2);
}

// A type mismatch is reported by the source, node 2, since it was reached and could not serve the
// type. Where there is no single connection to follow, the reader itself, node 1, is named.
TEST_F(ValueReadTest, ReadsThatCannotBeAnsweredFailAtTheRightNode) {
    struct Case {
        const char* Guid;
        const char* Node;
        int Index;
        const char* Message;
    };
    const Case cases[] = {
        {"graph-read-other-class", "Event Ref", 2,
         "This output is of the type testing::TestEvent, not NodeFunction"},
        // A multi-input keeps its sources in its own list: reading it as a value finds none.
        {"graph-read-multi-input", "Reader", 1,
         "Input \"Value\" of node TEST_ReadNode has no single connection to read from"},
        {"graph-read-no-connection", "Reader", 1,
         "Input \"Value\" of node TEST_ReadNode has no single connection to read from"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Guid);
        const auto failure = NodeFailure([&] { ReadIn(entry.Guid); });
        ASSERT_TRUE(failure);
        // The guid is also passed as the expected canvas name, so the fixtures listed here must
        // keep their name equal to their guid.
        EXPECT_EQ(failure->what(), WrappedMessage(entry.Node, entry.Index, entry.Guid, entry.Message));
    }
}

TEST(NodeValueTest, RequestedTypeDecidesWithoutConverting) {
    TestEvent event;
    const NodeValue number(int32_t{2});
    EXPECT_EQ(number.As<int32_t>(), 2);
    // Enums and ints are interchangeable by number in both directions: 2 reads as TestEnum::Two,
    // and TestEnum::One reads as 1.
    EXPECT_EQ(number.As<TestEnum>(), TestEnum::Two);
    EXPECT_EQ(NodeValue(TestEnum::One).As<int32_t>(), 1);
    EXPECT_EQ(NodeValue(&event).As<QuelvarEvent*>(), &event);
    EXPECT_EQ(NodeValue(&event).As<platform::DataAsset*>(), &event);
    // Asking for a NodeValue gives the value itself with its type intact, so a further As still
    // works on it.
    EXPECT_EQ(NodeValue(&event).As<NodeValue>().As<NodeCanvas*>(), &event);
    // A null pointer reads as null through a base class; it is not a mismatch.
    EXPECT_EQ(NodeValue(static_cast<TestEvent*>(nullptr)).As<NodeCanvas*>(), nullptr);

    const auto shared = std::make_shared<TestEvent>();
    EXPECT_EQ(NodeValue(shared).As<std::shared_ptr<NodeCanvas>>(), shared);
    // A shared pointer can also be read as a raw one. The raw pointer does not own the object, so
    // a shared owner must outlive its use.
    EXPECT_EQ(NodeValue(shared).As<NodeCanvas*>(), shared.get());

    // Even a widening read such as int 2 as float is refused. The message gives the held type
    // first and the requested one second, and pointers appear as the class they point to.
    const std::pair<std::function<void()>, const char*> mismatches[] = {
        {[&] { number.As<float>(); }, "This output is of the type int, not float"},
        {[&] { number.As<bool>(); }, "This output is of the type int, not bool"},
        {[] { NodeValue(1.5f).As<int32_t>(); }, "This output is of the type float, not int"},
        {[] { NodeValue(true).As<int32_t>(); }, "This output is of the type bool, not int"},
        {[] { NodeValue("Oxygen").As<LocalizedString>(); },
         "This output is of the type string, not LocalizedString"},
        {[&] { number.As<NodeCanvas*>(); }, "This output is of the type int, not NodeCanvas"},
        {[&] { NodeValue(&event).As<NodeFunction*>(); },
         "This output is of the type testing::TestEvent, not NodeFunction"},
        {[&] { NodeValue(&event).As<int32_t>(); }, "This output is of the type testing::TestEvent, not int"},
    };
    for (const auto& [read, message] : mismatches) {
        try {
            read();
            // Reached only if the read returned normally, so a conversion that starts to succeed
            // is reported together with the message that was expected.
            ADD_FAILURE() << "no mismatch for: " << message;
        } catch (const MismatchedOutputTypeException& mismatch) {
            EXPECT_STREQ(mismatch.what(), message);
        }
    }
}

} // namespace
} // namespace quelvar::testing
