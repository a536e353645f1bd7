/*
 * Checks the list and loop nodes in two ways. Pull reads one output through
 * GetValueWithErrorHandling without any flow, while Run enters a canvas at EE_OnActionNode and
 * lets flow drive its nodes. Global list variables are the state shared between test and canvas: a
 * test fills them first, then pulls or runs, then reads them back. Failures are turned into text
 * and compared with the complete wrapped message.
 */
#include "graph/nodes/ListNodes.h"
#include "graph/nodes/LoopNodes.h"
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"
#include "graph/values/NodeList.h"
#include "graph/variables/GlobalVariables.h"

#include <cmath>
#include <limits>
#include <vector>

namespace quelvar::testing {
namespace {

using Elements = std::vector<NodeValue>;

class ListNodesTest : public EventGraphTest {
protected:
    ListNodesTest() : EventGraphTest({"lists"}) {}

    // Runs on the same canvas add up: counts, logged texts and changed lists stay from one call to
    // the next within a test.
    void Run(std::string_view guid) { Canvas<TestEvent>(guid).ExecuteNode("EE_OnActionNode"); }
    // Gives an empty text when nothing was thrown, so a comparison with an expected message fails
    // plainly instead of reading an absent failure.
    std::string FailureOf(std::string_view guid) {
        const auto failure = NodeFailure([&] { Run(guid); });
        return failure ? failure->what() : "";
    }
    // The requested type is part of what is tested, since asking for a type the output does not
    // serve is itself a failure. The default, NodeValue, takes the value without naming a kind,
    // which suits the null checks and the failure cases.
    template <NodeReadable T = NodeValue> T Pull(std::string_view guid, size_t node, int32_t output) {
        auto& canvas = Canvas(guid);
        return NodeAt<QuelvarNode>(canvas, node).GetValueWithErrorHandling<T>(output, canvas);
    }
    std::string PullFailure(std::string_view guid, size_t node, int32_t output) {
        const auto failure = NodeFailure([&] { Pull(guid, node, output); });
        return failure ? failure->what() : "";
    }
    // Takes the name from the canvas itself and uses the list position as the index in the
    // message. A position outside the list throws from at() instead of building a wrong
    // expectation.
    std::string Wrapped(std::string_view guid, size_t node, std::string_view message) {
        auto& canvas = Canvas(guid);
        return WrappedMessage(canvas.Nodes().at(node)->Name(), static_cast<int>(node), canvas.Name(),
                              message);
    }
    // Returns the list the variable points to, not a copy. Assigning Elements therefore changes
    // the contents in place and leaves the pointer in the variable as it was; the variable must
    // already hold a list.
    ObjectList& ListVariable(std::string_view guid) { return *Asset<GlobalListVariable>(guid).Value; }
    int32_t Runs(std::string_view guid, size_t node) {
        return NodeAt<TestCountNode>(Canvas(guid), node).Runs();
    }
    std::vector<std::string> Logged() { return _log.Texts(platform::LogLevel::Info); }

