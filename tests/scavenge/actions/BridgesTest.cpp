/*
 * Tests the bridges that turn events of actors, the manager and scene objects into calls on
 * actions. A test hangs a bridge under the object it listens to, steps a frame so that it starts,
 * sends events, and then reads what simple recording actions have noted. The fixture sets up the
 * shared event hubs first, since a bridge may listen to all actors instead of its own.
 */
#include "scavenge/actions/ActionFixtures.h"

#include "core/hubs/GlobalEventHubResolver.h"
#include "scavenge/actions/MiscActions.h"
#include "scavenge/actor/GlobalActorEventsHub.h"
#include "scavenge/bridges/ActionOnSceneObjectEvent.h"
#include "scavenge/bridges/ScavengeBridges.h"

#include <gmock/gmock.h>

using namespace quelvar;
using quelvar::platform::LogLevel;
using quelvar::testing::CountingAction;

namespace {

// Remembers the arguments of each act.
class ArgsRecorder : public EventAction {
public:
    // One entry per act in the form actor/target/object, with "-" for a part that is missing or
    // when there are no arguments at all.
    std::vector<std::string> Seen;

protected:
    void Act(const EventActionArgs* args) override {
        Seen.push_back((args && args->Actor() ? args->Actor()->Name() : "-") + "/" +
                       (args && args->Target() ? args->Target()->Name() : "-") + "/" +
                       (args && args->Object() ? args->Object()->Name() : "-"));
    }
};

struct BridgesTest : quelvar::testing::ActionTest {
    BridgesTest() {
        auto& hubs = scene->CreateObject("Hubs");
        hubs.AddComponent<GlobalEventHubResolver>();
        hubs.AddComponent<GlobalActorEventsHub>();
    }

