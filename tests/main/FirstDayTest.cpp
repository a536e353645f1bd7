// The test support that gives day one to the test: it holds the named event, and a start that
// ends with another event on day one stops the test naming it.
#include "support/FirstDay.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/errors/EngineException.h"
#include "platform/random/Random.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

TEST(FirstDay, DayOneHoldsTheNamedEvent) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent());
    platform::Random::Seed(TestSeed(1));
    StartWithFirstDay(
        run, [&run] { run.StartNewGame(); }, "event_power_cut");
    EXPECT_EQ(run.TodaysEvent(), "event_power_cut");
    EXPECT_EQ(run.Get<Scheduler>("scheduler").CurrentDay(), 1);
}

TEST(FirstDay, AnotherEventOnDayOneIsNamed) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent());
    const auto startThenReplace = [&run] {
        run.StartNewGame();
        // What a start event adding its own event to day one leaves.
        run.Get<Scheduler>("scheduler")
            .ScheduleEvent(run.Get<SurvivalEvent>("event_workshop_fire"), 0, 0, {}, {}, true, false);
    };
    try {
        StartWithFirstDay(run, startThenReplace);
        ADD_FAILURE() << "day one's other event went unnoticed";
    } catch (const platform::EngineException& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("event_workshop_fire instead of event_quiet_day"));
    }
}

} // namespace
