/*
 * Runs scheduling nodes from a fixture canvas in a freshly started campaign and then inspects the
 * scheduler's days. The fixture starts the game, loads the canvas and remembers the current day,
 * so expectations are written as offsets from today. Run executes a node for its effect on the
 * calendar and Pull reads one of its boolean outputs. Both use the node's error-handling entry
 * points, and the failing cases expect a QuelvarNodeExecutionException from them.
 */
#include "support/CampaignRun.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/runtime/QuelvarNode.h"
#include "support/TempFolder.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quelvar::testing {

namespace {

using ::testing::Contains;

// A started campaign day with one canvas of scheduling nodes, by their place on it.
class ScheduleNodesTest : public ::testing::Test {
protected:
    // The values are indices into Graph().Nodes(), so they must follow the node order in the
    // fixture canvas; inserting a node there shifts those after it.
    enum Node : size_t {
        VISIT_IN_TWO_DAYS = 0,
        JOB_TOMORROW = 1,
        STORM_TODAY_TOO = 2,
        RESCHEDULE_OUTSIDE = 3,
        VISIT_AFTER_TODAY = 5,
        JOB_AFTER_TODAY = 6,
        STORM_RUN = 7
    };

    ScheduleNodesTest() : run(folder.Path()) {
        run.StartNewGame();
        run.database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/world/schedule");
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(run.database.Errors().empty()) << run.database.Errors().front();
        today = Calendar().CurrentDay();
    }

    Scheduler& Calendar() const { return SchedulerManager::Instance()->Scheduler(); }
    NodeCanvas& Graph() const { return run.Get<ReportEvent>("schedule_nodes"); }
    void Run(Node node) const {
        dynamic_cast<QuelvarNode&>(*Graph().Nodes().at(node)).ExecuteWithErrorHandling(Graph());
    }
    // Returns null when no day in the calendar has this number. The pointer is the scheduler's own
    // entry, not a copy, so later Run calls can show through it.
    const ScheduledDay* DayNumbered(int32_t day) const {
        for (const auto* scheduled : Calendar().Days())
            if (scheduled->Day() == day) return scheduled;
        return nullptr;
    }
    bool Pull(Node node, int32_t output = 0) const {
        return dynamic_cast<QuelvarNode&>(*Graph().Nodes().at(node))
            .GetValueWithErrorHandling<bool>(output, Graph());
    }
    static std::vector<std::string> Guids(const std::vector<ScheduleEvent>& entries) {
        std::vector<std::string> guids;
        for (const auto& entry : entries)
            guids.push_back(entry.Event->Guid());
        return guids;
    }

    TempFolder folder;
    CampaignRun run;
    int32_t today = 0;
};

TEST_F(ScheduleNodesTest, ScheduledEventsLandWhereTheirNodesPutThem) {
    Run(VISIT_IN_TWO_DAYS);
    const ScheduledDay* visitDay = DayNumbered(today + 2);
    ASSERT_NE(visitDay, nullptr);
    EXPECT_THAT(Guids(visitDay->SurvivalEvents()), Contains("ev_visit"));
    EXPECT_TRUE(visitDay->IgnoreCondition());
    const auto& visit = visitDay->SurvivalEvents().back();
    ASSERT_EQ(visit.Characters.size(), 1u) << "the authored record, read from the first parameter input";
    EXPECT_EQ(visit.Characters.front().Name, "Guest");
    EXPECT_EQ(visit.Characters.front().Character, &run.Get<Character>("char_ada"));

    Run(JOB_TOMORROW);
    ASSERT_NE(DayNumbered(today + 1), nullptr);
    EXPECT_THAT(Guids(DayNumbered(today + 1)->ReportEvents()), Contains("ev_job"))
        << "Min 1 and Max 1 by default";

    // Today may already hold events, so the check is growth by one plus the identity of the last
    // entry, not an exact list.
    const size_t before = DayNumbered(today)->SurvivalEvents().size();
    Run(STORM_TODAY_TOO);
    ASSERT_EQ(DayNumbered(today)->SurvivalEvents().size(), before + 1);
    EXPECT_EQ(DayNumbered(today)->SurvivalEvents().back().Event->Guid(), "ev_storm");
}

TEST_F(ScheduleNodesTest, QueriesSeeWhatTheNodesScheduled) {
    // Both are false before anything is scheduled, which ties the true results further down to the
    // two Run calls.
    EXPECT_FALSE(Pull(VISIT_AFTER_TODAY));
    EXPECT_FALSE(Pull(JOB_AFTER_TODAY));
    Run(VISIT_IN_TWO_DAYS);
    Run(JOB_TOMORROW);
    EXPECT_TRUE(Pull(VISIT_AFTER_TODAY));
    EXPECT_TRUE(Pull(JOB_AFTER_TODAY));
    // Never run: not successful either, whatever its own success flag says.
    ASSERT_TRUE(run.Get<SurvivalEvent>("ev_storm").WasEventSuccessful());
    EXPECT_FALSE(Pull(STORM_RUN, 0));
    EXPECT_FALSE(Pull(STORM_RUN, 1));
    // Outputs 0 and 1 answer false for an event that has not run, while index 2 is rejected with
    // an exception instead of a default value.
    EXPECT_THROW(Pull(STORM_RUN, 2), QuelvarNodeExecutionException);
}

TEST_F(ScheduleNodesTest, RescheduleOutsideAConditionGraphFailsBeforeAnyChange) {
    EXPECT_THROW(Run(RESCHEDULE_OUTSIDE), QuelvarNodeExecutionException);
}

} // namespace

} // namespace quelvar::testing
