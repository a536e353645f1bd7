/*
 * Plays scavenge runs headless through the shared fixture and checks what came of them: recorded
 * events, scene requests, hands, crew and walls. The tests start a run and wait for exploration
 * before they act, because the avatar and the placed items are looked up in the running scene. Win
 * and lose cases are data handed to one driver, which plays them to the summary or to survival and
 * compares the hunt's events exactly. The pick-up tests put their own item database into the scene
 * assets before the run starts. Waits are bounded in frames, so a condition that never comes fails
 * the test instead of hanging it.
 */
#include "ScavengeRunFixture.h"
#include "platform/ui/Image.h"
#include "scavenge/actor/CollectorController.h"
#include "scavenge/actor/HandUI.h"
#include "scavenge/actor/HandsController.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "scavenge/seethrough/CameraTransparency.h"
#include "scavenge/tutorial/RunPanels.h"
#include "scavenge/walls/SpaceDoors.h"
#include "support/ShipContent.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/Remedium.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::Contains;
using ::testing::ElementsAreArray;

namespace {

constexpr Vector3 IN_POD = quelvar::testing::SHIP_POD;
constexpr Vector3 OUTSIDE = quelvar::testing::SHIP_SPAWN;

// One scripted run. Play is called once exploration has begun and may step frames itself; whatever
// is left of the hunt after it is stepped by Run. FromHunt must list the events from the hunt's
// start up to and including "Won" or "Lost", in order and without gaps.
struct Flow {
    const char* Name;
    std::function<void(quelvar::testing::ScavengeRunTest&)> Play;
    bool Won;
    std::vector<std::string> FromHunt;
};

class ScavengeRunFlowTest : public quelvar::testing::ScavengeRunTest {
protected:
    // The events from the hunt's start to the run's end (the unload's trigger exits left out).
    std::vector<std::string> FromHunt() const {
        // If the hunt never started, both searches stop at the end of the list and the result is
        // empty, which then fails against the expected events.
        const auto hunt = std::find(events.begin(), events.end(), "StartedvHunt");
        auto end = std::find_if(hunt, events.end(),
                                [](const auto& event) { return event == "Won" || event == "Lost"; });
        // The closing event is kept by going one past it; without a "Won" or "Lost" the end stays
        // as it is, since stepping past the list's end is not allowed.
        return {hunt, end == events.end() ? end : end + 1};
    }
    void Run(const Flow& flow) {
        SCOPED_TRACE(flow.Name);
        StartRun();
        ASSERT_TRUE(Explore());
        flow.Play(*this);
        // A won run may be caught in Summary, between scenes with no manager left, or already in
        // survival, so any of the three ends the wait. The null check has to stand before the
        // state is read.
        ASSERT_TRUE(StepUntil(
            [this] {
                return engine.Scenes().FindScene("Survival") || Manager() == nullptr ||
                       Manager()->ScavengeState() == ScavengeState::Summary;
            },
            6000));
        // A lost flow meets this condition at once; a won one gets up to 600 more frames for the
        // survival scene to appear.
        ASSERT_TRUE(
            StepUntil([this, &flow] { return !flow.Won || engine.Scenes().FindScene("Survival"); }, 600));
        // These three come before the hunt, so FromHunt cuts them off and they are checked by
        // position here.
        EXPECT_EQ(events.front(), "FinishedLoading");
        EXPECT_EQ(events.at(1), "StartedIntro");
        EXPECT_EQ(events.at(2), "StartedExploration");
        EXPECT_THAT(FromHunt(), ElementsAreArray(flow.FromHunt));
        if (flow.Won) {
            // The ship's scenes go first among those the transition unloads.
            EXPECT_THAT(requests, Contains("Scav_module_left_a -> Survival"));
        } else {
            // The substring leaves the source scene open: a lost run may not ask for survival from
            // any scene, and it stays loaded behind its summary.
            EXPECT_THAT(requests, ::testing::Not(Contains(::testing::HasSubstr("-> Survival"))));
            EXPECT_NE(Manager(), nullptr);
            EXPECT_NE(UiRoot::Current()->Find("Summary/Replay"), nullptr);
        }
        // The message is only evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
};

const std::vector<std::string> WON_AT_TIME_OUT{"StartedvHunt", "Pod.TheHuntStarted", "Pod.TimeOut",
                                               "StartedOutro", "StartedOutroWon",    "Won"};

TEST_F(ScavengeRunFlowTest, AWalkIntoThePodWinsAndReachesSurvival) {
    Run({"walk in",
         [](auto& run) {
             run.input.Hold(Key::Down);
             ASSERT_TRUE(run.StepUntil([&run] { return run.Avatar()->IsNearRescuePod(); }, 600));
             // A held key stays down until it is released; without this the avatar would go on
             // walking instead of waiting in the pod.
             run.input.Release(Key::Down);
             EXPECT_TRUE(run.Avatar()->HasEverMoved());
         },
         true, WON_AT_TIME_OUT});
}

TEST_F(ScavengeRunFlowTest, LeavingThePodOneFrameBeforeTimeOutLoses) {
    Run({"leaves",
         [](auto& run) {
             run.PlaceAvatar(IN_POD);
             run.StepUntilTimeOutIsNext();
             // No frame is stepped after the move, so the exit and the time-out both fall to Run's
             // next frame. The expected list fixes their order: Pod.Actor_Exited first, then
             // Pod.TimeOut, and so the run is lost.
             run.PlaceAvatar(OUTSIDE);
         },
         false,
         {"StartedvHunt", "Pod.TheHuntStarted", "Pod.Actor_Exited", "Pod.TimeOut", "StartedOutro",
          "StartedOutroLost", "Lost"}});
}

TEST_F(ScavengeRunFlowTest, EnteringThePodOneFrameBeforeTimeOutWins) {
    Run({"enters",
         [](auto& run) {
             run.StepUntilTimeOutIsNext();
             // The mirror case: the entry is reported ahead of the time-out in the last frame, and
             // that is enough to win.
             run.PlaceAvatar(IN_POD);
         },
         true,
         {"StartedvHunt", "Pod.TheHuntStarted", "Pod.Actor_Entered", "Pod.TimeOut", "StartedOutro",
          "StartedOutroWon", "Won"}});
}

TEST_F(ScavengeRunFlowTest, APressInThePodWithThreeSecondsLeftSkipsWithOneTimeOut) {
    Run({"skip at 3",
         [](auto& run) {
             run.PlaceAvatar(IN_POD);
             ASSERT_TRUE(run.HuntShows(3));
             EXPECT_TRUE(run.Manager()->CanActiveJump());
             // The press is only queued here: the first Frame puts the key down and the second
             // lets it go. Two frames are a thirtieth of a second, and the clock must still read 3
             // after them.
             run.input.PressNextFrame(Key::Space);
             run.Frame();
             run.Frame();
             EXPECT_EQ(run.Manager()->CurrentTime(), 3);
         },
         true, WON_AT_TIME_OUT});
}

TEST_F(ScavengeRunFlowTest, APressWithSixSecondsLeftDoesNotSkip) {
    Run({"press at 6",
         [](auto& run) {
             run.PlaceAvatar(IN_POD);
             ASSERT_TRUE(run.HuntShows(6));
             // Together with the check at 5 this pins the edge of the jump: closed at 6 seconds
             // left, open at 5. The early press must be swallowed, so the hunt goes on to its
             // ordinary time-out.
             EXPECT_FALSE(run.Manager()->CanActiveJump());
             run.input.PressNextFrame(Key::Space);
             run.Frame();
             run.Frame();
             EXPECT_EQ(run.Manager()->ScavengeState(), ScavengeState::Hunt);
             ASSERT_TRUE(run.HuntShows(5));
             EXPECT_TRUE(run.Manager()->CanActiveJump());
         },
         true, WON_AT_TIME_OUT});
}

// The generated ship in play: the wall between camera and captain fades, and
// each module's damaged doors open and close on their own.
TEST_F(ScavengeRunFlowTest, OnTheGeneratedShipWallsFadeAndDamagedDoorsCycle) {
    StartRun();
    ASSERT_TRUE(Explore());
    const auto faded = [] {
        for (auto* wall : FindAll<CameraTransparencyWall>())
            if (wall->IsTransparent()) return true;
        return false;
    };
    // Without this check a wall that was transparent from the start would satisfy the wait below.
    EXPECT_FALSE(faded()) << "nothing between camera and captain in the corridor";
    // Just above the bottom wall of a left room: that wall stands between camera and captain.
    PlaceAvatar({-7.5f, -2, 0});
    EXPECT_TRUE(StepUntil(faded, 60));
    std::vector<SpaceDoors*> damaged;
    for (auto* doors : FindAll<SpaceDoors>())
        if (doors->doorOperational == DoorOperationalState::Damaged) damaged.push_back(doors);
    ASSERT_EQ(damaged.size(), 2u) << "one group of one door per module";
    // The starting state is read rather than assumed; one change away from it and one back make a
    // full cycle, each within 250 frames, a little over four seconds.
    const bool startedOpen = damaged[0]->AreOpen();
    EXPECT_TRUE(StepUntil([&] { return damaged[0]->AreOpen() != startedOpen; }, 250));
    EXPECT_TRUE(StepUntil([&] { return damaged[0]->AreOpen() == startedOpen; }, 250));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The hunt played through: a tool is picked up where it lies, dropped in the pod and the run won
// there; the tool is owned by the model before the drop, and the hands are empty after it.
class ScavengePickUpFlowTest : public quelvar::testing::ScavengeRunTest {
protected:
    // Fills the database before any run starts. The entries hold pointers to this fixture's
    // members, and the captain goes into characterList, apart from the items to be placed.
    ScavengePickUpFlowTest() {
        toolData.itemName = "Tool";
        toolData.survivalItemRef = &tool;
        quelvar::testing::SpawnAnywhere(toolData);
        database.scavangeItems.push_back({&toolData, {1, 2}});
        captain.RuntimeData().SetIsCaptain(true);
        captainItem.character = &captain;
        captainItem.characterList = &crew;
        captainData.survivalItemRef = &captainItem;
        database.characterList.push_back({&captainData, {1, 2}});
        sceneAssets.Generator.ItemsDatabase = &database;
    }

    // Finds the point holding this very tool by the address of its data, skipping points without
    // an item. Null means that no point holds it.
    ItemSpawnPoint* ToolPoint() const {
        for (auto* point : FindAll<ItemSpawnPoint>())
            if (point->Item() && point->Item()->ScavengeItemData() == &toolData) return point;
        return nullptr;
    }

    Remedium tool;
    ScavangeItemData toolData;
    Character captain;
    CharacterList crew;
    ScavengeCharacterItem captainItem;
    ScavangeItemData captainData;
    ScavangeItemsDatabase database;
};

TEST_F(ScavengePickUpFlowTest, ThePadsStickWalksTheCaptainToTheToolAndItsSouthButtonPicksItUp) {
    StartRun();
    ASSERT_TRUE(Explore());
    auto* point = ToolPoint();
    ASSERT_NE(point, nullptr);
    const Vector3 toolAt = point->Object().Transform().Position();
    // One and a half units to the right is out of reach, which the empty range list confirms, so
    // the tool can only come into reach by walking.
    const Vector3 start{toolAt.X + 1.5f, toolAt.Y, toolAt.Z};
    PlaceAvatar(start);
    Frame();
    ASSERT_TRUE(Avatar()->SpawnPointsInRange().empty());
    input.Schedule(ParseInputScript("pad:Pad@0,axis:Pad/LeftX=-1@1").Inputs);
    ASSERT_TRUE(StepUntil([this] { return !Avatar()->SpawnPointsInRange().empty(); }, 120));
    EXPECT_LT(Avatar()->Object().Transform().Position().X, start.X);
    EXPECT_NEAR(Avatar()->Object().Transform().Position().Y, start.Y, 0.01f);
    // The stick is centred one step before the button goes down, so the captain is no longer being
    // steered when he picks up.
    input.Schedule(ParseInputScript("axis:Pad/LeftX=0@0,button:Pad/South@1").Inputs);
    ASSERT_TRUE(StepUntil([this] { return tool.RuntimeData().IsAvailable(); }, 10));
    EXPECT_EQ(FindFirst<HandsController>()->LastPos(), 1);
}

// The slot an item lands in flashes once and goes dark again; the others stay dark.
TEST_F(ScavengePickUpFlowTest, TheSlotTheToolLandsInFlashesOnce) {
    StartRun();
    ASSERT_TRUE(Explore());
    auto* point = ToolPoint();
    ASSERT_NE(point, nullptr);
    auto* hands = FindFirst<HandsController>();
    ASSERT_NE(hands, nullptr);
    std::vector<Image*> flashes;
    for (auto& slot : hands->_hands)
        flashes.push_back(slot->Object().GetComponent<AnimatedAlpha>()->Image.Get());
    ASSERT_GE(flashes.size(), 3u);
    PlaceAvatar(point->Object().Transform().Position());
    ASSERT_TRUE(StepUntil([this] { return !Avatar()->SpawnPointsInRange().empty(); }, 30));
    Frame();
    input.PressNextFrame(Key::Space);
    // The peak of each slot's alpha over 90 frames is kept, since a single look could fall before
    // or after the flash.
    std::vector<int> brightest(flashes.size(), 0);
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        for (size_t i = 0; i < flashes.size(); ++i)
            brightest[i] = std::max(brightest[i], static_cast<int>(flashes[i]->Color.A));
    }
    EXPECT_GT(brightest[0], 100) << "the first slot flashed";
    for (size_t i = 1; i < brightest.size(); ++i)
        EXPECT_EQ(brightest[i], 0) << "slot " << i;
    EXPECT_EQ(flashes[0]->Color.A, 0) << "and went dark again";
}

TEST_F(ScavengePickUpFlowTest, AToolPickedUpAndDroppedInThePodIsOwnedAndTheRunIsWon) {
    StartRun();
    ASSERT_TRUE(Explore());
    auto* point = ToolPoint();
    ASSERT_NE(point, nullptr);
    PlaceAvatar(point->Object().Transform().Position());
    ASSERT_TRUE(StepUntil([this] { return !Avatar()->SpawnPointsInRange().empty(); }, 30));
    Frame();
    input.PressNextFrame(Key::Space);
    ASSERT_TRUE(StepUntil([this] { return tool.RuntimeData().IsAvailable(); }, 10));
    auto* hands = FindFirst<HandsController>();
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->LastPos(), 1);

