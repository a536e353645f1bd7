/*
 * Drives survival, expedition, report, system, status and condition events through their runs and
 * checks which graphs ran and where the event stands afterwards. Counting nodes in the fixture
 * graphs serve as the trace: Counts collects their totals, which add up over all runs within a
 * test. Some events need a manager, which a test installs before the first run; leaving it out is
 * itself a case. A second fixture loads a separate folder to check how parameters that name the
 * wrong kind of asset are reported.
 */
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <tuple>

namespace quelvar::testing {
namespace {

using Phase = EQuelvarEventPhase;
using State = SurvivalEvent::EEventState;

class EventPhasesTest : public EventGraphTest {
protected:
    EventPhasesTest() : EventGraphTest({"events"}) {}

    // How often each counting node of the event's graph has run, in node order.
    template <typename E> std::vector<int32_t> Counts(std::string_view guid) {
        std::vector<int32_t> counts;
        for (const auto& node : Asset<E>(guid).Nodes()) {
            // Other nodes are skipped, so a position in the result is the rank among counting
            // nodes, not the node's index in the graph.
            if (auto* count = dynamic_cast<TestCountNode*>(node.get())) counts.push_back(count->Runs());
        }
        return counts;
    }
    ExpeditionEvent& Expedition() { return Asset<ExpeditionEvent>("event-expedition"); }
};

TEST_F(EventPhasesTest, SurvivalEventTakesThreeRunsAndIsFinishedWhenItsEndStateJunksIt) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    InstallEventManager();
    auto& survival = Asset<SurvivalEvent>("event-junked");
    // An event starts in READY. Each of the next three runs executes one graph and moves the phase
    // on: to ACTION, to REPORT and at last to FINISHED.
    ASSERT_EQ(survival.CurrentPhase(), Phase::READY);
    ASSERT_EQ(survival.CurrentState(), State::ACTIVE);

