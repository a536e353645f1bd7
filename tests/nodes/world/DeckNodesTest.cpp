/*
 * Runs the nodes that switch a deck on or off, ask whether it is active and draw an event from it,
 * over the decks of the shared fixture and a canvas loaded from the fixtures folder. Switching
 * nodes are executed and hand the flow on to a counting node, while query and draw nodes are
 * pulled for a value. Draws take their numbers from a scripted random source, so the expected
 * event can be worked out from the deck's weights. Afterwards the tests look at the deck's state
 * and the list of active decks, on failing paths too.
 */
#include "nodes/world/DeckNodes.h"

#include "graph/events/SingleGraphEvents.h"
#include "graph/model/NodeRegistry.h"
#include "nodes/world/WorldNodeRegistration.h"
#include "platform/assets/AssetReader.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "survival/decks/DeckFixture.h"

#include <optional>
#include <string>

namespace quelvar::testing {

namespace {

// Shared by the branch nodes of this file, since the canvas creates them and a test holds none.
// The fixture constructor sets it back to 0 for each test.
int BranchRuns = 0;

// Counts that the flow reached it.
class TestBranchNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_BranchNode"; }
    void Execute(NodeCanvas&) override { ++BranchRuns; }
};

// Hands out the asset authored on it, or none.
class TestAssetNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_AssetNode"; }
    void LoadFields(platform::AssetReader& reader) override { reader.Reference("_asset", _asset); }
    // Ignores the output index and hands on a null asset as it is, which gives a test a connected
    // source without a value.
    NodeValue GetValue(int32_t, NodeCanvas&) override { return NodeValue(_asset); }

private:
    platform::DataAsset* _asset = nullptr;
};

// The fixture decks with one canvas of deck nodes over them; the nodes by
// their place on the canvas.
class DeckNodesTest : public DeckTest {
protected:
    // Indices 2, 6, 8 and 11 have no name because no test runs those nodes by itself. The values
    // must follow the canvas file, as At looks nodes up by number alone.
    enum Node : size_t {
        ACTIVATE_WEIGHTS = 0,
        DEACTIVATE_WEIGHTS = 1,
        ACTIVATE_UNCONNECTED = 3,
        IS_WEIGHTS_ACTIVE = 4,
        DRAW_WEIGHTS = 5,
        DRAW_CONNECTED = 7,
        IS_EVENT_ACTIVE = 9,
        ACTIVATE_NONE = 10,
        DRAW_NOTHING = 12,
        DRAW_RED = 13,
        DRAW_CONNECTED_UNAUTHORED = 14,
    };

    // The classes are registered before the canvas is loaded. The registry is a single instance
    // while a fixture is built for each test, so the same names are registered again each time.
    DeckNodesTest() {
        RegisterWorldNodeClasses(NodeRegistry::Instance());
        NodeRegistry::Instance().Register<TestBranchNode>("DeckTestBranchNode");
        NodeRegistry::Instance().Register<TestAssetNode>("TestAssetNode");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/world/decks");
        BranchRuns = 0;
    }

