#include "outcomes/stats/EndGameStat.h"

#include "core/save/SaveRegistration.h"
#include "graph/GraphRegistration.h"
#include "outcomes/stats/StatsManager.h"
#include "outcomes/stats/StatsRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

class EndGameStatTest : public ::testing::Test {
protected:
    EndGameStatTest() {
        RegisterSaveTypes(database);
        RegisterGraphTypes(database);
        RegisterStatsTypes(database);
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/outcomes/endgame_stats");
        engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Survival");
        engine.Step(platform::Time::FIXED_STEP_SECONDS);
        stats = &engine.Scenes().FindScene("Survival")->CreateObject("Stats").AddComponent<StatsManager>();
    }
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
    for (const bool successful : {true, false, true})
        stats->AddExpeditionStatsEntry(ExpeditionStatsEntry{{}, successful, "dst_a", "char_ada", {}});
    stats->AddAvailableDestinationsChangeStatsEntry(AvailableDestinationsChangeStatsEntry{{}, {}, 2});
    stats->AddAvailableDestinationsChangeStatsEntry(AvailableDestinationsChangeStatsEntry{{}, {}, 4});
    stats->AddYesNoDecisionStatsEntry(YesNoDecisionStatsEntry{{}, false});

    EXPECT_EQ(Value("stat_expeditions"), "2/3");
    // The newest entry counts; the planet's own count is 0 until expeditions reach planets.
    EXPECT_EQ(Value("stat_locations"), "4/0");
    EXPECT_EQ(Value("stat_second_only"), "0/5");
    EXPECT_EQ(Value("stat_first_missing"), "0");
    EXPECT_EQ(Value("stat_no_decisions"), "1");
}

TEST_F(EndGameStatTest, AnUnknownValueTypeIsAContentError) {
    EXPECT_THAT(database.Errors(), Contains(HasSubstr("must be 0 to 13")));
}

} // namespace
