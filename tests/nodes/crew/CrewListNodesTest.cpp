/*
 * Checks the nodes that list the crew, count it, find its captain and report its starting size and
 * expeditions, by pulling their outputs from the fixture canvas "lists". Except in the last test,
 * StartCrew runs first, the captain flag and statuses are changed on the members, and the pulled
 * names or numbers are compared. The nodes read the crew at the time of the pull, so a change made
 * between two pulls shows in the second.
 */
#include "nodes/crew/CrewNodeTest.h"

namespace quelvar::testing {
namespace {

using platform::LogLevel;
using NameList = std::vector<std::string>;

class CrewListNodesTest : public CrewNodeTest {
protected:
    NameList CrewOf(std::string_view node) {
        return Names(Pull<std::shared_ptr<CharacterNodeList>>("lists", node));
    }
    // Two separate pulls, output 0 first, as a braced list is evaluated from left to right.
    std::pair<int32_t, int32_t> CountAndIndex(std::string_view node) {
        return {Pull<int32_t>("lists", node, 0), Pull<int32_t>("lists", node, 1)};
    }
    // Adds the status only: the member stays in play and keeps a captain flag.
    void Kill(std::string_view name) { Member(name).RuntimeData().AddStatus(&Status("status_dead")); }
};

// Cap, Dead, Away (not displayed, not selectable) and Busy (not selectable).
TEST_F(CrewListNodesTest, CrewListsFollowTheirFilterDefaults) {
    StartCrew();
    struct Case {
        const char* Node;
        const char* Captain;
        NameList Expected;
    };
    for (const Case& c : {
             Case{"Crew defaults", "cap", {"Cap"}},
             Case{"Crew everyone", "cap", {"Cap", "Dead", "Away", "Busy"}},
             Case{"Crew but captain", "cap", {"Dead", "Away", "Busy"}},
             // Only the first place is looked at for the captain.
             Case{"Crew but captain", "busy", {"Cap", "Dead", "Away", "Busy"}},
         }) {
        SCOPED_TRACE(std::string(c.Node) + ", captain " + c.Captain);
        // MakeCaptain clears the flag on Cap alone, so Busy keeps it once set; that case therefore
        // comes last.
        MakeCaptain(c.Captain);
        EXPECT_EQ(CrewOf(c.Node), c.Expected);
    }
    // The count node leaves expedition and selection permissions alone by default.
    MakeCaptain("cap");
    // Cap and Busy are counted, Dead and Away are not: 2, and the second output is the count less
    // one.
    EXPECT_EQ(CountAndIndex("Count defaults"), (std::pair<int32_t, int32_t>{2, 1}));
}

// A copy keeps the authored filters: pulled on the same canvas, it selects what its original does.
TEST_F(CrewListNodesTest, ADuplicateKeepsTheFilters) {
    StartCrew();
    MakeCaptain("cap");
    // A dead Busy is still expected below, so a copy falling back to the default filters would
    // lose him.
    Kill("busy");
    auto& canvas = Canvas("lists");
    const auto pullCopy = [&](std::string_view name, int32_t output) {
        auto copy = NodeNamed(canvas, name).Duplicate();
        // Taken before the move below empties copy; the pull then goes through this reference.
        auto& runtime = *copy->RuntimeNode();
        canvas.AddNode(std::move(copy));
        return runtime.GetValueWithErrorHandling<NodeValue>(output, canvas);
    };
    EXPECT_EQ(Names(pullCopy("Crew but captain", 0).As<std::shared_ptr<CharacterNodeList>>()),
              (NameList{"Dead", "Away", "Busy"}));
    EXPECT_EQ(pullCopy("Count all", 0).As<int32_t>(), 4);
}

TEST_F(CrewListNodesTest, EachPullHandsOutANewListAndTheCrewNeverChanges) {
    StartCrew();
    const auto first = Pull<std::shared_ptr<CharacterNodeList>>("lists", "Crew everyone");
    first->Elements.clear();
    const auto second = Pull<std::shared_ptr<CharacterNodeList>>("lists", "Crew everyone");
    // Compares pointers, not contents; first is still held, so the second list can't have reused
    // its address.
    EXPECT_NE(first, second);
    EXPECT_EQ(Names(second), (NameList{"Cap", "Dead", "Away", "Busy"}));
    EXPECT_EQ(Crew().CharactersInGame().size(), 4u);
}

TEST_F(CrewListNodesTest, CountsAndIndexes) {
    StartCrew();
    Kill("busy");
    EXPECT_EQ(CountAndIndex("Count all"), (std::pair<int32_t, int32_t>{4, 3}));
    EXPECT_EQ(CountAndIndex("Count alive"), (std::pair<int32_t, int32_t>{2, 1}));
    Kill("cap");
    Kill("away");
    // With nobody left the index is -1, which is no valid position.
    EXPECT_EQ(CountAndIndex("Count alive"), (std::pair<int32_t, int32_t>{0, -1}));
    EXPECT_EQ(CountAndIndex("Count defaults"), (std::pair<int32_t, int32_t>{0, -1}));
    // The list is empty but present: Names would turn a null one into "<no list>".
    EXPECT_EQ(CrewOf("Crew defaults"), NameList{});
}

TEST_F(CrewListNodesTest, ConnectedFiltersAreReadInPortOrder) {
    StartCrew();
    // Connected: captain false, then every exclusion true: Cap alone passes them, and is the captain.
    EXPECT_EQ(CountAndIndex("Count read"), (std::pair<int32_t, int32_t>{0, -1}));
    const NameList once = {"captain", "dead", "expedition", "selection", "display"};
    // Each of the two pulls in CountAndIndex reads all five filters anew, which makes ten probe
    // pulls.
    NameList twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(ProbePulls, twice);
}

TEST_F(CrewListNodesTest, CaptainStartingCrewAndExpedition) {
    StartCrew();
    EXPECT_EQ(NameOf(Pull<Character*>("lists", "Captain")), "Cap");
    Kill("cap");
    EXPECT_EQ(NameOf(Pull<Character*>("lists", "Captain")), "Cap") << "the flag decides, not life";
    // Now nobody in play has the flag, so the pull gives null and exactly one warning.
    Member("cap").RuntimeData().SetIsCaptain(false);
    log.Clear();
    EXPECT_EQ(Pull<Character*>("lists", "Captain"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Character list is empty!"});

    EXPECT_EQ(Pull<int32_t>("lists", "Starting crew"), 4);
    Crew().AddCharToList(&Member("new"));
    EXPECT_EQ(Pull<int32_t>("lists", "Starting crew"), 4) << "the figure recorded at the start";

    EXPECT_TRUE(Pull<bool>("lists", "On expedition"));
    Kill("away");
    EXPECT_TRUE(Pull<bool>("lists", "On expedition")) << "dead members count";
    Member("away").RuntimeData().RemoveStatus(&Status("status_onexpedition"));
    EXPECT_FALSE(Pull<bool>("lists", "On expedition"));
}

// StartCrew is left out on purpose of the check: no scene is loaded, so no manager exists.
TEST_F(CrewListNodesTest, WithoutACrewManagerEveryCrewQueryFails) {
    for (const char* node :
         {"Crew defaults", "Count defaults", "Count alive", "Captain", "Starting crew", "On expedition"}) {
        SCOPED_TRACE(node);
        // Cleared so that each node has to log the error itself.
        log.Clear();
        const std::string failure = FailureOf([&] { Pull("lists", node); });
        EXPECT_NE(failure.find("needs the scene's CharacterManager, but there is none"), std::string::npos)
            << failure;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No CharacterManager in scene!"));
    }
}

} // namespace
} // namespace quelvar::testing