    // a, b, c of the set cases: a crew member, an int and a text.
    NodeValue A() { return NodeValue(&Ana()); }
    NodeValue B() { return NodeValue(7); }
    NodeValue C() { return NodeValue("c"); }
};

// A wrong count ends only this helper, because ASSERT_EQ returns from the function it stands in;
// the calling test goes on. The early return also keeps the loop from reading past a shorter list.
// Elements are compared with ElementsEqual, so an int 7 does not pass for a float 7.
void ExpectElements(const NodeList& list, const Elements& expected) {
    ASSERT_EQ(list.Count(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(ElementsEqual(list.ElementAt(static_cast<int64_t>(i)), expected[i]))
            << "element " << i << " is " << list.ElementAt(static_cast<int64_t>(i)).TypeName();
    }
}

TEST_F(ListNodesTest, ElementsAreEqualByIdentityIdOrPlainValueNeverAcrossTypes) {
    // The streamed front() is evaluated only when the check fails, that is, when there is a first
    // entry to print.
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    // Typed outputs feed "CNE_List" and "Object" inputs without a word.
    ASSERT_TRUE(_database.Warnings().empty()) << _database.Warnings().front();
    // A plain == on two of these is false, so the case below shows that ElementsEqual has a rule
    // of its own for them.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* Name;
        NodeValue First;
        NodeValue Second;
        bool Equal;
    };
    // Kind counts as much as value: 7 and 7.0f differ, and so do a text and a localized string
    // with the same characters. Absence is the exception, as an untyped absent value equals a null
    // Character pointer but not the int 0.
    const std::vector<Case> cases{
        {"same crew member", &Ana(), &Ana(), true},
        {"two crew members", &Ana(), &Ben(), false},
        {"same status", &Status("status_broken_leg"), &Status("status_broken_leg"), true},
        {"two statuses", &Status("status_broken_leg"), &Status("status_onexpedition"), false},
        {"int against float", 7, 7.0f, false},
        {"ints", 7, 7, true},
        {"not-a-number", nan, nan, true},
        {"texts", "c", "c", true},
        {"text against localized", "c", LocalizedString{"c"}, false},
        {"two absent", NodeValue(), NodeValue(), true},
        {"absent against zero", NodeValue(), 0, false},
        {"absent against none of a type", NodeValue(), static_cast<Character*>(nullptr), true},
    };
    for (const auto& pair : cases) {
        EXPECT_EQ(ElementsEqual(pair.First, pair.Second), pair.Equal) << pair.Name;
        // The reversed call guards symmetry; without it a rule that looks only at the first
        // operand's kind could pass.
        EXPECT_EQ(ElementsEqual(pair.Second, pair.First), pair.Equal) << pair.Name;
    }
}

TEST_F(ListNodesTest, SetOperationsKeepListOnesOrderAndNeverChangeTheirInputs) {
    ListVariable("list-aba").Elements = {A(), B(), A()};
    ListVariable("list-bcc").Elements = {B(), C(), C()};
    struct Case {
        size_t Node;
        Elements Expected;
    };
    // With a, b, a in list one and b, c, c in list two, node 2 keeps all of list one and adds c
    // once, giving a, b, a, c. Node 3 keeps what both have, b. Node 4 keeps what list two lacks,
    // so a stays twice.
    const std::vector<Case> cases{{2, {A(), B(), A(), C()}}, {3, {B()}}, {4, {A(), A()}}};
    for (const auto& set : cases) {
        SCOPED_TRACE(set.Node);
        const auto result = Pull<std::shared_ptr<ObjectList>>("sets", set.Node, 0);
        ExpectElements(*result, set.Expected);
        // The first result is still held here, so its address cannot be reused and different
        // pointers really mean different lists.
        EXPECT_NE(result, Pull<std::shared_ptr<ObjectList>>("sets", set.Node, 0)) << "a new list every pull";
    }
    ExpectElements(ListVariable("list-aba"), {A(), B(), A()});
    ExpectElements(ListVariable("list-bcc"), {B(), C(), C()});

    // With list two cut down to a single a, node 3 gives a, a and node 4 gives b. One match in
    // list two covers each duplicate in list one instead of being used up by the first. The
    // changed results also show that the inputs are read again on each pull.
    ListVariable("list-bcc").Elements = {A()};
    ExpectElements(*Pull<std::shared_ptr<NodeList>>("sets", 3, 0), {A(), A()});
    ExpectElements(*Pull<std::shared_ptr<NodeList>>("sets", 4, 0), {B()});
}

TEST_F(ListNodesTest, AMissingListFailsWhereItIsUsed) {
    ListVariable("list-aba").Elements = {A(), B(), A()};
    // An empty List 1 needs no List 2.
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>("sets", 6, 0)->Count(), 0u);
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>("sets", 7, 0)->Count(), 0u);
    struct Case {
        size_t Node;
        const char* Message;
    };
    const std::vector<Case> cases{
        {8, "QE_ListUnionNode needs List 2, but there is none"},
        {9, "QE_ListIntersectionNode needs List 2, but there is none"},
        {11, "QE_CountNode needs a list to count, but there is none"},
        {17, "QE_GetListElementNode needs a list to take an element from, but there is none"},
    };
    for (const auto& missing : cases) {
        EXPECT_EQ(PullFailure("sets", missing.Node, 0), Wrapped("sets", missing.Node, missing.Message));
    }
}

