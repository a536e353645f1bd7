#include "nodes/crew/CrewNodeTest.h"

#include "graph/events/EventManagerService.h"
#include "graph/events/SurvivalEvent.h"

namespace quelvar::testing {
namespace {

using platform::LogLevel;
using Texts = std::vector<std::string>;

class FakeEventManager : public IEventManagerService, public platform::Trackable {
public:
    QuelvarEvent* RuntimeEvent() override { return nullptr; }
    ChoiceCardController* GetPlayerChoice() override { return nullptr; }
    void DisplayChoiceContent() override {}
    void UpdateEventInDecks(SurvivalEvent&) override {}
};

// The event of crew_day.json: its preparation picks a member from the whole
// crew, its action names that member and branches on Is Alive and Has Status,
// its report names the member and the live crew count and branches on it.
class CrewEventTest : public CrewNodeTest {
protected:
    CrewEventTest() {
        StartCrew();
        EventManagerService::Install(_events, _events.LifetimeToken());
    }
    ~CrewEventTest() override { EventManagerService::Uninstall(_events); }

    SurvivalEvent& Day() const { return Get<SurvivalEvent>("crew-day"); }
    // What the event's phase logged.
    Texts RunPhase() {
        log.Clear();
        Day().Run();
        return log.Texts(LogLevel::Info);
    }

private:
    FakeEventManager _events;
};

TEST_F(CrewEventTest, ThePreparedMemberIsNamedThroughTheDayAndANewGameDrawsAfresh) {
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();
    random.Script({3});
    EXPECT_EQ(RunPhase(), Texts{"Prepared for char_busy"});
    EXPECT_EQ(RunPhase(), (Texts{"Something happens to char_busy", "char_busy is busy"}));
    Member("busy").RuntimeData().AddStatus(&Status("status_dead"));
    EXPECT_EQ(RunPhase(), (Texts{"Report on char_busy, crew of 2", "The crew grows thin"}));
    EXPECT_EQ(Day().CurrentPhase(), EQuelvarEventPhase::FINISHED);

    // A new game: the run's file resets the event and drops its pick.
    Member("busy").RuntimeData().RemoveStatus(&Status("status_dead"));
    Get<SaveEvent>("save_run").ResetGame();
    random.Script({1});
    EXPECT_EQ(RunPhase(), Texts{"Prepared for char_dead"});
    EXPECT_EQ(RunPhase(), (Texts{"Something happens to char_dead", "char_dead is gone"}));
    EXPECT_EQ(RunPhase(), (Texts{"Report on char_dead, crew of 3", "The crew holds"}));
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(random.Bounds, (std::vector<std::pair<int, int>>{{0, 4}, {0, 4}}));
}

} // namespace
} // namespace quelvar::testing
