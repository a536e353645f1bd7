/*
 * Asks crew nodes for outputs they do not have and checks that the refusal comes before any side
 * effect. A table pairs each node's canvas name with the id and the wording its error must carry,
 * and the expected text is built from that row and the index. The probe pulls, log entries and
 * random draws recorded by the fixture then show whether a node did anything before failing. The
 * second test covers the crew pick, which does draw first.
 */
#include "nodes/crew/CrewNodeTest.h"

namespace quelvar::testing {
namespace {

// Selects between the two wordings: "doesn't have output of id 3" for NotExisting and "The 3
// output is not connected in" for NotFound.
enum class Raises { NotExisting, NotFound };

// Node finds the node on the canvas, while Id is what its message prints. The two can differ, as
// with GetCaptainNode and EE_getCaptainNode.
struct NodeCase {
    const char* Node;
    const char* Id;
    Raises Exception;
};

// Every crew node of bad_outputs.json, each input fed by the probe.
constexpr NodeCase NODES[] = {
    {"GetRandomCharacterFromListNode", "getRandomCharacterFromListNode", Raises::NotFound},
    {"GetCrewNode", "getCrewNode", Raises::NotFound},
    {"GetCrewCountAdditionalFiltersNode", "getCrewCountAdditionalFiltersNode", Raises::NotFound},
    {"GetCrewCountNode", "getCrewCountNode", Raises::NotFound},
    {"GetCaptainNode", "EE_getCaptainNode", Raises::NotExisting},
    {"GetStartingCrewNode", "getStartingCrewNode", Raises::NotFound},
    {"IsSomeoneOnExpedition", "EE_isSomeoneOnExpeditionNode", Raises::NotFound},
    {"FilterOutCharacterNode", "filterOutCharacterNode", Raises::NotFound},
    {"FilterOutWithStatusNode", "filterOutWithStatusNode", Raises::NotFound},
    {"FilterOutWithoutStatusNode", "filterOutWithoutStatusNode", Raises::NotFound},
    {"GetCharactersNotInGameNode", "getCharactersNotInGameNode", Raises::NotFound},
    {"GetCharacterWithLowestAttribute", "EE_getCharacterWithLowestAttributeNode", Raises::NotExisting},
    {"GetCharacterNode", "getCharacterNode", Raises::NotExisting},
    {"GetCharacterStatusNode", "EE_GetCharacterStatusNode", Raises::NotExisting},
    {"GetCharacterSexNode", "EE_getCharacterSexNode", Raises::NotExisting},
    {"GetAttributeValueNode", "getAttributeValueNode", Raises::NotFound},
    {"GetNeedValueNode", "getNeedValueNode", Raises::NotFound},
    {"GetCharacterStatusChangesNode", "QE_getCharacterStatusChangesNode", Raises::NotFound},
    {"HasStatusNode", "HasStatusNode", Raises::NotFound},
    {"IsAliveNode", "EE_isAliveNode", Raises::NotFound},
    {"IsInGameNode", "isInGameNode", Raises::NotFound},
    {"WillBeAliveNode", "EE_willBeAliveNode", Raises::NotFound},
    {"IsItemRationedForCharacter", "EE_isItemRationedForPlayerNode", Raises::NotExisting},
};

// For GetCrewNode and -1 this gives "The -1 output is not connected in getCrewNode". Tests search
// for it as a part of the failure text, so other text may surround it.
std::string Expected(const NodeCase& node, int32_t output) {
    return node.Exception == Raises::NotExisting
               ? std::string(node.Id) + " doesn't have output of id " + std::to_string(output)
               : "The " + std::to_string(output) + " output is not connected in " + node.Id;
}

class BadOutputIndexTest : public CrewNodeTest {
protected:
    std::string Failure(std::string_view node, int32_t output) {
        return FailureOf([&] { Pull("bad-outputs", node, output); });
    }
};

// No crew manager, no end-of-day manager: a node that looked at anything
// before its output index would fail otherwise, or log, or pull the probe.
TEST_F(BadOutputIndexTest, AnOutputANodeLacksFailsBeforeAnythingIsReadOrLogged) {
    for (const NodeCase& node : NODES) {
        // One index too high and one negative, so a check against the upper bound alone would not
        // pass.
        for (const int32_t output : {3, -1}) {
            SCOPED_TRACE(std::string(node.Node) + " output " + std::to_string(output));
            const std::string failure = Failure(node.Node, output);
            EXPECT_NE(failure.find(Expected(node, output)), std::string::npos) << failure;
        }
    }
    // Index 0 is refused for this node as well, with the same wording as an index out of range.
    const std::string flowOutput = Failure("GetRandomCharacterFromListNode", 0);
    EXPECT_NE(flowOutput.find("The 0 output is not connected in getRandomCharacterFromListNode"),
              std::string::npos);
    // Nothing is cleared between the pulls, so these three checks cover all of the failures above
    // at once.
    EXPECT_TRUE(ProbePulls.empty());
    // The streamed front() is evaluated only when the expectation fails, which means that the log
    // has an entry to show.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Text;
    EXPECT_TRUE(random.Bounds.empty());
}

// The crew pick is the exception: holding nobody, it draws first, then fails.
TEST_F(BadOutputIndexTest, TheCrewPickHoldingNobodyDrawsFirst) {
    StartCrew();
    // Scripts the single draw this test expects; the crew has to be started first so that there is
    // somebody to draw.
    random.Script({0});
    const std::string failure = Failure("GetRandomCrewMemberNode", 0);
    EXPECT_NE(failure.find("The 0 output is not connected in EE_getRandomCrewMemberNode"), std::string::npos)
        << failure;
    // The draw has happened although output 0 was then refused, so a failed pull still leaves the
    // node with a pick.
    EXPECT_EQ(random.Bounds.size(), 1u);
    // Now it holds Cap: no further draw.
    EXPECT_NE(Failure("GetRandomCrewMemberNode", 3).find("The 3 output is not connected"), std::string::npos);
    EXPECT_EQ(random.Bounds.size(), 1u);
}

} // namespace
} // namespace quelvar::testing
