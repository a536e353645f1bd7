/*
 * Plays the shipped tutorial in a headless engine, from its tasks through a lost hunt to a won
 * one. The fixture loads the content, sets the state the tutorial needs and loads the start scene;
 * the test then steps frames until the scavenge manager reaches the state it waits for. Items
 * travel from spawn point to hand to pod, and the resource store shows what they gave. The order
 * of the steps is essential, since each stage starts from the state the one before it left behind.
 */
#include "GameRegistration.h"

#include "graph/variables/GlobalVariables.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/files/DataFolders.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRoot.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "scavenge/tutorial/TutorialTasks.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "survival/crew/Character.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

constexpr Vector3 POD{0, -10.2f, 0};

// The shipped tutorial, as the menu's tutorial button starts it, played by placing the captain and pressing
// for it.
class TutorialContent : public platform::testing::EngineTest {
protected:
    // Types are registered before the assets are loaded, and scenes, components and ship files
    // before the first scene is. The captain and the tutorial flag are set directly in the loaded
    // assets, ahead of LoadScene, so the scene finds them in place.
    TutorialContent() {
        files::SetReadOnlyDataFolder(QUELVAR_CONTENT_DIR);
        RegisterGameTypes(database);
        database.LoadFolder(QUELVAR_CONTENT_DIR "/assets");
        database.Find<Character>("char_captain")->RuntimeData().SetIsCaptain(true);
        database.Find<GlobalBoolVariable>("var_is_tutorial")->Value = true;
        RegisterScavengeScene(engine.Scenes(), database);
        RegisterShipSceneComponents();
        RegisterShipSceneFiles(std::filesystem::path(QUELVAR_CONTENT_DIR) / "scavenge", engine.Scenes(),
                               engine.Templates(), database);
        engine.Scenes().LoadScene("Scavenge_start", LoadSceneMode::Single);
    }
    // The scenes are unloaded in the destructor's body, while the database, bundles and renderer
    // still exist; members are destroyed only after it. The data folder is set through a free
    // function and outlives the fixture, so it is reset for the tests that follow.
    ~TutorialContent() override {
        engine.Scenes().UnloadAll();
        files::SetReadOnlyDataFolder({});
    }

    // The events hub can turn up among the managers found, so it is skipped by type. Null means
    // there is no running manager yet, as while the scene loads.
    ScavengeManager* Manager() const {
        for (auto* manager : FindAll<ScavengeManager>())
            if (!dynamic_cast<GlobalScavengeManagerEventsHub*>(manager)) return manager;
        return nullptr;
    }
    PlayerController* Avatar() const { return FindFirst<PlayerController>(); }
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more at the end, so one met by the last frame still counts. It may run twice after coming
    // true and should have no side effects.
    bool StepUntil(const std::function<bool()>& condition, int frames = 3000) {
        for (int frame = 0; frame < frames && !condition(); ++frame)
            engine.Step(FRAME_SECONDS);
        return condition();
    }
    // Stands on the point and presses for its item.
    void Collect(ItemSpawnPoint& point) {
        // The step between placing and pressing lets the engine take in the new position before
        // the pick-up is tried.
        Avatar()->Object().Transform().SetPosition(point.Object().Transform().Position());
        engine.Step(FRAME_SECONDS);
        EXPECT_EQ(Avatar()->TryCollect(), PickUpResult::Success) << point.Object().Name();
        // A condition that is never true simply runs the 60 frames, time for the pick-up to play
        // out.
        StepUntil([] { return false; }, 60);
    }
    // What the resource store holds of the three resources.
    int Stored() const {
        const auto* store = database.Find<PlayerResources>("player_resources");
        int total = 0;
        for (const char* guid : {"res_chemical", "res_mineral", "res_power"})
            total += store->GetResourceValue(*database.Find<Resource>(guid));
        return total;
    }
    void DropInThePod() {
        Avatar()->Object().Transform().SetPosition(POD);
        engine.Step(FRAME_SECONDS);
        Avatar()->ClearHand();
        StepUntil([] { return false; }, 60);
    }
    // The bundles take the renderer and the scoped main bundles take the bundles, so these three
    // must stay in this order.
    UiRoot screen;
    HeadlessRenderer renderer;
    AssetBundles bundles{renderer};
    ScopedMainBundles mainBundles{bundles};
    AssetDatabase database;
};

