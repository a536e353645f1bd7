#include "ScavengeRunFixture.h"
#include "support/CampaignRun.h"
#include "support/ShipContent.h"
#include "support/TempFolder.h"

#include "core/flow/LoadingManager.h"
#include "core/save/SaveEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/stats/GlobalStats.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/HandsController.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeManager.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/Remedium.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::HasSubstr;

namespace {

// A won run on the fixture campaign, played with held keys and the pick-up key: a crew member and a
// tool lie on the way to the pod, both are picked up and dropped there, and the captain waits for the
// time-out. The haul reaches the run's file, the lifetime counters and the real survival scene's first day.
class ScavengeToSurvival : public ::testing::Test {
protected:
    ScavengeToSurvival() {
        assets.GameProgressSaveEvent = &run.Get<SaveEvent>("save_run");
        assets.StatsSaveEvent = &run.Get<SaveEvent>("save_global");
        assets.IsContinueAvailable = &run.Get<GlobalBoolVariable>("is_game_continue");
        assets.Global = &run.Get<GlobalStats>("global_stats");
        assets.Generator = quelvar::testing::LoadShipContent(run.database, run.engine);
        captain = all[0];
        mate = all[1];
        crew.AddCharToList(captain);
        captain->RuntimeData().SetIsCaptain(true);
        tool.RuntimeData().SetIsAvailable(false);

        toolData.itemName = "Medkit";
        toolData.survivalItemRef = &tool;
        quelvar::testing::SpawnAnywhere(toolData);
        mateItem.character = mate;
        mateItem.characterList = &crew;
        mateData.itemName = "Mate";
        mateData.survivalItemRef = &mateItem;
        quelvar::testing::SpawnAnywhere(mateData);
        database.scavangeItems.push_back({&toolData, {1, 2}});
        // The run looks its captain up among the database's crew entries.
        captainItem.character = captain;
        captainItem.characterList = &crew;
        captainData.survivalItemRef = &captainItem;
        database.characterList.push_back({&captainData, {1, 2}});
        database.characterList.push_back({&mateData, {1, 2}});
        assets.Generator.ItemsDatabase = &database;
        RegisterScavengeScene(run.engine.Scenes(), assets);
    }

    void Frame() {
        input.BeginFrame();
        run.Step();
    }
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    static PlayerController* Avatar() { return FindFirst<PlayerController>(); }
    static ItemSpawnPoint* PointOf(const ScavangeItemData& data) {
        for (auto* point : FindAll<ItemSpawnPoint>())
            if (point->Item() && point->Item()->ScavengeItemData() == &data) return point;
        return nullptr;
    }
    // Walks down until the point is in reach, then picks up what lies there into the next hand.
    void WalkDownAndPickUp() {
        const int filled = FindFirst<HandsController>()->LastPos();
        input.Hold(Key::Down);
        ASSERT_TRUE(StepUntil([] { return !Avatar()->SpawnPointsInRange().empty(); }, 600));
        input.Release(Key::Down);
        Frame();
        input.PressNextFrame(Key::Space);
        ASSERT_TRUE(StepUntil([filled] { return FindFirst<HandsController>()->LastPos() > filled; }, 30));
    }

