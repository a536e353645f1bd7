/*
 * Checks the nodes that narrow a list of characters and the one that picks the weakest from a
 * list. Each test pulls a node of the filters canvas, whose inputs are authored there, and
 * compares the resulting names in order. Some tests change the crew or a member's status between
 * pulls to see the answer change. The recorded random bounds show when a pick was decided by
 * comparison and when by a draw.
 */
#include "nodes/crew/CrewNodeTest.h"

namespace quelvar::testing {
namespace {

using platform::LogLevel;
using NameList = std::vector<std::string>;

class CrewFilterNodesTest : public CrewNodeTest {
protected:
    CrewFilterNodesTest() { StartCrew(); }

    std::shared_ptr<CharacterNodeList> Filtered(std::string_view node) {
        return Pull<std::shared_ptr<CharacterNodeList>>("filters", node);
    }
    std::string Weakest(std::string_view node) { return NameOf(Pull<Character*>("filters", node)); }
    std::string Failure(std::string_view node) {
        return FailureOf([&] { Pull("filters", node); });
    }
    // Reaches a list node of the canvas directly, so a test can compare a filter's result with the
    // list held there.
    CrewTestListNode& ListNode(std::string_view node) {
        return dynamic_cast<CrewTestListNode&>(NodeNamed(Canvas("filters"), node));
    }
};

// The input list is Cap, Away, Dead, Busy, Away.
TEST_F(CrewFilterNodesTest, FiltersKeepOrderAndRepeatsAndSplitTheListByStatus) {
    struct Case {
        const char* Node;
        NameList Expected;
    };
    // The last two rows have no character or status to filter by and still give an empty list.
    // With a filled list the same gap is a failure, as the failure test below shows.
    for (const Case& c : {
             Case{"Without away", {"Cap", "Dead", "Busy"}},
             Case{"Not away", {"Cap", "Dead", "Busy"}},
             Case{"Only away", {"Away", "Away"}},
             Case{"Without new", {"Cap", "Away", "Busy"}},
             Case{"Nobody out of none", {}},
             Case{"No status on none", {}},
         }) {
        SCOPED_TRACE(c.Node);
        EXPECT_EQ(Names(Filtered(c.Node)), c.Expected);
    }
}

TEST_F(CrewFilterNodesTest, FilteredListIsNewAndTheInputStaysAsItWas) {
    // Nobody is removed here, which is the case where returning the input itself would still show
    // the right names. Clearing the result and reading the input again tells a copy from the
    // original.
    auto filtered = Filtered("Without new");
    EXPECT_NE(filtered, ListNode("Live grit").List());
    filtered->Elements.clear();
    EXPECT_EQ(Names(ListNode("Live grit").List()), (NameList{"Cap", "Away", "Busy"}));
}

TEST_F(CrewFilterNodesTest, CharactersNotInGameGoByIdentityInAuthoredOrder) {
    EXPECT_EQ(Names(Filtered("Not in game")), NameList{"New"}) << "the dead member is in play";
    // Joining the crew list is what takes the member out of the answer; nothing else about it is
    // changed.
    Crew().AddCharToList(&Member("new"));
    EXPECT_EQ(Names(Filtered("Not in game")), NameList{});
}

TEST_F(CrewFilterNodesTest, WeakestIsTheEarliestLiveLowestAndOtherwiseADraw) {
    // Cap 0.4, Away 0.2, Busy 0.2.
    EXPECT_EQ(Weakest("Weakest live"), "Away");
    // Dead (0) is passed over; Busy and Away tie at 0.2.
    EXPECT_EQ(Weakest("Weakest after dead"), "Busy");
    // Neither the tie nor the dead member led to a draw: with somebody alive, the pick rests on
    // the values and the list order.
    EXPECT_TRUE(random.Bounds.empty());

    // Leaves this node's list with nobody alive, which is what turns the pick into a draw.
    Member("cap").RuntimeData().AddStatus(&Status("status_dead"));
    // The draws are positions in a list of two: 1 gives Cap and 0 gives Dead. The bounds {0, 2}
    // recorded for each match that length.
    random.Script({1, 0});
    EXPECT_EQ(Weakest("Weakest of dead"), "Cap");
    EXPECT_EQ(Weakest("Weakest of dead"), "Dead") << "drawn anew at each pull";
    EXPECT_EQ(random.Bounds, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}}));
}

// Each row fixes the message and the exact error lines logged. With both inputs missing only the
// attribute is reported, so it is checked before the list.
TEST_F(CrewFilterNodesTest, FailuresOfMissingInputs) {
    struct Case {
        const char* Node;
        const char* Message;
        std::vector<std::string> Errors;
    };
    for (const Case& c : {
             Case{"No list", "filterOutWithStatusNode needs a list of characters", {}},
             Case{"Nobody out of crew", "filterOutCharacterNode needs a character to filter out", {}},
             Case{"No status on crew", "filterOutWithStatusNode needs a status to filter by", {}},
             Case{"Weakest of none", "No character to pick from an empty list", {}},
             Case{"Weakest wits", "needs the attribute on a live character", {}},
             Case{"Weakest without attribute", "needs an attribute", {"Attribute is null"}},
             Case{"Weakest without list", "needs a list of characters", {"Characters list is null"}},
             Case{"Weakest without either", "needs an attribute", {"Attribute is null"}},
         }) {
        SCOPED_TRACE(c.Node);
        // Keeps the errors of one row out of the exact comparison of the next.
        log.Clear();
        const std::string failure = Failure(c.Node);
        EXPECT_NE(failure.find(c.Message), std::string::npos) << failure;
        // The text must also name the node as it is called on the canvas, in quotes, besides
        // giving the reason.
        EXPECT_NE(failure.find(std::string("Node \"") + c.Node + "\""), std::string::npos) << failure;
        EXPECT_EQ(log.Texts(LogLevel::Error), c.Errors);
    }
    EXPECT_TRUE(random.Bounds.empty()) << "an empty list is no draw";
}

} // namespace
} // namespace quelvar::testing
