/*
 * Pulls the nodes that answer questions about one crew member: status, attributes, needs, life,
 * play and rations. The fixture starts the crew, and the tests then change members' runtime data,
 * set boolean probes or install an end-of-day manager, and pull from the same canvas again to see
 * the answer follow. Failures are compared by their text, and the shared log and probe records
 * show in which order a node looked at its inputs.
 */
#include "nodes/crew/CrewNodeTest.h"

namespace quelvar::testing {
namespace {

using platform::LogLevel;

class CharacterQueryNodesTest : public CrewNodeTest {
protected:
    CharacterQueryNodesTest() { StartCrew(); }

    std::string Failure(std::string_view node, int32_t output = 0) {
        return FailureOf([&] { Pull("queries", node, output); });
    }
    // Sets the value a probe node feeds into the canvas. It stays set until the next call, so
    // later pulls in the same test still see it.
    void SetProbe(std::string_view probe, bool value) {
        dynamic_cast<CrewTestProbeNode&>(NodeNamed(Canvas("queries"), probe)).SetBool(value);
    }
    std::vector<std::string> StatusChanges() {
        // Holding the shared list keeps its elements alive during the loop. The ids come out in
        // list order, which the comparisons rely on.
        const auto list = Pull<std::shared_ptr<ObjectList>>("queries", "Changes of busy");
        std::vector<std::string> ids;
        for (const NodeValue& status : list->Elements)
            ids.push_back(status.As<CharacterStatus*>()->Id());
        return ids;
    }
};

TEST_F(CharacterQueryNodesTest, QueriesAnswerForTheLivingAndTheDead) {
    EXPECT_EQ(NameOf(Pull<Character*>("queries", "Dead one")), "Dead");
    EXPECT_EQ(Pull<CharacterStatus*>("queries", "Busy status"), &Status("status_busy"));
    EXPECT_FALSE(Pull<bool>("queries", "Sex of dead")) << "input 0 over the authored character";
    EXPECT_TRUE(Pull<bool>("queries", "Sex of cap"));
    EXPECT_EQ(Pull<float>("queries", "Grit of dead"), 0.0f);
    EXPECT_EQ(Pull<float>("queries", "Grit of away"), 0.2f);
    EXPECT_EQ(Pull<float>("queries", "Loyalty of away"), 0.6f);
    // Away's loyalty was 0.6 a line earlier, so reading 0.25 next shows that the node takes the
    // current runtime value at each pull.
    Member("away").RuntimeData().SetNeedValue("need_loyalty", 0.25f);
    EXPECT_EQ(Pull<float>("queries", "Loyalty of away"), 0.25f);
}

TEST_F(CharacterQueryNodesTest, QueryFailures) {
    struct Case {
        const char* Node;
        const char* Message;
    };
    for (const Case& c : {
             Case{"Nobody", "No character provided for Get Character Node!"},
             Case{"No status", "No character status provided for Get Character Status Node!"},
             Case{"Wits of away", "getAttributeValueNode needs the attribute on its character"},
             // A captain has no need that captains may not have.
             Case{"Loyalty of cap", "getNeedValueNode needs the need on its character"},
             Case{"Grit of nobody", "getAttributeValueNode needs a character"},
         }) {
        SCOPED_TRACE(c.Node);
        const std::string failure = Failure(c.Node);
        EXPECT_NE(failure.find(c.Message), std::string::npos) << failure;
    }
    // The same node and output answer well as a float above; only the requested type makes this
    // pull fail.
    const std::string asInt = FailureOf([&] { Pull<int32_t>("queries", "Grit of away"); });
    EXPECT_NE(asInt.find("This output is of the type float, not int"), std::string::npos) << asInt;
}

TEST_F(CharacterQueryNodesTest, StatusChangesPickTheLostListOnlyForLostWithoutGained) {
    EXPECT_TRUE(StatusChanges().empty()) << "a new run starts from the starting statuses";
    auto& busy = Member("busy").RuntimeData();
    // Against the starting statuses this leaves grounded as the one gained and busy as the one
    // lost, so each list has a single, different entry and the rows can tell them apart.
    busy.AddStatus(&Status("status_grounded"));
    busy.RemoveStatus(&Status("status_busy"));
    struct Case {
        bool Gained;
        bool Lost;
        std::vector<std::string> Expected;
    };
    for (const Case& c : {
             Case{true, false, {"status_grounded"}},
             Case{true, true, {"status_grounded"}},
             Case{false, false, {"status_grounded"}},
             Case{false, true, {"status_busy"}},
         }) {
        // Prints the two flags side by side: "01" is the row with Lost alone, the only one that
        // gets the lost list.
        SCOPED_TRACE(std::to_string(c.Gained) + std::to_string(c.Lost));
        SetProbe("Gained", c.Gained);
        SetProbe("Lost", c.Lost);
        EXPECT_EQ(StatusChanges(), c.Expected);
    }
    // Each pull hands out a list of its own, which a later query leaves alone.
    const auto kept = Pull<std::shared_ptr<ObjectList>>("queries", "Changes of busy");
    // Getting the status back cancels the loss. The probes still stand at Lost without Gained from
    // the last row, so the next pull reads the lost list and finds it empty, while the kept list
    // still has its one entry.
    busy.AddStatus(&Status("status_busy"));
    EXPECT_TRUE(StatusChanges().empty());
    EXPECT_EQ(kept->Count(), 1u);
}

TEST_F(CharacterQueryNodesTest, PredicatesOnStatusLifeAndPlay) {
    struct Case {
        const char* Node;
        bool Expected;
    };
    for (const Case& c : {
             Case{"Busy is busy", true},
             Case{"Dead is dead", true},
             Case{"Dead alive", false},
             Case{"Cap alive", true},
             Case{"Dead in game", true},
             Case{"New in game", false},
             Case{"Nobody in game", false},
         }) {
        SCOPED_TRACE(c.Node);
        EXPECT_EQ(Pull<bool>("queries", c.Node), c.Expected);
    }
    // The rows above pulled the probes too, so the record is emptied to hold just the next pull.
    // The comparison fixes the order: status first, then character.
    ProbePulls.clear();
    Pull<bool>("queries", "Busy is busy");
    EXPECT_EQ(ProbePulls, (std::vector<std::string>{"Status probe", "Character probe"}));
    // Unlike the in-game query, which answers false for nobody, these two treat a missing
    // character as a failure.
    for (const char* node : {"Status of nobody", "Nobody alive"}) {
        SCOPED_TRACE(node);
        EXPECT_NE(Failure(node).find("needs a character"), std::string::npos) << Failure(node);
    }
}

TEST_F(CharacterQueryNodesTest, WillBeAliveCountsTheRationsOfTheEndOfDayManager) {
    EXPECT_FALSE(Pull<bool>("queries", "Dead survives")) << "no end-of-day manager is asked";
    // A living member cannot be judged without the manager, so the same kind of node that answered
    // false for the dead one fails here.
    const std::string missing = Failure("Cap survives");
    EXPECT_NE(missing.find("There is no end of day manager in the scene"), std::string::npos) << missing;

    // Installed without a rationing manager, which is enough for this query: it then counts the
    // night's losses and no rations.
    InstallEndOfDay(false);
    // Busy's health 0.1 falls by 0.1 tonight: exactly 0 is death.
    EXPECT_FALSE(Pull<bool>("queries", "Busy survives"));
    EXPECT_TRUE(Pull<bool>("queries", "Cap survives"));
    // Taken away again to show that the node looks the manager up at each pull and does not hold
    // on to the earlier one.
    RemoveEndOfDay();
    EXPECT_NE(Failure("Cap survives").find("There is no end of day manager"), std::string::npos)
        << "gone with its manager";

    auto& rationing = *InstallEndOfDay(true).Rationing;
    // The busy member is the one addressed by 3, as the same call makes "Medkit for busy" true in
    // the next test. Health goes 0.1 + 0.1 - 0.1 = 0.1, which is above 0, so the answer turns to
    // true.
    rationing.CharacterRationed(3, Get<Remedium>("asset_medkit"));
    EXPECT_TRUE(Pull<bool>("queries", "Busy survives")) << "the medkit's 0.1 health";
}

TEST_F(CharacterQueryNodesTest, ItemRationedNeedsBothManagersAndAnswersFalseForWhatIsMissing) {
    // The end-of-day manager alone is not enough for this query, unlike the survival one: without
    // rationing it fails instead of answering false.
    InstallEndOfDay(false);
    const std::string noRationing = Failure("Medkit for busy");
    EXPECT_NE(noRationing.find("needs the end of day manager's rationing manager"), std::string::npos)
        << noRationing;
    RemoveEndOfDay();

    auto& rationing = *InstallEndOfDay(true).Rationing;
    // Asked before anything is handed out, so the true below can only come from the ration.
    EXPECT_FALSE(Pull<bool>("queries", "Medkit for busy"));
    rationing.CharacterRationed(3, Get<Remedium>("asset_medkit"));
    EXPECT_TRUE(Pull<bool>("queries", "Medkit for busy"));

    // Emptied so that the comparison sees the next pull alone. Missing inputs give false and one
    // info line each, the item's before the character's.
    log.Clear();
    EXPECT_FALSE(Pull<bool>("queries", "Nothing for nobody"));
    EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Item is null", "Character is null"}));
}

} // namespace
} // namespace quelvar::testing
