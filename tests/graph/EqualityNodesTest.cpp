/*
 * Checks the nodes that answer with a bool about their inputs: equal, not equal and whether a list
 * is empty. Each case is a canvas found by guid. Pull reads a bool from one of its nodes, Failure
 * makes the same read but keeps the message, and Wrapped builds the text to compare it with. In
 * the comparison canvases node 0 tests for equal and node 1 for not equal.
 */
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"
#include "graph/variables/GlobalVariables.h"

#include <limits>
#include <optional>
#include <vector>

namespace quelvar::testing {
namespace {

class EqualityNodesTest : public EventGraphTest {
protected:
    EqualityNodesTest() : EventGraphTest({"equality"}) {
        // Runs after the base constructor, so the asset can be looked up, and again for each test,
        // since GoogleTest builds a new fixture object every time.
        Asset<GlobalFloatVariable>("eq-nan").Value = std::numeric_limits<float>::quiet_NaN();
    }

    bool Pull(std::string_view guid, size_t node, int32_t output = 0) {
        auto& canvas = Canvas(guid);
        return NodeAt<QuelvarNode>(canvas, node).GetValueWithErrorHandling<bool>(output, canvas);
    }
    std::string Failure(std::string_view guid, size_t node, int32_t output = 0) {
        // A read that succeeds yields an empty string, so an expected failure that does not come
        // shows up as a text mismatch.
        const auto failure = NodeFailure([&] { Pull(guid, node, output); });
        return failure ? failure->what() : "";
    }
    std::string Wrapped(std::string_view guid, size_t node, std::string_view message) {
        auto& canvas = Canvas(guid);
        return WrappedMessage(canvas.Nodes().at(node)->Name(), static_cast<int>(node), canvas.Name(),
                              message);
    }
};

TEST_F(EqualityNodesTest, EqualAndNotEqualCompareByTheNodesKindAndAgree) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    struct Case {
        const char* Canvas;
        bool Equal;
    };
    // Two NaNs count as equal here, although == on floats in C++ says they are not. An absent
    // second text is merely unequal; an absent first one fails and is covered by the next test.
    const std::vector<Case> cases{
        {"eq-int-new", true},
        {"eq-int-differ", false},
        {"eq-float-zero", true},
        {"eq-float-nan", true},
        {"eq-float-nan-number", false},
        {"eq-string-case", false},
        {"eq-string-same", true},
        {"eq-string-absent-second", false},
        {"eq-string-empty-absent", false},
        {"eq-string-pulled", true},
        {"eq-bool", true},
        {"eq-bool-differ", false},
        {"eq-character-same", true},
        {"eq-character-differ", false},
        {"eq-item-twins", true},
        {"eq-status-same", true},
        {"eq-status-differ", false},
    };
    for (const auto& pair : cases) {
        SCOPED_TRACE(pair.Canvas);
        EXPECT_EQ(Pull(pair.Canvas, 0), pair.Equal);
        // Checked apart from Equal, so that the two nodes have to stay exact opposites, for the
        // NaN rows too.
        EXPECT_EQ(Pull(pair.Canvas, 1), !pair.Equal) << "Not Equal";
    }
}

TEST_F(EqualityNodesTest, AMissingValueFailsOnlyOnceBothInputsAreRead) {
    struct Case {
        const char* Canvas;
        const char* What;
    };
    const std::vector<Case> cases{
        {"eq-string-absent-first", "a first text to compare"},
        {"eq-character-missing", "two values to compare"},
    };
    for (const auto& missing : cases) {
        SCOPED_TRACE(missing.Canvas);
        EXPECT_EQ(Failure(missing.Canvas, 0),
                  Wrapped(missing.Canvas, 0,
                          std::string("QE_EqualNode needs ") + missing.What + ", but there is none"));
        EXPECT_EQ(Failure(missing.Canvas, 1),
                  Wrapped(missing.Canvas, 1,
                          std::string("QE_NotEqualNode needs ") + missing.What + ", but there is none"));
    }
    // The two failing reads above, of node 0 and of node 1, pulled this input twice between them.
    // Stopping at a missing first value would leave the count lower.
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("eq-character-missing"), 2).Pulls(), 2);
}

TEST_F(EqualityNodesTest, InputsAreReadInOrderAndNeverConverted) {
    // The message names node 2, where the int was asked for, not node 0, where the read began.
    EXPECT_EQ(Failure("eq-int-fed-float", 0),
              Wrapped("eq-int-fed-float", 2, "This output is of the type float, not int"));
    // Were the inputs read the other way round, another message than "first" would come up.
    EXPECT_EQ(Failure("eq-order", 0), Wrapped("eq-order", 2, "first"));
    EXPECT_EQ(Failure("eq-order", 1), Wrapped("eq-order", 2, "first"));
}

TEST_F(EqualityNodesTest, IsListEmptyTakesAMissingListAsEmptyButAnAbsentElementAsOne) {
    // One element that holds no value still makes the list one long, so node 2 must answer false.
    Asset<GlobalListVariable>("eq-list").Value->Elements = {NodeValue()};
    EXPECT_TRUE(Pull("list-empty", 0));
    EXPECT_TRUE(Pull("list-empty", 1));
    EXPECT_FALSE(Pull("list-empty", 2));
}

TEST_F(EqualityNodesTest, OnlyOutputZeroExists) {
    EXPECT_EQ(Failure("eq-int-new", 0, 1),
              Wrapped("eq-int-new", 0, "QE_EqualNode doesn't have output of id 1"));
    EXPECT_EQ(Failure("eq-int-new", 1, 1),
              Wrapped("eq-int-new", 1, "QE_NotEqualNode doesn't have output of id 1"));
    EXPECT_EQ(Failure("list-empty", 0, 1),
              Wrapped("list-empty", 0, "QE_IsListEmptyNode doesn't have output of id 1"));
    // Pull is fixed to bool, so the read with a wrong type is written out here.
    const auto asInt = NodeFailure([&] {
        auto& canvas = Canvas("eq-int-new");
        NodeAt<QuelvarNode>(canvas, 0).GetValueWithErrorHandling<int32_t>(0, canvas);
    });
    ASSERT_TRUE(asInt);
    EXPECT_EQ(asInt->what(), Wrapped("eq-int-new", 0, "This output is of the type bool, not int"));
}

} // namespace
} // namespace quelvar::testing
