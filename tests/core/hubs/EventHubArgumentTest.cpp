/*
 * Checks the records that hubs hand to their handlers and the enum keys those records carry. The
 * record tests cover which fields Setup overwrites, when two records count as equal and hash
 * alike, and what a kept record reads after its actor is destroyed. They run in an engine scene
 * because a record refers to a live scene component. The key test needs no engine: it compares and
 * hashes bare enum values and turns them into text and back.
 */
#include "core/hubs/EventHubArgument.h"
#include "core/hubs/HubKeys.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace quelvar;

namespace {

// The least a component needs to serve as the other actor of a record. Both overrides forward to
// the owning object, so the actor has no name of its own.
struct Actor : platform::Component, IActorBrain {
    platform::SceneObject& SceneObject() const override { return Object(); }
    std::string Name() const override { return Object().Name(); }
};

using EventHubArgumentTest = platform::testing::EngineTest;

TEST_F(EventHubArgumentTest, SetupChangesKeyAndActorButKeepsTheValue) {
    auto& scene = LoadNow("Main");
    auto& actor = scene.CreateObject("Avatar").AddComponent<Actor>();

    // Built from a key alone, the record starts with value 0 and Setup leaves that as it is.
    ActorEventsArgs plain(ActorEvents::PickUpTry);
    plain.Setup(ActorEvents::HandFull, &actor);
    EXPECT_EQ(plain.Event(), ActorEvents::HandFull);
    EXPECT_EQ(plain.OtherActor(), &actor);
    EXPECT_EQ(plain.Value(), 0);

    ActorEventsArgs valued(ActorEvents::PickUpTry, &actor, 2.5f);
    // Leaving the actor out of Setup clears the stored one instead of keeping it, while the 2.5
    // given at construction survives.
    valued.Setup(ActorEvents::DropItemsToPod);
    EXPECT_EQ(valued.OtherActor(), nullptr);
    EXPECT_EQ(valued.Value(), 2.5f);
}

TEST_F(EventHubArgumentTest, RecordsAreEqualByKeyActorIdentityAndValueAndHashAlike) {
    auto& scene = LoadNow("Main");
    auto& first = scene.CreateObject("First").AddComponent<Actor>();
    auto& second = scene.CreateObject("Second").AddComponent<Actor>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::hash<ActorEventsArgs> hash;

    EXPECT_EQ(ActorEventsArgs(ActorEvents::HandFull, &first, 1),
              ActorEventsArgs(ActorEvents::HandFull, &first, 1));
    // 0.0f and -0.0f compare equal but have different bits, so a hash over the raw bits would
    // break the rule that equal records hash alike.
    EXPECT_EQ(hash(ActorEventsArgs(ActorEvents::HandFull, &first, 0.0f)),
              hash(ActorEventsArgs(ActorEvents::HandFull, &first, -0.0f)));
    EXPECT_NE(ActorEventsArgs(ActorEvents::HandFull, &first),
              ActorEventsArgs(ActorEvents::HandFull, &second));
    EXPECT_NE(ActorEventsArgs(ActorEvents::HandFull), ActorEventsArgs(ActorEvents::PickUpTry));
    // NaN is unequal to itself, so two records built from the same NaN differ even though key and
    // actor match.
    EXPECT_NE(ActorEventsArgs(ActorEvents::HandFull, nullptr, nan),
              ActorEventsArgs(ActorEvents::HandFull, nullptr, nan));
    EXPECT_NE(SceneObjectEventArgs(SceneObjectEvents::Started),
              SceneObjectEventArgs(SceneObjectEvents::Enabled));
}

TEST_F(EventHubArgumentTest, AKeptRecordReadsNoActorOnceTheActorIsGone) {
    auto& scene = LoadNow("Main");
    auto& actor = scene.CreateObject("Avatar").AddComponent<Actor>();
    const EventHubArgument<ClockEvents> record(ClockEvents::Tick, &actor, 3);
    platform::Destroy(actor.Object());
    // The record is read only after a step has followed the Destroy call. Its actor then reads as
    // null, while key and value do not depend on the actor.
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(record.OtherActor(), nullptr);
    EXPECT_EQ(record.Value(), 3);
}

TEST(EventKeys, CompareAndHashAsTheirValueAndNameThemselvesForLogs) {
    const SceneObjectEventsComparer comparer;
    // The value 3 is compared as a whole: it equals another 3 but not Started, so sharing a flag
    // is not enough.
    const auto startedOrEnabled = static_cast<SceneObjectEvents>(3);
    EXPECT_TRUE(comparer(startedOrEnabled, static_cast<SceneObjectEvents>(3)));
    EXPECT_FALSE(comparer(startedOrEnabled, SceneObjectEvents::Started));
    // Called with one argument, the comparer acts as the hash and returns the key's number.
    EXPECT_EQ(ActorEventsComparer{}(ActorEvents::Crew_NoSpaceLeft), 12u);

    EXPECT_EQ(KeyName(ActorEvents::RescurePodEntrance_Entered), "RescurePodEntrance_Entered");
    EXPECT_EQ(KeyName(ScavengeManagerEvents::StartedvHunt), "StartedvHunt");
    EXPECT_EQ(KeyName(ClockEvents::Tick), "Tick");
    // A number without a name is printed as its digits, so a log line still shows which key it
    // was.
    EXPECT_EQ(KeyName(static_cast<HandUIEvents>(40)), "40");
    // Scene files name life events too; a combination of flags has no name.
    EXPECT_EQ(KeyName(SceneObjectEvents::Destroyed), "Destroyed");
    EXPECT_EQ(KeyName(static_cast<SceneObjectEvents>(3)), "3");
    EXPECT_EQ(KeyNamed<SceneObjectEvents>("StartedOrEnabled"), SceneObjectEvents::StartedOrEnabled);
    // An unknown name gives an empty optional, which a caller can tell apart from a real key.
    EXPECT_EQ(KeyNamed<ClockEvents>("Sneezed"), std::nullopt);
}

} // namespace