TEST_F(ListNodesTest, CountAndElementServeTheListAsItIsNow) {
    ListVariable("list-aba").Elements = {A(), B(), A()};
    EXPECT_EQ(Pull<int32_t>("sets", 10, 0), 3);
    EXPECT_EQ(Pull<int32_t>("sets", 12, 0), 7) << "the authored index 1";
    // The element at index 1 is the int 7, so asking for a crew member has to fail with the type
    // error rather than give a null pointer.
    const auto asCrew = NodeFailure([&] { Pull<Character*>("sets", 12, 0); });
    ASSERT_TRUE(asCrew);
    EXPECT_EQ(asCrew->what(), Wrapped("sets", 12, "This output is of the type int, not Character"));
    struct Case {
        size_t Node;
        const char* Message;
    };
    // Three elements allow the indexes 0 to 2, so 3 is the first one past the end. An empty list
    // has no valid index, and even 0 fails.
    const std::vector<Case> outside{
        {13, "Index 3 is out of range of a list of 3 elements"},
        {15, "Index -1 is out of range of a list of 3 elements"},
        {16, "Index 0 is out of range of a list of 0 elements"},
    };
    for (const auto& index : outside) {
        EXPECT_EQ(PullFailure("sets", index.Node, 0), Wrapped("sets", index.Node, index.Message));
    }
    // The pull starts at node 18, but the error names node 20: the wrapping belongs to the node
    // that failed while being read, not to the one that asked.
    EXPECT_EQ(PullFailure("sets", 18, 0), Wrapped("sets", 20, "the index was read first"));
    // Growing the list after it was counted moves the count from 3 to 4, which a count kept from
    // the first pull would miss.
    ListVariable("list-aba").Elements.emplace_back(1.5f);
    EXPECT_EQ(Pull<int32_t>("sets", 10, 0), 4);
}

TEST_F(ListNodesTest, TypedListsReadOnlyAsExactlyTheirKind) {
    EXPECT_EQ(Pull<std::shared_ptr<CharacterNodeList>>("typed", 0, 0)->Count(), 2u);
    // The same output serves both the exact typed list and the general NodeList view.
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>("typed", 0, 0)->Count(), 2u);
    // The union is untyped even though it holds only crew members.
    ExpectElements(*Pull<std::shared_ptr<NodeList>>("typed", 1, 0), {A(), NodeValue(&Ben())});
    // The kind of the list decides, not its contents: two crew members in an ObjectList still do
    // not make it a typed crew list.
    const auto failure = NodeFailure([&] { Pull<std::shared_ptr<CharacterNodeList>>("typed", 1, 0); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), Wrapped("typed", 1,
                                       "This output is of the type ObjectList, not "
                                       "TypedList<quelvar::Character>"));

    Run("typed-walk");
    EXPECT_EQ(Logged(), (std::vector<std::string>{"walked char_ana", "walked char_ben"}));
}

TEST_F(ListNodesTest, ATypedListRefusesAnotherKindAndStaysAsItWas) {
    EXPECT_EQ(FailureOf("typed-add-item"),
              Wrapped("typed-add-item", 2, "A list of Character cannot hold a value of type Item"));
    EXPECT_EQ(NodeAt<TestCrewListNode>(Canvas("typed-add-item"), 1).List()->Elements,
              std::vector<Character*>{&Ana()});
    // The refusal is thrown, so flow never reaches the node after the add.
    EXPECT_EQ(Runs("typed-add-item", 4), 0);

    Run("typed-add-crew");
    EXPECT_EQ(NodeAt<TestCrewListNode>(Canvas("typed-add-crew"), 1).List()->Elements,
              (std::vector<Character*>{&Ana(), &Ben()}));
}