    PlaceAvatar(IN_POD);
    // At 30 seconds the jump is still closed, so the same key drops the haul instead of ending the
    // hunt.
    ASSERT_TRUE(HuntShows(30));
    ASSERT_TRUE(Avatar()->IsNearRescuePod());
    input.PressNextFrame(Key::Space);
    // The drop must be seen to begin before its end is awaited; otherwise the second wait would
    // pass before anything had happened.
    ASSERT_TRUE(StepUntil([this] { return Avatar()->IsDropping(); }, 10));
    ASSERT_TRUE(StepUntil([this] { return !Avatar()->IsDropping(); }, 60));
    EXPECT_EQ(hands->LastPos(), 0);
    EXPECT_TRUE(tool.RuntimeData().IsAvailable());

    ASSERT_TRUE(StepUntil([this] { return engine.Scenes().FindScene("Survival") != nullptr; }, 6000));
    EXPECT_THAT(events, Contains("Won"));
    EXPECT_TRUE(tool.RuntimeData().IsAvailable());
    // The test never adds the captain to the crew itself, so this one member was put there by the
    // run.
    EXPECT_EQ(crew.GetCharacterCount(), 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The avatar's collector trigger goes to the point the arrow keys name and stays there without them.
TEST_F(ScavengeRunFlowTest, TheCollectorTriggerFollowsTheArrowKeys) {
    StartRun();
    ASSERT_TRUE(Explore());
    auto* collectors = Avatar()->Object().GetComponent<CollectorController>();
    ASSERT_NE(collectors, nullptr);
    // Both are the avatar's children, so they are compared where they sit on it.
    const auto trigger = [collectors] { return collectors->_triggerObject->Transform().LocalPosition; };
    const struct {
        Key Held;
        const Weak<SceneObject>& Point;
    } keys[] = {{Key::Left, collectors->_leftCollector},
                {Key::Up, collectors->_topCollector},
                {Key::Right, collectors->_rightCollector},
                {Key::Down, collectors->_bottomCollector}};
    // Each key starts from where the last one left the trigger, so one that fails to move shows up
    // at the wrong point. The second frame runs with no key held and must leave it in place.
    for (const auto& key : keys) {
        input.Hold(key.Held);
        Frame();
        input.Release(key.Held);
        const auto there = key.Point->Transform().LocalPosition;
        EXPECT_NEAR(trigger().X, there.X, 1e-4f) << static_cast<int>(key.Held);
        EXPECT_NEAR(trigger().Y, there.Y, 1e-4f) << static_cast<int>(key.Held);
        Frame();
        EXPECT_NEAR(trigger().X, there.X, 1e-4f);
        EXPECT_NEAR(trigger().Y, there.Y, 1e-4f);
    }
}

} // namespace