    TempFolder folder;
    quelvar::testing::CampaignRun run{folder.Path()};
    quelvar::testing::RunInput input;
    ScavengeSceneAssets assets;
    CharacterList& crew = run.Get<CharacterList>("crew_list");
    std::vector<Character*> all = crew.AllCharacters();
    Character* captain = nullptr;
    Character* mate = nullptr;
    Remedium& tool = run.Get<Remedium>("asset_medkit");
    ScavangeItemData toolData;
    ScavengeCharacterItem captainItem;
    ScavangeItemData captainData;
    ScavengeCharacterItem mateItem;
    ScavangeItemData mateData;
    ScavangeItemsDatabase database;
};

TEST_F(ScavengeToSurvival, AWonRunStartsTheSurvivalDayWithTheCrewAndTheToolItBrought) {
    // The fixture campaign has no scavenge pack: the scene comes in without the pack's asset step.
    run.Game().LoadingManager()->LoadScene("Scavenge_start", AssetLoadEventHandler(),
                                           AssetLoadEventHandler());
    const auto manager = [] {
        for (auto* found : FindAll<ScavengeManager>())
            if (!dynamic_cast<GlobalScavengeManagerEventsHub*>(found)) return found;
        return static_cast<ScavengeManager*>(nullptr);
    };
    ASSERT_TRUE(StepUntil([&] { return manager() && Avatar(); }, 600));
    ASSERT_TRUE(StepUntil([&] { return manager()->ScavengeState() == ScavengeState::Exploration; }, 600));
    // On the way from the captain's start straight down to the pod: the crew member first, then the tool.
    auto* matePoint = PointOf(mateData);
    auto* toolPoint = PointOf(toolData);
    ASSERT_NE(matePoint, nullptr);
    ASSERT_NE(toolPoint, nullptr);
    matePoint->Object().Transform().SetPosition({0, -2, 0});
    toolPoint->Object().Transform().SetPosition({0, -6, 0});

    WalkDownAndPickUp();
    WalkDownAndPickUp();
    // Both are the model's once in hand.
    EXPECT_TRUE(tool.RuntimeData().IsAvailable());
    EXPECT_EQ(crew.GetCharacterCount(), 2);
    input.Hold(Key::Down);
    ASSERT_TRUE(StepUntil([] { return Avatar()->IsNearRescuePod(); }, 600));
    input.Release(Key::Down);
    // The drop needs more than the jump's last seconds on the clock.
    ASSERT_TRUE(StepUntil([&] { return manager()->ScavengeState() == ScavengeState::Hunt; }, 3000));
    ASSERT_GT(manager()->CurrentTime(), 10);
    input.PressNextFrame(Key::Space);
    ASSERT_TRUE(StepUntil([] { return Avatar()->IsDropping(); }, 10));
    ASSERT_TRUE(StepUntil([] { return !Avatar()->IsDropping(); }, 120));
    EXPECT_EQ(FindFirst<HandsController>()->LastPos(), 0);

    // Waiting in the pod until the time-out wins the hunt.
    ASSERT_TRUE(StepUntil([this] { return run.engine.Scenes().FindScene("Survival") != nullptr; }, 6000));
    const auto runFile = run.RunFileText();
    EXPECT_THAT(runFile, HasSubstr("crew_list:{\"CharactersList\":[\"" + captain->Guid() + "\",\"" +
                                   mate->Guid() + "\"]"));
    EXPECT_THAT(runFile, HasSubstr("asset_medkit:{\"_level\":1,\"_isAvailable\":true,"));
    EXPECT_TRUE(run.Get<GlobalBoolVariable>("is_game_continue").Value);
    const auto& lifetime = run.Get<GlobalStats>("global_stats");
    EXPECT_EQ(lifetime.GetData(GlobalStats::SUCCESSFUL_EVACUATIONS), 1);
    EXPECT_EQ(lifetime.GetData(GlobalStats::TOTAL_TRY_EVACUATIONS), 1);
    EXPECT_EQ(lifetime.GetData(GlobalStats::SCAVENGED_ITEMS), 1);
    EXPECT_EQ(lifetime.GetData(GlobalStats::TOTAL_CHARACTERS_DEAD_ON_SCAVENGE), 3) << "five seats, two taken";

    run.WaitUntilDayStarted();
    EXPECT_EQ(run.engine.Scenes().FindScene("Scavenge_start"), nullptr);
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 1);
    EXPECT_EQ(crew.GetCharacterCount(), 2);
    EXPECT_THAT(crew.CharactersInGame(), ::testing::Contains(mate));
    EXPECT_TRUE(tool.RuntimeData().IsAvailable());
    // Only one rations prop takes its night order; the others' refusals are expected.
    for (const auto& error : run.log.Texts(LogLevel::Error))
        if (error.find("method RationsView in the same order") == std::string::npos) ADD_FAILURE() << error;
}

} // namespace