    NodeCanvas& Graph() const { return Get<ReportEvent>("deck_nodes"); }
    QuelvarNode& At(Node node) const { return dynamic_cast<QuelvarNode&>(*Graph().Nodes().at(node)); }
    void Run(Node node) const { At(node).ExecuteWithErrorHandling(Graph()); }
    template <typename T> T Pull(Node node, int32_t output = 0) const {
        return At(node).GetValueWithErrorHandling<T>(output, Graph());
    }
    // Pulls the drawn event with the rolls given, all of which must be used.
    template <typename T = SurvivalEvent*> T Draw(Node node, std::initializer_list<double> rolls) const {
        platform::ScriptedRandom random(rolls);
        // Replaces the random source until this call ends, also when the pull throws. random is
        // declared first and so outlives it.
        platform::ScopedRandomSource scoped(random);
        T drawn = Pull<T>(node);
        EXPECT_EQ(random.Remaining(), 0u) << "a scripted roll was left over";
        return drawn;
    }
    // The message of the node failure the call raises, "no failure" without one.
    template <typename Call> static std::string FailureOf(Call call) {
        try {
            call();
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }
    static bool Names(const std::string& failure, std::string_view message) {
        return failure.find(message) != std::string::npos;
    }
};

TEST_F(DeckNodesTest, SwitchNodesChangeOnlyAStateTheDeckIsNotInAndContinue) {
    Deck& weights = DeckOf("deck_weights");
    weights.Deserialize(R"({"CurrentState":0})");
    ASSERT_EQ(weights.CurrentState(), DeckState::NONE);
    Run(DEACTIVATE_WEIGHTS);
    EXPECT_EQ(weights.CurrentState(), DeckState::DEACTIVATED) << "a deck never switched on is switched off";

    Run(ACTIVATE_WEIGHTS);
    Run(ACTIVATE_WEIGHTS);
    EXPECT_TRUE(weights.IsActive());
    EXPECT_EQ(ActiveDecks().ActiveDecks(), std::vector<Deck*>{&weights}) << "activated once";
    EXPECT_TRUE(Pull<bool>(IS_WEIGHTS_ACTIVE));

    Run(DEACTIVATE_WEIGHTS);
    EXPECT_EQ(weights.CurrentState(), DeckState::DEACTIVATED);
    EXPECT_TRUE(ActiveDecks().ActiveDecks().empty());
    EXPECT_FALSE(Pull<bool>(IS_WEIGHTS_ACTIVE));
    // Two deactivations and two activations, so the activation that changed nothing went on as
    // well.
    EXPECT_EQ(BranchRuns, 4);
}

TEST_F(DeckNodesTest, AnUnconnectedOutActivatesTheDeckThenFails) {
    const std::string failure = FailureOf([&] { Run(ACTIVATE_UNCONNECTED); });
    EXPECT_TRUE(Names(failure, "The 0 output is not connected in EE_ActivateDeckNode")) << failure;
    EXPECT_TRUE(DeckOf("deck_light").IsActive());
}

TEST_F(DeckNodesTest, NodesWithoutADeckOrAWrongSourceFailBeforeAnyChange) {
    struct Case {
        const char* Name;
        std::function<void()> Call;
        const char* Message;
    };
    // Each message is matched as a part of the failure text. The two cases with output 1 use nodes
    // that already fail on their input at output 0, and the index error takes the place of the
    // input error.
    const Case cases[] = {
        {"activate, none authored", [&] { Run(ACTIVATE_NONE); },
         "Input Deck is null or not connected in EE_ActivateDeckNode"},
        {"draw, the source gives none", [&] { Pull<QuelvarEvent*>(DRAW_NOTHING); },
         "Input Deck is null or not connected in EE_GetRandomEventFromDeckNode"},
        {"is active, the source gives an event", [&] { Pull<bool>(IS_EVENT_ACTIVE); },
         "This output is of the type SurvivalEvent, not Deck"},
        // The index is tested before the input is read.
        {"is active, output 1", [&] { Pull<bool>(IS_EVENT_ACTIVE, 1); },
         "EE_IsDeckActiveNode doesn't have output of id 1"},
        {"draw, output 1", [&] { Pull<QuelvarEvent*>(DRAW_NOTHING, 1); },
         "EE_GetRandomEventFromDeckNode doesn't have output of id 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string failure = FailureOf(c.Call);
        EXPECT_TRUE(Names(failure, c.Message)) << failure;
    }
    // Checked once for the whole table: no case reached a branch node or left a deck on.
    EXPECT_EQ(BranchRuns, 0);
    EXPECT_TRUE(ActiveDecks().ActiveDecks().empty());
}

// Weights 1 and 3: a roll in [0, 1) draws ev_a, one in [1, 4) ev_b.
TEST_F(DeckNodesTest, DrawingFromAnActiveDeckLeavesItAndTheEventAsTheyWere) {
    SetStates({{"ev_a", State::ACTIVE}, {"ev_b", State::ACTIVE}});
    Run(ACTIVATE_WEIGHTS);

    // 2.5 is past ev_a's share of 1 and below the total of 4, so ev_b is drawn. The second draw
    // asks for a QuelvarEvent* instead, which the same output can also give.
    EXPECT_EQ(Draw(DRAW_WEIGHTS, {2.5}), &Event("ev_b"));
    EXPECT_EQ(Draw<QuelvarEvent*>(DRAW_WEIGHTS, {0.5}), &Event("ev_a")) << "each pull draws again";
    EXPECT_TRUE(DeckOf("deck_weights").IsActive());
    EXPECT_EQ(ActiveDecks().ActiveDecks(), std::vector<Deck*>{&DeckOf("deck_weights")});
    EXPECT_EQ(Event("ev_b").CurrentState(), State::ACTIVE);
    EXPECT_EQ(EventsOf(DeckOf("deck_weights").ActiveEvents()), (std::vector{&Event("ev_a"), &Event("ev_b")}));
}

// deck_light: ev_a and ev_b weigh less than 0.001, so with ev_c discarded the
// draw is from the discarded list alone.
TEST_F(DeckNodesTest, AnInactiveDeckIsSwitchedOnForTheDrawAndOffAgain) {
    SetStates({{"ev_a", State::ACTIVE}, {"ev_b", State::ACTIVE}, {"ev_c", State::DISCARDED}});
    // The second pass starts from the DEACTIVATED state the first one left, so switching on and
    // off is shown to repeat.
    for (const Node node : {DRAW_CONNECTED_UNAUTHORED, DRAW_CONNECTED}) {
        SCOPED_TRACE(node);
        EXPECT_EQ(Draw(node, {1.5}), &Event("ev_c")) << "the connected deck, not the authored one";
        Deck& light = DeckOf("deck_light");
        EXPECT_EQ(light.CurrentState(), DeckState::DEACTIVATED);
        EXPECT_TRUE(ActiveDecks().ActiveDecks().empty());
        // Still filled with the deck off: switching off does not empty the list.
        EXPECT_EQ(EventsOf(light.DiscardedEvents()), std::vector{&Event("ev_c")})
            << "sorted by the activation";
        EXPECT_FALSE(DeckOf("deck_weights").IsActive());
    }
}

// deck_light with ev_c junked: only the light entries are left, and no
// discarded ones to fall back on. planet_red has no entries at all.
TEST_F(DeckNodesTest, AnInactiveDeckWithoutEventsToDrawFailsAndIsLeftOff) {
    SetStates({{"ev_a", State::ACTIVE}, {"ev_b", State::ACTIVE}, {"ev_c", State::JUNKED}});
    // The lambda returns by value, so unnamed keeps the text from before the draws for the
    // comparison at the end.
    const auto landed = [] { return platform::Localization::Instance().GetTranslation("LANDED"); };
    const auto unnamed = landed();
    for (const auto& [node, deck] :
         {std::pair{DRAW_CONNECTED_UNAUTHORED, "deck_light"}, std::pair{DRAW_RED, "planet_red"}}) {
        SCOPED_TRACE(deck);
        // A lambda cannot capture a structured binding in C++17, so node is copied into drawn. The
        // roll list is empty because the draw should fail before it needs a number.
        const std::string failure = FailureOf([&, drawn = node] { Draw(drawn, {}); });
        EXPECT_TRUE(
            Names(failure, "Deck does not have any available events in EE_GetRandomEventFromDeckNode"))
            << failure;
        EXPECT_EQ(DeckOf(deck).CurrentState(), DeckState::DEACTIVATED);
        EXPECT_TRUE(ActiveDecks().ActiveDecks().empty());
    }
    EXPECT_EQ(currentPlanet, nullptr) << "the brief landing is undone";
    EXPECT_EQ(landed(), unnamed);
}

} // namespace

} // namespace quelvar::testing
