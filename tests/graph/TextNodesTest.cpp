/*
 * Pulls the outputs of text nodes straight from one canvas, without walking a flow, and compares
 * the text or the wrapped failure. Random picks are controlled from outside: a scripted source
 * fixes each draw and records its bounds, while a seeded generator covers many pulls.
 */
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"

#include <set>
#include <utility>
#include <vector>

namespace quelvar::testing {
namespace {

// A scripted generator that also notes the bounds of every integer draw.
class RecordingRandom : public platform::ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;

    // Records the bounds first and then lets the script supply the number, so a test can check
    // both the range asked for and the input picked.
    int Range(int min, int maxExclusive) override {
        Bounds.emplace_back(min, maxExclusive);
        return ScriptedRandom::Range(min, maxExclusive);
    }

    std::vector<std::pair<int, int>> Bounds;
};

class TextNodesTest : public GraphTest {
protected:
    TextNodesTest() { LoadFixtures("texts"); }

    template <NodeReadable T = LocalizedString> T Pull(size_t node, int32_t output = 0) {
        auto& canvas = Canvas("texts");
        return NodeAt<QuelvarNode>(canvas, node).GetValueWithErrorHandling<T>(output, canvas);
    }
    // Returns an empty string when the pull succeeds, so comparing it with a wrapped message fails
    // the test.
    template <NodeReadable T = LocalizedString> std::string PullFailure(size_t node, int32_t output = 0) {
        const auto failure = NodeFailure([&] { Pull<T>(node, output); });
        return failure ? failure->what() : "";
    }
    std::string Wrapped(size_t node, std::string_view message) {
        auto& canvas = Canvas("texts");
        return WrappedMessage(canvas.Nodes().at(node)->Name(), static_cast<int>(node), canvas.Name(),
                              message);
    }
};

TEST_F(TextNodesTest, GetTextServesItsAuthoredTextOnly) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    EXPECT_EQ(Pull(0).Term, "TERM_A");
    EXPECT_EQ(Pull(1), LocalizedString{});
    // A localized text is not turned into a plain string on request; the node reports a mismatch.
    EXPECT_EQ(PullFailure<std::string>(0),
              Wrapped(0, "This output is of the type LocalizedString, not string"));
    EXPECT_EQ(PullFailure(0, 1), Wrapped(0, "EE_GetTextNode doesn't have output of id 1"));
}

TEST_F(TextNodesTest, RandomTextDrawsAmongAllButTheSpareInputOnEveryPull) {
    RecordingRandom draws{0, 1, 0};
    platform::ScopedRandomSource source(draws);
    std::vector<std::string> terms;
    for (int pull = 0; pull < 3; ++pull) {
        terms.push_back(Pull(5).Term);
    }
    EXPECT_EQ(terms, (std::vector<std::string>{"TERM_1", "TERM_2", "TERM_1"}));
    // The upper bound is exclusive, so {0, 2} can pick only inputs 0 and 1. The script 0, 1, 0
    // therefore gives TERM_1, TERM_2, TERM_1, with a fresh draw on each pull.
    EXPECT_EQ(draws.Bounds, (std::vector<std::pair<int, int>>(3, {0, 2})));
}

TEST_F(TextNodesTest, TheSeededGeneratorNeverReachesTheSpareInput) {
    platform::Random::Seed(21);
    std::set<std::string> seen;
    for (int pull = 0; pull < 200; ++pull) {
        seen.insert(Pull(5).Term);
    }
    // The set must hold both terms and nothing else: no input is starved and the spare one is not
    // picked.
    EXPECT_EQ(seen, (std::set<std::string>{"TERM_1", "TERM_2"}));
}

TEST_F(TextNodesTest, FewInputsAndUnconnectedOnes) {
    // Two scripted numbers serve three pulls. Node 6 takes the 0, node 7 draws nothing, and node 8
    // takes the 1, which leaves none remaining.
    RecordingRandom draws{0, 1};
    platform::ScopedRandomSource source(draws);
    EXPECT_EQ(Pull(6).Term, "TERM_1") << "two inputs: always the first";
    EXPECT_EQ(draws.Bounds, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(Pull(7).Term, "TERM_2") << "one input: read without a draw";
    EXPECT_EQ(draws.Bounds.size(), 1u);
    EXPECT_EQ(Pull(8), LocalizedString{}) << "the drawn input is unconnected";
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(PullFailure(5, 1), Wrapped(5, "EE_GetRandomTextNode doesn't have output of id 1"));
}

} // namespace
} // namespace quelvar::testing
