/*
 * Checks the text that end-of-game stat assets show for figures recorded in the scene's
 * StatsManager. The tests write entries to that manager and then read StatValue from an asset,
 * without passing the manager to it. The row for locations also depends on the planet given by the
 * expedition service, so one test installs a fake bay and changes its planet between reads.
 */
#include "outcomes/stats/EndGameStat.h"

#include "core/save/SaveRegistration.h"
#include "graph/GraphRegistration.h"
#include "graph/events/ExpeditionManagerService.h"
#include "outcomes/stats/StatsManager.h"
#include "outcomes/stats/StatsRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "survival/decks/DeckRegistration.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/expeditions/ExpeditionRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// A bay at a chosen planet, or in space.
class FakeBay : public IExpeditionManagerService {
public:
    Character* GetExpeditionCharacter() override { return nullptr; }
    std::vector<IItem*> GetExpeditionItems() override { return {}; }
    // Returns the field as it is at the time of the call, so a test can move the bay to another
    // planet after installing it. Null means in space.
    PlanetDeck* GetPlanet() override { return Planet; }

    PlanetDeck* Planet = nullptr;
};

class EndGameStatTest : public ::testing::Test {
protected:
    EndGameStatTest() {
        RegisterSaveTypes(database);
        RegisterGraphTypes(database);
        RegisterStatsTypes(database);
        RegisterDeckTypes(database);
        RegisterExpeditionTypes(database);
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/outcomes/endgame_stats");
        engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Survival");
        engine.Step(platform::Time::FIXED_STEP_SECONDS);
        stats = &engine.Scenes().FindScene("Survival")->CreateObject("Stats").AddComponent<StatsManager>();
    }
    // The scene goes first, so the stats manager is gone before the assets are shut down.
    ~EndGameStatTest() override {
        engine.Scenes().UnloadAll();
        database.Shutdown();
    }

    std::string Value(const char* guid) const { return database.Find<EndGameStat>(guid)->StatValue(); }

    platform::CapturingLogSink log;
    platform::AssetDatabase database;
    platform::Engine engine;
    StatsManager* stats = nullptr;
};

TEST_F(EndGameStatTest, RowsShowTheJournalsFigures) {
    // Two of the three expeditions succeed, which gives the 2/3 below: successes first, then all
    // expeditions.
    for (const bool successful : {true, false, true})
        stats->AddExpeditionStatsEntry(ExpeditionStatsEntry{{}, successful, "dst_a", "char_ada", {}});
    stats->AddAvailableDestinationsChangeStatsEntry(AvailableDestinationsChangeStatsEntry{{}, {}, 2});
    // This later entry replaces the figure of the one before: the row shows 4, not the sum of 6.
    stats->AddAvailableDestinationsChangeStatsEntry(AvailableDestinationsChangeStatsEntry{{}, {}, 4});
    stats->AddYesNoDecisionStatsEntry(YesNoDecisionStatsEntry{{}, false});

    EXPECT_EQ(Value("stat_expeditions"), "2/3");
    // The newest entry counts, out of the planet's destinations.
    EXPECT_EQ(Value("stat_locations"), "4/0") << "without a bay";
    FakeBay bay;
    // Kept in a local next to the bay, so that both still exist when Uninstall runs below.
    const auto lifetime = std::make_shared<int>();
    ExpeditionManagerService::Install(bay, lifetime);
    EXPECT_EQ(Value("stat_locations"), "4/0") << "in space";
    bay.Planet = database.Find<PlanetDeck>("planet_six");
    // Only the second number changes with the planet: planet_six gives 6, where having no bay or
    // no planet gave 0.
    EXPECT_EQ(Value("stat_locations"), "4/6");
    // The service is reached through static calls and would otherwise keep pointing to the local
    // bay after this test ends.
    ExpeditionManagerService::Uninstall(bay);
    EXPECT_EQ(Value("stat_second_only"), "0/5");
    EXPECT_EQ(Value("stat_first_missing"), "0");
    // The one decision was entered with false, so the count of no answers is 1.
    EXPECT_EQ(Value("stat_no_decisions"), "1");
}

TEST_F(EndGameStatTest, LocationsInSpaceWithoutEntriesAreNoneOfNone) {
    // With no entry and no planet both halves fall back to 0, and the row keeps its two-part form.
    EXPECT_EQ(Value("stat_locations"), "0/0");
}

TEST_F(EndGameStatTest, AnUnknownValueTypeIsAContentError) {
    // The faulty asset is in the same folder the other test uses. Its error is collected while the
    // remaining assets still load, so the fixture does not expect an empty error list.
    EXPECT_THAT(database.Errors(), Contains(HasSubstr("must be 0 to 13")));
}

} // namespace
