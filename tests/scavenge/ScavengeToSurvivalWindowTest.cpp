// A won hunt on the game's content in a real window, on the test ship: a crew member, a medkit (two hands)
// and water (one) lie on the captain's way to the pod; held arrows and the pick-up key fill the hands, the
// pod takes them, the captain jumps at the time-out and survival's first day starts with the haul.
// Set QUELVAR_SCREENSHOT_DIR to keep the frames.
#include "ScavengeRunFixture.h"
#include "support/CampaignRun.h"
#include "support/ScreenWindow.h"
#include "support/ShipContent.h"
#include "support/TempFolder.h"

#include "platform/scene/Find.h"
#include "platform/sprites/SceneLayer.h"
#include "scavenge/actor/HandsController.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeManager.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/Remedium.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;
using ::testing::HasSubstr;

namespace {

class ScavengeToSurvivalWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
        run.emplace(folder.Path(), GameContent(), false, &window.Renderer());
        auto& crew = run->Get<CharacterList>("crew_list");
        auto& captain = run->Get<Character>("char_captain");
        crew.AddCharToList(&captain);
        captain.RuntimeData().SetIsCaptain(true);
        // The content's items on the test ship, free to lie in any of its rooms.
        auto assets = ReadScavengeSceneAssets(run->database);
        const auto testShip = LoadShipContent(run->database, run->engine);
        assets.Generator.Seed = testShip.Seed;
        assets.Generator.StreamSeed = testShip.StreamSeed;
        for (auto* item : {&mate(), &medkit(), &water()})
            LikeAnyRoom(*item);
        RegisterScavengeScene(run->engine.Scenes(), assets);
    }

    ScavangeItemData& mate() const { return run->Get<ScavangeItemData>("scavenge_item_tobin"); }
    ScavangeItemData& medkit() const { return run->Get<ScavangeItemData>("scavenge_item_medkit"); }
    ScavangeItemData& water() const { return run->Get<ScavangeItemData>("scavenge_item_water"); }

    void Frame() {
        input.BeginFrame();
        run->Step();
    }
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    void Draw(const std::string& name) { window.DrawFrame(layer, run->screen, "s6-35b-" + name + ".png"); }

    static ScavengeManager* Manager() {
        for (auto* found : FindAll<ScavengeManager>())
            if (!dynamic_cast<GlobalScavengeManagerEventsHub*>(found)) return found;
        return nullptr;
    }
    static PlayerController* Avatar() { return FindFirst<PlayerController>(); }
    static HandsController& Hands() { return *FindFirst<HandsController>(); }
    static ItemSpawnPoint* PointOf(const ScavangeItemData& data) {
        for (auto* point : FindAll<ItemSpawnPoint>())
            if (point->Item() && point->Item()->ScavengeItemData() == &data) return point;
        return nullptr;
    }
    // Walks down until a point is in reach, then presses the pick-up key until `taken` holds.
    void WalkDownAndPickUp(const std::function<bool()>& taken) {
        input.Hold(Key::Down);
        ASSERT_TRUE(StepUntil([] { return !Avatar()->SpawnPointsInRange().empty(); }, 600));
        input.Release(Key::Down);
        Frame();
        input.PressNextFrame(Key::Space);
        ASSERT_TRUE(StepUntil(taken, 60));
    }

    ScreenWindow window;
    TempFolder folder;
    std::optional<CampaignRun> run;
    RunInput input;
    SceneLayer layer;
};

TEST_F(ScavengeToSurvivalWindow, FullHandsAndACrewMemberReachThePodAndTheFirstDay) {
    // As the menu starts it: with the scavenge pack and its pictures.
    run->Game().StartScavenge();
    ASSERT_TRUE(StepUntil([] { return Manager() && Avatar(); }, 600));
    ASSERT_TRUE(StepUntil([] { return Manager()->ScavengeState() == ScavengeState::Exploration; }, 600));
    auto* matePoint = PointOf(mate());
    auto* medkitPoint = PointOf(medkit());
    auto* waterPoint = PointOf(water());
    ASSERT_NE(matePoint, nullptr);
    ASSERT_NE(medkitPoint, nullptr);
    ASSERT_NE(waterPoint, nullptr);
    // Straight down from the captain's start to the pod: the member, the medkit, the water.
    matePoint->Object().Transform().SetPosition({0, -1, 0});
    medkitPoint->Object().Transform().SetPosition({0, -4, 0});
    waterPoint->Object().Transform().SetPosition({0, -7, 0});

    auto& crew = run->Get<CharacterList>("crew_list");
    auto& tobin = run->Get<Character>("char_tobin");
    auto& kit = run->Get<Remedium>("item_asset_medkit");
    WalkDownAndPickUp([&] { return crew.GetCharacterCount() == 2; });
    EXPECT_EQ(Hands().LastPos(), 0) << "a crew member follows, taking no hand";
    WalkDownAndPickUp([] { return Hands().LastPos() == 2; });
    WalkDownAndPickUp([] { return Hands().LastPos() == 3; });
    // The last slot shows its picture once the pick-up's delay is over.
    StepUntil([] { return false; }, 60);
    Draw("hands-full");
    EXPECT_TRUE(kit.RuntimeData().IsAvailable());

    input.Hold(Key::Down);
    ASSERT_TRUE(StepUntil([] { return Avatar()->IsNearRescuePod(); }, 600));
    input.Release(Key::Down);
    ASSERT_TRUE(StepUntil([] { return Manager()->ScavengeState() == ScavengeState::Hunt; }, 3000));
    ASSERT_GT(Manager()->CurrentTime(), 10);
    input.PressNextFrame(Key::Space);
    ASSERT_TRUE(StepUntil([] { return Avatar()->IsDropping(); }, 10));
    StepUntil([] { return false; }, 20);
    Draw("pod-drop");
    ASSERT_TRUE(StepUntil([] { return !Avatar()->IsDropping(); }, 120));
    EXPECT_EQ(Hands().LastPos(), 0);

    ASSERT_TRUE(StepUntil([] { return Manager()->ScavengeState() == ScavengeState::Outro; }, 6000));
    StepUntil([] { return false; }, 30);
    Draw("jump");
    ASSERT_TRUE(StepUntil([] { return Manager()->ScavengeState() == ScavengeState::Summary; }, 1200));
    // A won run has no summary screen: the survival's loading follows at once.
    Draw("after-jump");

    ASSERT_TRUE(StepUntil([this] { return run->engine.Scenes().FindScene("Survival") != nullptr; }, 6000));
    EXPECT_THAT(run->RunFileText(),
                HasSubstr("crew_list:{\"CharactersList\":[\"char_captain\",\"char_tobin\"]"));
    run->WaitUntilDayStarted();
    Draw("first-day");
    EXPECT_EQ(run->Get<SurvivalData>("survival_data").CurrentDay, 1);
    EXPECT_THAT(crew.CharactersInGame(), ::testing::Contains(&tobin));
    EXPECT_EQ(crew.GetCharacterCount(), 2);
    EXPECT_TRUE(kit.RuntimeData().IsAvailable());
    for (const auto& error : run->log.Texts(LogLevel::Error))
        ADD_FAILURE() << error;
}

} // namespace