    // A bridge on a new child of the avatar.
    template <typename T> T& Bridge(ActorBrain& avatar, const std::function<void(T&)>& configure) {
        // The bridge finds its actor from its place below the avatar. It stays inactive until
        // configured, because the event and listening mode have to be set before it wakes. Unlike
        // Make, this helper calls `configure` unchecked, so an empty function would throw.
        auto& object = avatar.Object().CreateChild("Bridge");
        object.SetActive(false);
        auto& bridge = object.AddComponent<T>();
        configure(bridge);
        object.SetActive(true);
        return bridge;
    }
};

TEST_F(BridgesTest, MultiKeyRowsInvokeTheirOwnActionsAndARepeatedKeyStaysWithItsFirstRow) {
    auto& avatar = Make<ActorBrain>("Avatar");
    auto& x = Make<CountingAction>("X");
    auto& y = Make<CountingAction>("Y");
    Bridge<ActionOnActorEventMultiple>(avatar, [&](auto& bridge) {
        // PickUpTry is in both rows. The first row keeps it, so X acts for PickUpTry and HandFull,
        // while Y is left with DropItemsToPod alone. The clash is logged when the bridge starts,
        // before an event is sent.
        bridge.Actions = {{{ActorEvents::PickUpTry, ActorEvents::HandFull}, {&x}},
                          {{ActorEvents::DropItemsToPod, ActorEvents::PickUpTry}, {&y}}};
    });
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PickUpTry in more than one row"));
    avatar.SendEvent(ActorEvents::PickUpTry);
    avatar.SendEvent(ActorEvents::HandFull);
    EXPECT_EQ(x.Acts, 2);
    EXPECT_EQ(y.Acts, 0);
    avatar.SendEvent(ActorEvents::DropItemsToPod);
    // This key is in neither row, so both counts must stay as they are.
    avatar.SendEvent(ActorEvents::PickUpSuccess);
    EXPECT_EQ(y.Acts, 1);
    EXPECT_EQ(x.Acts, 2);
}

TEST_F(BridgesTest, AZeroDelayRunsInsideTheEventAndAnyRangeWaits) {
    auto& avatar = Make<ActorBrain>("Avatar");
    auto& now = Make<CountingAction>("Now");
    auto& later = Make<CountingAction>("Later");
    Bridge<ActionOnActorEvent>(avatar, [&](auto& bridge) {
        bridge.Event = ActorEvents::HandFull;
        bridge.Actions = {&now};
    });
    Bridge<ActionOnActorEvent>(avatar, [&](auto& bridge) {
        bridge.Event = ActorEvents::HandFull;
        // The range's bounds keep their defaults. Choosing a range is enough to put the action
        // off, so it has not acted when the event call returns and acts in the next frame.
        bridge.Delay.FloatType = FloatType::Range;
        bridge.Delay.UseRange = true;
        bridge.Actions = {&later};
    });
    Frames(1);
    avatar.SendEvent(ActorEvents::PickUpTry);
    avatar.SendEvent(ActorEvents::HandFull);
    EXPECT_EQ(now.Acts, 1);
    EXPECT_EQ(later.Acts, 0);
    Frames(1);
    EXPECT_EQ(later.Acts, 1);
}

TEST_F(BridgesTest, EachActionGetsTheSenderAndTheEventsOtherActorAndEmptyEntriesAreReported) {
    auto& avatar = Make<ActorBrain>("Avatar");
    auto& other = Make<ActorBrain>("Other");
    auto& recorder = Make<ArgsRecorder>("Recorder");
    Bridge<ActionOnActorEvent>(avatar, [&](auto& bridge) {
        bridge.Event = ActorEvents::PickUpSuccess;
        // The empty entry in the middle must be reported without stopping the one after it, so the
        // recorder acts twice.
        bridge.Actions = {&recorder, nullptr, &recorder};
    });
    Frames(1);
    avatar.EventHub().Invoke(&avatar, ActorEventsArgs(ActorEvents::PickUpSuccess, &other));
    EXPECT_THAT(recorder.Seen, ::testing::ElementsAre("Avatar/Other/Avatar", "Avatar/Other/Avatar"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Action is null in ActionOnEvent: Bridge."));
}

TEST_F(BridgesTest, ABridgeListeningToAllActorsHearsEveryAvatar) {
    auto& first = Make<ActorBrain>("First");
    auto& second = Make<ActorBrain>("Second");
    auto& own = Make<ArgsRecorder>("Own");
    auto& all = Make<ArgsRecorder>("All");
    // Both bridges hang under First and differ only in the listening mode. The one for all actors
    // passes on the actual sender, so Second's event arrives with Second as actor and object, not
    // the bridge's own avatar.
    Bridge<ActionOnActorEvent>(first, [&](auto& bridge) {
        bridge.Event = ActorEvents::HandFull;
        bridge.Actions = {&own};
    });
    Bridge<ActionOnActorEvent>(first, [&](auto& bridge) {
        bridge.Event = ActorEvents::HandFull;
        bridge.ListenToAllActors = true;
        bridge.Actions = {&all};
    });
    Frames(1);
    first.SendEvent(ActorEvents::HandFull);
    second.SendEvent(ActorEvents::HandFull);
    EXPECT_THAT(own.Seen, ::testing::ElementsAre("First/-/First"));
    EXPECT_THAT(all.Seen, ::testing::ElementsAre("First/-/First", "Second/-/Second"));
}

TEST_F(BridgesTest, TheManagersBridgeGivesItsActionsTheManagersObjectAndNoActor) {
    auto& recorder = Make<ArgsRecorder>("Recorder");
    auto& vibrate = Make<VibrateAction>("Vibrate");
    // The bridge is built by hand because the fixture's helper takes an actor, and the manager is
    // none. Actions must therefore cope with arguments that have no actor, as the vibration does
    // by logging it.
    auto& manager = scene->CreateObject("Manager").AddComponent<ScavengeManager>();
    auto& object = manager.Object().CreateChild("Bridge");
    object.SetActive(false);
    auto& bridge = object.AddComponent<ActionOnScavengeManagerEvent>();
    bridge.Event = ScavengeManagerEvents::StartedvHunt;
    bridge.Actions = {&recorder, &vibrate};
    object.SetActive(true);
    Frames(1);
    manager.SendEvent(ScavengeManagerEvents::StartedvHunt);
    EXPECT_THAT(recorder.Seen, ::testing::ElementsAre("-/-/Manager"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "VibrateAction args.Actor is null"));
}

TEST_F(BridgesTest, LifeEventsMatchExactly) {
    struct Case {
        SceneObjectEvents event;
        int afterStart;
        int afterTwoToggles;
    };
    // Creation both enables and starts the object, yet StartedOrEnabled counts 1, not 2. Each
    // toggle then adds one enabling and one disabling: Enabled goes from 1 to 3 and Disabled from
    // 0 to 2.
    const Case cases[] = {{SceneObjectEvents::Started, 1, 1},
                          {SceneObjectEvents::Enabled, 1, 3},
                          {SceneObjectEvents::StartedOrEnabled, 1, 3},
                          {SceneObjectEvents::Disabled, 0, 2},
                          {SceneObjectEvents::None, 0, 0},
                          {static_cast<SceneObjectEvents>(3), 0, 0}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(KeyName(entry.event));
        // Each case gets its own counter and bridge. Those of earlier cases stay in the scene but
        // do not touch this count.
        auto& counter = Make<CountingAction>("Counter");
        auto& bridge = Make<ActionOnSceneObjectEvent>("Life", [&](auto& made) {
            made.Event = entry.event;
            made.Actions = {&counter};
        });
        Frames(1);
        EXPECT_EQ(counter.Acts, entry.afterStart);
        for (int i = 0; i < 2; ++i) {
            bridge.SetEnabled(false);
            bridge.SetEnabled(true);
        }
        EXPECT_EQ(counter.Acts, entry.afterTwoToggles);
    }
}

} // namespace