    survival.Run();
    EXPECT_EQ(Counts<SurvivalEvent>("event-junked"), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(survival.CurrentPhase(), Phase::ACTION);
    // The end state is settled within the first run, and the decks are updated then, while two
    // graphs are still to come. State and phase therefore have to be read separately.
    EXPECT_EQ(survival.CurrentState(), State::JUNKED);
    EXPECT_TRUE(survival.WasEventExecuted());
    EXPECT_EQ(_eventManager.MovedInDecks, std::vector<SurvivalEvent*>{&survival});

    survival.Run();
    EXPECT_EQ(survival.CurrentPhase(), Phase::REPORT);
    survival.Run();
    EXPECT_EQ(Counts<SurvivalEvent>("event-junked"), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(survival.CurrentPhase(), Phase::FINISHED);

    // From FINISHED a run executes no graph and leaves only a warning, so the counts stay at one
    // each.
    survival.Run();
    EXPECT_EQ(Counts<SurvivalEvent>("event-junked"), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_TRUE(
        _log.Contains(platform::LogLevel::Warning,
                      "Event `Junked` was invoked but it's state was already finished. Are events cleaned "
                      "up propely after they've finished their execution?"));
    // Still the single entry from the first run: the later runs did not move the event again.
    EXPECT_EQ(_eventManager.MovedInDecks.size(), 1u);
}

TEST_F(EventPhasesTest, DiscardedSurvivalEventIsReadyToBeDrawnAgainAfterItsReport) {
    InstallEventManager();
    auto& survival = Asset<SurvivalEvent>("event-discarded");
    // Three runs take a discarded event through all its graphs and back to READY instead of
    // FINISHED. The fourth starts over, which is why the first counter ends at 2 and the others at
    // 1.
    for (int run = 0; run < 3; ++run)
        survival.Run();
    EXPECT_EQ(survival.CurrentPhase(), Phase::READY);
    survival.Run();
    EXPECT_EQ(survival.CurrentPhase(), Phase::ACTION);
    EXPECT_EQ(Counts<SurvivalEvent>("event-discarded"), (std::vector<int32_t>{2, 1, 1}));
}

TEST_F(EventPhasesTest, FailingGraphReachesTheCallerAndTheNextRunRepeatsThePhase) {
    InstallEventManager();
    auto& failing = Asset<SurvivalEvent>("event-failing");
    // The second attempt starts from the PREPARE that the first one left behind. Getting the same
    // failure again shows that a graph which throws does not advance the phase.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto failure = NodeFailure([&] { failing.Run(); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->what(), WrappedMessage("Broken", 1, "Failing", "broken on purpose"));
        EXPECT_EQ(failing.CurrentPhase(), Phase::PREPARE);
        EXPECT_FALSE(failing.WasEventExecuted());
    }

    auto& withoutGraph = Asset<SurvivalEvent>("event-conditional");
    // Sets the phase by hand so that the run begins at a graph this event has no node for. This
    // error, too, leaves the phase where it was.
    withoutGraph.SetCurrentPhase(Phase::ACTION);
    EXPECT_THROW(withoutGraph.Run(), NodeNotFoundException);
    EXPECT_EQ(withoutGraph.CurrentPhase(), Phase::ACTION);
}

TEST_F(EventPhasesTest, EnteringASurvivalEventNeedsTheEventManager) {
    // InstallEventManager is left out here, which is the case under test.
    auto& survival = Asset<SurvivalEvent>("event-junked");
    try {
        survival.Run();
        // Without this line a run that throws nothing would slip past the message check in the
        // handler.
        ADD_FAILURE() << "entered without an event manager";
    } catch (const platform::EngineException& missing) {
        EXPECT_STREQ(missing.what(), "There is no survival event manager in the scene, so "
                                     "EventManager.UpdateEventInDecks is not available");
    }
    // The event fails on entering, before a counting node is reached.
    EXPECT_EQ(Counts<SurvivalEvent>("event-junked"), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(EventPhasesTest, SurvivalEventWithoutAPhaseRunsNothing) {
    auto& survival = Asset<SurvivalEvent>("event-junked");
    // No event manager is installed, and from READY that makes the run throw, as the test above
    // shows. From NONE the run ends before the manager is needed.
    survival.SetCurrentPhase(Phase::NONE);
    survival.Run();
    EXPECT_EQ(survival.CurrentPhase(), Phase::NONE);
    EXPECT_EQ(Counts<SurvivalEvent>("event-junked"), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(EventPhasesTest, CanBeDrawnStopsAtTheFirstConditionThatFails) {
    auto& conditional = Asset<SurvivalEvent>("event-conditional");
    EXPECT_FALSE(conditional.CanBeDrawn(true));
    // The second condition is the one that fails: it has run once, as has the first, while the
    // third was not asked.
    const std::array<std::tuple<const char*, int32_t>, 3> expected{
        {{"condition-first", 1}, {"condition-second", 1}, {"condition-third", 0}}};
    for (const auto& [guid, runs] : expected) {
        auto& condition = Asset<ConditionEvent>(guid);
        EXPECT_EQ(NodeAt<TestConditionResultNode>(condition, 1).Runs(), runs) << guid;
        // Evaluating a condition leaves it in READY, so it can be asked again for a later draw.
        EXPECT_EQ(condition.CurrentPhase(), Phase::READY) << guid;
    }
    // The true given to CanBeDrawn reaches the graph of the condition as its scheduled flag.
    EXPECT_TRUE(NodeAt<TestConditionResultNode>(Asset<ConditionEvent>("condition-first"), 1).SawScheduled());
    EXPECT_TRUE(Asset<SurvivalEvent>("event-junked").CanBeDrawn(false));
}

TEST_F(EventPhasesTest, UsingBothConditionsAndTagsIsReportedAtLoad) {
    // The error is logged while the fixture loads its assets, so there is nothing to run first.
    EXPECT_TRUE(
        _log.Contains(platform::LogLevel::Error,
                      "Event 'TaggedAndConditional' is using both ConditionEvents and EventTags! This is "
                      "forbidden!"));
    // The quote right before the name matters: without it, the text would also occur in the error
    // about 'TaggedAndConditional'.
    EXPECT_FALSE(_log.Contains(platform::LogLevel::Error, "Event 'Conditional'"));
}

TEST_F(EventPhasesTest, ExpeditionRunsItsStartOnLeavingAndItsEvaluationAndEndOnReturn) {
    InstallExpeditionManager(&Ana());
    auto& expedition = Expedition();
    EXPECT_FALSE(expedition.WasEventSuccessful());
    // With a length above zero, leaving and returning are separate runs. The test below shows the
    // single run of length zero.
    expedition.SetExpeditionLength(2);

    expedition.Run();
    EXPECT_EQ(Counts<ExpeditionEvent>("event-expedition"), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(expedition.CurrentPhase(), Phase::REPORT);
    EXPECT_EQ(expedition.ExpeditionStatus(), ExpeditionEvent::EExpeditionStatus::END);

    expedition.Run();
    // The counters do not stand for one graph each. The first counts the start; the second and
    // third are the two ways the end can branch, for a member who returned and for one who was
    // lost.
    EXPECT_EQ(Counts<ExpeditionEvent>("event-expedition"), (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(expedition.CurrentPhase(), Phase::READY);
    EXPECT_TRUE(expedition.ReturnEvaluated());
    EXPECT_TRUE(expedition.CharacterReturned());
    EXPECT_TRUE(expedition.WasEventSuccessful());
    EXPECT_TRUE(_log.Contains(platform::LogLevel::Info, "Evaluated Return From Expedition"));

    // The next expedition begins afresh; a status that prevents the return loses the member.
    Ana().RuntimeData().AddStatus(&Status("status_broken_leg"));
    // Two more runs make one more expedition. The start goes from 1 to 2, the returned branch
    // stays at 1 and the lost branch goes from 0 to 1.
    expedition.Run();
    expedition.Run();
    EXPECT_EQ(Counts<ExpeditionEvent>("event-expedition"), (std::vector<int32_t>{2, 1, 1}));
    EXPECT_FALSE(expedition.CharacterReturned());
}

TEST_F(EventPhasesTest, ExpeditionOfLengthZeroRunsAllThreeGraphsInOneRun) {
    InstallExpeditionManager(&Ana());
    auto& expedition = Expedition();
    // One run gives the counts that took two in the test above, and the event is back in READY at
    // once.
    expedition.Run();
    EXPECT_EQ(Counts<ExpeditionEvent>("event-expedition"), (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(expedition.CurrentPhase(), Phase::READY);
}

TEST_F(EventPhasesTest, ReturnIsEvaluatedOncePerExpedition) {
    auto& expedition = Expedition();
    // Neither a missing manager nor, further down, a manager without a character marks the return
    // as evaluated. That keeps the way open for the evaluation that succeeds later in this test.
    const auto failure = NodeFailure([&] { expedition.ExecuteNode("EE_OnEvaluateCharacterReturnNode"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("End Character Return Evaluation", 3, "Expedition",
                                              "There is no expedition manager in the scene, so "
                                              "ExpeditionManager.GetExpeditionCharacter is not available"));
    EXPECT_FALSE(expedition.ReturnEvaluated());

    InstallExpeditionManager(nullptr);
    EXPECT_TRUE(NodeFailure([&] { expedition.ExecuteNode("EE_OnEvaluateCharacterReturnNode"); }));
    EXPECT_FALSE(expedition.ReturnEvaluated());

    InstallExpeditionManager(&Ana());
    expedition.ExecuteNode("EE_OnEvaluateCharacterReturnNode");
    Ana().RuntimeData().AddStatus(&Status("status_broken_leg"));
    // The broken leg would now prevent the return, as it does in the expedition test above. The
    // result stays true because a return already evaluated is not worked out again.
    expedition.ExecuteNode("EE_OnEvaluateCharacterReturnNode");
    EXPECT_TRUE(expedition.CharacterReturned());
}

TEST_F(EventPhasesTest, ExpeditionEndBranchesOnlyInAnExpeditionWhoseReturnWasEvaluated) {
    // Nothing has evaluated the return yet, so the end node has no result to branch on and fails.
    const auto failure = NodeFailure([&] { Expedition().ExecuteNode("EE_OnExpeditionEndNode"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("On Expedition End", 4, "Expedition",
                                              "Character Return not evaluated! Evaluate return first using "
                                              "Evaluate Character Return and End Character Return Evaluation "
                                              "nodes."));

    // In an event of another type the same node neither fails nor goes on to the node behind it.
    auto& elsewhere = Asset<TestEvent>("event-not-expedition");
    elsewhere.ExecuteNode("EE_OnExpeditionEndNode");
    EXPECT_EQ(NodeAt<TestCountNode>(elsewhere, 1).Runs(), 0);
}

TEST_F(EventPhasesTest, DaysAwayComeFromTheVariablesNeverBelowZeroOrFallBackWithAWarning) {
    // The maximum comes out below the minimum, so the two are read independently and not brought
    // into line with each other.
    EXPECT_EQ(Expedition().MinimumDaysAway(), 2);
    EXPECT_EQ(Expedition().MaximumDaysAway(), 0);

    auto& unset = Asset<ExpeditionEvent>("event-expedition-unset");
    EXPECT_EQ(unset.MinimumDaysAway(), 1);
    EXPECT_EQ(unset.MaximumDaysAway(), 3);
    EXPECT_TRUE(
        _log.Contains(platform::LogLevel::Warning,
                      "Variable Minimum Days Away not set in event Unset Expedition. Falling back to 1"));
    EXPECT_TRUE(
        _log.Contains(platform::LogLevel::Warning,
                      "Variable Maximum Days Away not set in event Unset Expedition. Falling back to 3"));
    // Never reset, since it is not saved.
    EXPECT_TRUE(unset.WasEventSuccessful());
}

TEST_F(EventPhasesTest, ReportSystemAndConditionEventsRunTheirOneGraphOnEveryRun) {
    const std::array<std::tuple<const char*, Phase>, 2> reporting{
        {{"event-report", Phase::REPORT}, {"event-system", Phase::REPORT}}};
    for (const auto& [guid, phase] : reporting) {
        auto& event = Asset<QuelvarEvent>(guid);
        // Unlike a survival event, these do not move on to another phase. Two runs therefore
        // execute the same graph twice and leave the phase at REPORT.
        event.Run();
        event.Run();
        EXPECT_EQ(Counts<QuelvarEvent>(guid), std::vector<int32_t>{2}) << guid;
        EXPECT_EQ(event.CurrentPhase(), phase) << guid;
    }
}

TEST_F(EventPhasesTest, StatusEventBranchesOnWhetherItsCharacterIsAway) {
    auto& status = Asset<SystemStatusEvent>("event-status");
    // No character has been set yet, so the status node fails before it can pick a branch, and
    // neither counter moves.
    const auto failure = NodeFailure([&] { status.Run(); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("On Status", 0, "Status",
                                              "This Status Event parameter: StatusCharacter is empty."));

    status.SetCharacterParameterByName(SystemStatusEvent::CHARACTER_STATUS_EVENT_PARAMETER_NAME, &Ana());
    status.Run();
    // One run came before this status and two come after it. The final counts of 2 and 1 thus make
    // the first counter the branch for a character who is away and the second the one for a
    // character who is not.
    Ana().RuntimeData().AddStatus(&Status("status_onexpedition"));
    status.Run();
    status.Run();
    EXPECT_EQ(Counts<SystemStatusEvent>("event-status"), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(status.CurrentPhase(), Phase::REPORT);
}

TEST_F(EventPhasesTest, ParametersAreFoundByNameTheFirstReadAndEverySameNamedOneSet) {
    auto& report = Asset<ReportEvent>("event-report");
    // Two parameters share the name Crew. A read gives the first of them, while the set further
    // down changes both.
    EXPECT_EQ(report.GetCharacterParameterByName("Crew"), &Ana());
    // Lead exists but holds no character, which gives null. Only an unknown name throws.
    EXPECT_EQ(report.GetCharacterParameterByName("Lead"), nullptr);
    EXPECT_EQ(report.GetItemParameterByName("Tool"), &Rope());

    report.SetCharacterParameterByName("Crew", &Ben());
    EXPECT_EQ(report.CharacterParameters()[0].Character, &Ben());
    EXPECT_EQ(report.CharacterParameters()[1].Character, &Ben());
    report.SetItemParameterByName("Tool", nullptr);
    EXPECT_EQ(report.GetItemParameterByName("Tool"), nullptr);

    EXPECT_TRUE(report.ContainsParameter("Lead"));
    EXPECT_TRUE(report.ContainsParameter("Tool"));
    // Names are matched with their case, so "crew" is not "Crew".
    EXPECT_FALSE(report.ContainsParameter("crew"));

    // Each lookup covers its own kind only: Tool is an item parameter and so unknown among the
    // characters, and Crew is unknown among the items. ContainsParameter, by contrast, finds names
    // of both kinds.
    const std::array<std::function<void()>, 4> unknown{
        [&] { report.GetCharacterParameterByName("Tool"); },
        [&] { report.SetCharacterParameterByName("Nobody", nullptr); },
        [&] { report.GetItemParameterByName("Crew"); },
        [&] { report.SetItemParameterByName("Nobody", nullptr); }};
    for (const auto& call : unknown) {
        EXPECT_THROW(call(), QuelvarEventParameterNotFoundException);
    }
    try {
        report.GetCharacterParameterByName("Nobody");
    } catch (const QuelvarEventParameterNotFoundException& missing) {
        EXPECT_STREQ(missing.what(), "There is no parameter named Nobody in QuelvarEvent Report");
    }
}

} // namespace
// These assets cause load errors, while the first test of EventPhasesTest demands a load without
// errors, so they are kept in a folder of their own.
class EventParametersTest : public EventGraphTest {
protected:
    EventParametersTest() : EventGraphTest({"event_parameters"}) {}
};

TEST_F(EventParametersTest, AParameterNamingAnAssetOfTheOtherKindIsReportedAndHoldsNothing) {
    const std::string file = std::string(QUELVAR_FIXTURES_DIR) + "/graph/event_parameters/swapped.json";
    const auto& errors = _database.Errors();
    // Each error is expected to name the file, the asset and the path of the field, including the
    // index into the parameter list.
    EXPECT_THAT(errors, ::testing::Contains(platform::ContentReport::Describe(
                            file, "event-swapped", "_characterParameters[0].Character",
                            "asset 'asset_rope' is a Item, which this field does not take")));
    EXPECT_THAT(errors, ::testing::Contains(platform::ContentReport::Describe(
                            file, "event-swapped", "_itemParameters[0].Item",
                            "asset 'char_ana' is a Character, which this field does not take")));
    auto& swapped = Asset<ReportEvent>("event-swapped");
    // The parameter itself survives the load and only its reference is dropped; otherwise these
    // lookups would throw instead of giving null.
    EXPECT_EQ(swapped.GetCharacterParameterByName("Crew"), nullptr);
    EXPECT_EQ(swapped.GetItemParameterByName("Tool"), nullptr);
}

} // namespace quelvar::testing