TEST_F(TutorialContent, TheTasksLeadIntoAHuntThatStartsOverWhenLost) {
    // Manager() is tested first because it is null until the scene has one.
    ASSERT_TRUE(
        StepUntil([this] { return Manager() && Manager()->ScavengeState() == ScavengeState::Tutorial; }));
    auto* driver = ShipGenerator::I()->GetTutorialDriver();
    ASSERT_NE(driver, nullptr);
    // Every item a pick-up task asks for lies on one of the tutorial's own places.
    std::vector<const ScavangeItemData*> placed;
    for (auto& point : driver->SpawnPoints) {
        ASSERT_TRUE(point && point->Item()) << "a priority place without its item";
        placed.push_back(point->Item()->ScavengeItemData());
    }
    for (auto& task : driver->Tasks) {
        // Tasks of other kinds give a null cast and so an empty list, which skips them.
        auto* pickUp = dynamic_cast<PickUpTask*>(task.Get());
        for (auto* item : pickUp ? pickUp->Items : std::vector<const ScavangeItemData*>{})
            EXPECT_NE(std::find(placed.begin(), placed.end(), item), placed.end());
    }

    // The flag is set by hand because this test places the avatar and never steers it.
    Avatar()->SetHasEverMoved(true);
    // The index is the tutorial's authored order: place 0 is the soup, and 1 and 2 are collected
    // together below before a single drop.
    auto& soup = *driver->SpawnPoints[0];
    ASSERT_TRUE(StepUntil([&soup] { return soup.IsItemAvailable(); }, 600))
        << "the pick-up task enables the soup";
    Collect(soup);
    DropInThePod();
    Collect(*driver->SpawnPoints[1]);
    Collect(*driver->SpawnPoints[2]);
    DropInThePod();
    ASSERT_TRUE(StepUntil([this] { return Manager()->ScavengeState() == ScavengeState::Hunt; }, 900));
    EXPECT_GT(Stored(), 0) << "the supplies gave resources";
    // The count's first tick comes at once.
    EXPECT_EQ(Manager()->CurrentTime(), 59);

    // Something picked in the hunt goes back when the hunt is lost outside the pod.
    auto& points = ShipGenerator::I()->SpawnPoints();
    // Takes the first place in the ship that still has its item; the pointer is kept to see the
    // item return after the lost hunt.
    auto found = std::find_if(points.begin(), points.end(),
                              [](auto& point) { return point && point->IsItemAvailable(); });
    ASSERT_NE(found, points.end());
    auto* picked = found->Get();
    Collect(*picked);
    EXPECT_FALSE(picked->IsItemAvailable());
    // Away from the pod when the count runs out, the hunt is lost. The state then goes back to
    // Tutorial and on to Hunt without the tasks being played again.
    Avatar()->Object().Transform().SetPosition({0, 2, 0});
    ASSERT_TRUE(StepUntil([this] { return Manager()->ScavengeState() == ScavengeState::Tutorial; }, 5000));
    ASSERT_TRUE(StepUntil([this] { return Manager()->ScavengeState() == ScavengeState::Hunt; }, 900));
    EXPECT_TRUE(picked->IsItemAvailable());
    // The store held something when the first hunt began, so zero here shows that the restart
    // clears the tutorial's supplies as well.
    EXPECT_EQ(Stored(), 0);
    // A full count again, not the rest of the lost one.
    EXPECT_EQ(Manager()->CurrentTime(), 59);

    // In the pod at time-out: won, the tutorial is completed and no lifetime figure moves.
    auto* stats = StatsManager::Instance();
    // Read before the win and compared after it, so the check does not depend on the figure's
    // starting value.
    const int tries = stats->GetGlobalData(GlobalStats::TOTAL_TRY_EVACUATIONS);
    Avatar()->Object().Transform().SetPosition(POD);
    ASSERT_TRUE(StepUntil([this] { return Manager()->ScavengeState() == ScavengeState::Summary; }, 5000));
    EXPECT_TRUE(Manager()->GameWon());
    EXPECT_TRUE(database.Find<GlobalBoolVariable>("var_tutorial_completed")->Value);
    EXPECT_EQ(stats->GetGlobalData(GlobalStats::TOTAL_TRY_EVACUATIONS), tries);
    // This test opens no save store: the run's two saves report that, and nothing else fails.
    for (const auto& error : log.Texts(LogLevel::Error))
        if (error.find("the save store is not ready") == std::string::npos) ADD_FAILURE() << error;
}

} // namespace