TEST_F(ListNodesTest, AddToListChangesTheListItReadsAndKeepsIt) {
    EXPECT_TRUE(Pull("add", 1, 1).IsNull()) << "no list before the first step";
    auto& own = Asset<GlobalListVariable>("list-own");
    // Copies the pointer, not the list, so the later comparisons can tell whether the variable
    // still holds the very same list or merely an equal one.
    const auto variableList = own.Value;

    Run("add");
    const auto first = Pull<std::shared_ptr<NodeList>>("add", 1, 1);
    // Equal pointers mean that the second add went into the list the first one holds, which is why
    // Ana and Ben end up together.
    EXPECT_EQ(first, Pull<std::shared_ptr<NodeList>>("add", 4, 1)) << "both nodes hold one list";
    ExpectElements(*first, {A(), NodeValue(&Ben())});
    EXPECT_EQ(Pull<std::shared_ptr<ObjectList>>("add", 6, 1), variableList);
    ExpectElements(*variableList, {NodeValue(5), NodeValue()});
    EXPECT_EQ(own.Value, variableList);
    // Pulling the source again gives an empty list although the one taken from it during the run
    // now has two elements.
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>("add", 2, 0)->Count(), 0u) << "a fresh empty list";

    Run("add");
    // The second run starts from a new list, while the variable's list is reused and grows from
    // two elements to four. Holding the first list keeps its address from being handed out again,
    // which could make the pointers match by chance.
    EXPECT_NE(Pull<std::shared_ptr<NodeList>>("add", 1, 1), first) << "the next step's list";
    ExpectElements(*variableList, {NodeValue(5), NodeValue(), NodeValue(5), NodeValue()});
}

TEST_F(ListNodesTest, AddToListChecksOutBeforeReadingAndFailsOnAMissingList) {
    EXPECT_EQ(FailureOf("add-open"),
              Wrapped("add-open", 1, "The 0 output is not connected in QE_AddToListListNode"));
    // Zero pulls on both sources prove the order: the open flow output is found before any input
    // is read, so a failing add has no side effects upstream.
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("add-open"), 2).Pulls(), 0);
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("add-open"), 3).Pulls(), 0);

    EXPECT_EQ(FailureOf("add-missing"),
              Wrapped("add-missing", 1, "QE_AddToListListNode needs a list to change, but there is none"));
    // Unlike the open output, a missing list shows only once inputs are read, so this source has
    // been pulled once by then.
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("add-missing"), 2).Pulls(), 1);
    EXPECT_EQ(Runs("add-missing", 3), 0);
}

TEST_F(ListNodesTest, RemoveDropsOnlyTheFirstEqualElement) {
    ListVariable("list-aba").Elements = {A(), B(), A()};
    Run("remove");
    // Ana goes once; a float 7 is not the int 7; 99 is not there.
    ExpectElements(ListVariable("list-aba"), {B(), A()});
    // Comparing addresses shows that the removal worked in place and that the output hands out the
    // variable's own list.
    EXPECT_EQ(Pull<std::shared_ptr<ObjectList>>("remove", 2, 1).get(), &ListVariable("list-aba"));
}

TEST_F(ListNodesTest, ForEachRereadsTheCountAndStopsAGrowingLoopAtItsBound) {
    // The list starts with one element and gains a second during the walk. The loop visits both
    // because it reads the count again for each pass; a count taken at the start would stop after
    // "visited 1".
    ListVariable("list-visit").Elements = {NodeValue(1)};
    Run("foreach-append");
    EXPECT_EQ(Logged(), (std::vector<std::string>{"visited 1", "visited 2"}));
    EXPECT_EQ(Runs("foreach-append", 10), 1);
    EXPECT_EQ(Pull<int32_t>("foreach-append", 1, ForeachNode::CURRENT_OUTPUT_INDEX), 2) << "the last element";

    ListVariable("list-walk").Elements = {NodeValue(1)};
    // This loop never catches up with its own list, so only the bound ends it. Node 4 runs exactly
    // MAX_ITERATIONS times, the error comes before a further pass, and node 5 is not reached.
    EXPECT_EQ(
        FailureOf("foreach-grow"),
        Wrapped("foreach-grow", 1,
                "QE_ForEachNode stopped after 100000 passes: its loop keeps adding to the list it walks"));
    EXPECT_EQ(Runs("foreach-grow", 4), static_cast<int32_t>(ForeachNode::MAX_ITERATIONS));
    EXPECT_EQ(Runs("foreach-grow", 5), 0);
}

