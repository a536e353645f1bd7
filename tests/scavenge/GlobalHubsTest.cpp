/*
 * Tests the hubs that relay events from many senders to one set of handlers. A source sends an
 * event, the hub of its type passes it on with the sender, and the resolver finds that hub by the
 * sender's type. Brains join their hub on their first frame and items when they are made, so the
 * tests step the engine before relying on a brain's own subscription. The first hub of a type in
 * the scene stays its instance until it is destroyed.
 */
#include "core/hubs/GlobalEventHubResolver.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/ActorBrain.h"
#include "scavenge/actor/GlobalActorEventsHub.h"
#include "scavenge/items/GlobalScavengeItemEventsHub.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

class GlobalHubsTest : public quelvar::platform::testing::EngineTest {
protected:
    GlobalHubsTest() : scene(LoadNow("Hubs")) {
        auto& hubs = scene.CreateObject("Hubs");
        hubs.AddComponent<GlobalEventHubResolver>();
        actorHub = &hubs.AddComponent<GlobalActorEventsHub>();
        itemHub = &hubs.AddComponent<GlobalScavengeItemEventsHub>();
        hubs.AddComponent<GlobalScavengeManagerEventsHub>();
    }
    Scene& scene;
    GlobalActorEventsHub* actorHub = nullptr;
    GlobalScavengeItemEventsHub* itemHub = nullptr;
};

TEST_F(GlobalHubsTest, ASourceSubscribedTwiceIsRelayedOnce) {
    auto& brain = scene.CreateObject("Avatar").AddComponent<ActorBrain>();
    engine.Step(FRAME_SECONDS); // the brain subscribes itself on its first frame
    // With its own subscription the brain is now subscribed three times, yet two events must give
    // two records, not six.
    actorHub->Subscribe(brain);
    actorHub->Subscribe(brain);
    std::vector<ActorEvents> heard;
    // Listens through the resolver and not through actorHub, so the lookup by sender type is
    // tested as well.
    GlobalEventHubResolver::I()->GetEventHub<ActorBrain>()->EventHub().Add(
        GlobalActorEventsHub::Hub::Handler::FromFunction(
            [&heard](ActorBrain* sender, const ActorEventsArgs& record) {
                EXPECT_EQ(sender->Name(), "Avatar");
                heard.push_back(record.Event());
            }));
    brain.SendEvent(ActorEvents::PickUpTry);
    brain.SendEvent(ActorEvents::HandFull);
    EXPECT_EQ(heard, (std::vector<ActorEvents>{ActorEvents::PickUpTry, ActorEvents::HandFull}));
}

TEST_F(GlobalHubsTest, ItemsJoinWhenMadeAndListenersSeeEveryKind) {
    std::vector<ScavengeItemEvents> heard;
    itemHub->EventHub().Add(GlobalScavengeItemEventsHub::Hub::Handler::FromFunction(
        [&heard](ScavengeItem*, const EventHubArgument<ScavengeItemEvents>& record) {
            heard.push_back(record.Event());
        }));
    // No frame is stepped between making the items and sending, which shows that they joined at
    // once.
    auto& first = scene.CreateObject("Crate").AddComponent<ScavengeItem>();
    auto& second = scene.CreateObject("Soup").AddComponent<ScavengeItem>();
    first.SendEvent(ScavengeItemEvents::AboutToPickUp);
    second.SendEvent(ScavengeItemEvents::PickUpSuccess);
    EXPECT_EQ(heard, (std::vector<ScavengeItemEvents>{ScavengeItemEvents::AboutToPickUp,
                                                      ScavengeItemEvents::PickUpSuccess}));
}

TEST_F(GlobalHubsTest, ASecondHubLogsAndLeavesTheFirstInPlace) {
    auto& second = scene.CreateObject("MoreHubs").AddComponent<GlobalActorEventsHub>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "More than one instance of GlobalActorEventsHub in the scene"));
    EXPECT_EQ(GlobalActorEventsHub::I(), actorHub);
    // The resolver too must keep the first hub; otherwise brains and listeners could end up on
    // different ones.
    EXPECT_EQ(GlobalEventHubResolver::I()->GetEventHub<ActorBrain>(), actorHub);
    EXPECT_NE(&second, actorHub);
}

TEST_F(GlobalHubsTest, ADestroyedHubLetsGoOfItsInstanceAndHandlers) {
    int heard = 0;
    actorHub->EventHub().Add(GlobalActorEventsHub::Hub::Handler::FromFunction(
        [&heard](ActorBrain*, const ActorEventsArgs&) { ++heard; }));
    auto& brain = scene.CreateObject("Avatar").AddComponent<ActorBrain>();
    // Lets the brain join the hub while it still exists, so that the later event comes from a
    // source that had subscribed.
    engine.Step(FRAME_SECONDS);
    Destroy(*actorHub);
    // The hub is checked after a further step, which gives its destruction time to take effect.
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(GlobalActorEventsHub::I(), nullptr);
    // The brain outlives its hub; sending must still work and reach none of the old handlers.
    brain.SendEvent(ActorEvents::PickUpTry);
    EXPECT_EQ(heard, 0);
}

} // namespace
