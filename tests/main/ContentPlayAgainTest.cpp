// A lost run played again from its end screen: the station scene itself resets the run's save
// and starts the same mission with the same captain; until then the ended run stays as it was.
#include "support/CampaignRun.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "graph/events/SurvivalEvent.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/missions/MissionManager.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "station/props/StationScene.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/RuntimeCharacterData.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ItemList.h"
#include "survival/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// Plays a survival run into a loss, taps the end screen's PlayAgain, and compares the game's state
// before the tap, one step after it and on the new first day. The pilot taps widgets while the run
// advances time, and both work on one set of data objects. References to those objects are taken
// once near the start, so later checks read the reset as it happens in place. The order of the
// phases matters: once the new day has started, the ended run's values can no longer be observed.
TEST(ContentPlayAgainTest, TheEndScreenStartsTheSameMissionAnewFromTheStationsOwnScene) {
    Random::Seed(5);
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, SurvivalAutopilotLinks{&run.Get<SurvivalData>("survival_data"),
                                                        &run.Get<CharacterList>("crew_list"),
                                                        &run.Get<ItemList>("item_list")});
    pilot.StartSurvivalFromMenu();
    auto& scheduler = run.Get<Scheduler>("scheduler");
    auto& quiet = run.Get<SurvivalEvent>("event_quiet_day");
    // Six entries outlast the four nights that the loop below can play at most.
    for (int day = 1; day <= 6; ++day)
        scheduler.ScheduleEvent(quiet, day, day, true);
    // The journal may or may not be open at this point, so its close button is tapped only when it
    // is.
    if (StationScene::OpenWindow() == "StarlogWindow") pilot.TapWidget("StarlogWindow", "Panel/Close");

    auto& crew = run.Get<CharacterList>("crew_list");
    auto& data = run.Get<SurvivalData>("survival_data");
    const auto& ending = run.Get<EndGameData>("end_game_data");
    Character* captain = crew.GetCaptain();
    ASSERT_TRUE(captain);
    Mission* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_TRUE(mission);
    auto& body = captain->RuntimeData();
    // The captain is left alive with a little health and nothing to eat or drink, so the loss
    // comes from the game's own end of day instead of being written here.
    body.SetNeedValue("need_food", 0);
    body.SetNeedValue("need_water", 0);
    body.SetNeedValue("need_health", 0.05f);
    // The limit of four nights turns a captain who survives into a failed assertion below instead
    // of an endless loop.
    for (int night = 0; night < 4 && !ending.ShouldEndGame(); ++night) {
        run.AcceptCard(0);
        run.EndDay();
    }
    ASSERT_TRUE(ending.ShouldEndGame()) << "the captain did not die";
    if (StationScene::OpenWindow() == "StarlogWindow") pilot.TapWidget("StarlogWindow", "Panel/Close");
    run.StepSeconds(12);
    ASSERT_NE(Engine::Current().Scenes().FindScene("EndOfGame"), nullptr);
    const int endedOnDay = data.CurrentDay;
    // If the run had ended on day 1, the later check for day 1 could not tell a reset from
    // untouched data.
    ASSERT_GT(endedOnDay, 1);

    // The capture is by reference, so each call reads the live values against the day noted above.
    const auto theEndedRunIsShownAsItWas = [&](const char* when) {
        EXPECT_EQ(data.CurrentDay, endedOnDay) << when;
        EXPECT_FALSE(captain->RuntimeData().IsAlive()) << when;
        EXPECT_TRUE(ending.ShouldEndGame()) << when;
    };
    theEndedRunIsShownAsItWas("on the end screen");
    pilot.TapWidget("SummaryButtons", "PlayAgain");
    // A single step is enough for loading to begin, and the old run must still be intact at that
    // moment.
    run.Step();
    ASSERT_TRUE(run.Game().LoadingManager()->CurrentlyLoading());
    theEndedRunIsShownAsItWas("as the curtain comes down");

    run.WaitUntilDayStarted();
    EXPECT_EQ(Engine::Current().Scenes().FindScene("EndOfGame"), nullptr);
    ASSERT_NE(Engine::Current().Scenes().FindScene("Survival"), nullptr);
    EXPECT_EQ(data.CurrentDay, 1);
    EXPECT_FALSE(ending.ShouldEndGame());
    // Pointers are compared, so this asks for the very same captain object and not just one with
    // equal values.
    EXPECT_EQ(crew.GetCaptain(), captain) << "the same captain";
    EXPECT_TRUE(captain->RuntimeData().IsAlive());
    EXPECT_EQ(MissionManager::Instance()->GetCurrentMission(), mission) << "the same mission";
    // The captain alone would give a count of 1.
    EXPECT_GT(crew.CharactersInGame().size(), 1u) << "the crew joins on the first day again";
}

} // namespace