TEST_F(ListNodesTest, ForEachChecksItsFlowOutputsBeforeItNeedsAList) {
    EXPECT_EQ(FailureOf("foreach-open"),
              Wrapped("foreach-open", 1, "The 2 output is not connected in QE_ForEachNode"));
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("foreach-open"), 2).Pulls(), 0);
    EXPECT_EQ(FailureOf("foreach-missing"),
              Wrapped("foreach-missing", 1, "QE_ForEachNode needs a list to walk, but there is none"));
    EXPECT_TRUE(Pull("foreach-missing", 1, ForeachNode::CURRENT_OUTPUT_INDEX).IsNull()) << "never ran";
}

TEST_F(ListNodesTest, ForIntReadsItsBoundsOnceAndKeepsItsLastIndex) {
    Run("forint");
    EXPECT_EQ(Logged(), (std::vector<std::string>{"index 2", "index 3", "index 4"}));
    // One pull for three passes: the bound is taken at the start, unlike the count in the for-each
    // loop.
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("forint"), 3).Pulls(), 1);
    EXPECT_EQ(Runs("forint", 6), 1);
    // The output stays at 4, the last index a pass was run with, and does not move one step on
    // when the loop ends.
    EXPECT_EQ(Pull<int32_t>("forint", 1, ForIntNode::CURRENT_OUTPUT_INDEX), 4);

    // An empty range skips the body at node 3 but still continues to node 4 once. No pass sets the
    // index, so the output serves its authored 9.
    Run("forint-empty");
    EXPECT_EQ(Runs("forint-empty", 3), 0);
    EXPECT_EQ(Runs("forint-empty", 4), 1);
    EXPECT_EQ(Pull<int32_t>("forint-empty", 1, ForIntNode::CURRENT_OUTPUT_INDEX), 9) << "the authored index";

    EXPECT_EQ(FailureOf("forint-open"),
              Wrapped("forint-open", 1, "The 0 output is not connected in QE_ForIntNode"));
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("forint-open"), 2).Pulls(), 0);
}

TEST_F(ListNodesTest, ABadOutputIndexFailsWithEachNodesOwnError) {
    struct Case {
        const char* Canvas;
        size_t Node;
        int32_t Output;
        const char* Message;
    };
    // Two wordings are expected. The add and remove nodes answer every index but their list
    // output, 1, with the "not connected" text, while the others name the missing output. A
    // negative index is refused in the same way as one that is too large.
    const std::vector<Case> cases{
        {"add", 1, 0, "The 0 output is not connected in QE_AddToListListNode"},
        {"add", 1, 2, "The 2 output is not connected in QE_AddToListListNode"},
        {"remove", 2, 0, "The 0 output is not connected in QE_RemoveFromListListNode"},
        {"add", 2, 1, "QE_GetEmptyListNode doesn't have output of id 1"},
        {"sets", 2, 1, "QE_ListUnionNode doesn't have output of id 1"},
        {"sets", 3, -1, "QE_ListIntersectionNode doesn't have output of id -1"},
        {"sets", 10, 1, "QE_CountNode doesn't have output of id 1"},
        {"sets", 12, 1, "QE_GetListElementNode doesn't have output of id 1"},
        {"foreach-append", 1, 0, "QE_ForEachNode doesn't have output of id 0"},
        {"forint", 1, 2, "QE_ForIntNode doesn't have output of id 2"},
    };
    for (const auto& bad : cases) {
        EXPECT_EQ(PullFailure(bad.Canvas, bad.Node, bad.Output), Wrapped(bad.Canvas, bad.Node, bad.Message));
    }
}

} // namespace
} // namespace quelvar::testing
