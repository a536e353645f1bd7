/*
 * Runs event handler components in a live scene and checks when they subscribe, which events they
 * accept, how delays and filters act, and what happens when a source, handler or object is absent
 * or goes away. The fixture makes one avatar per test, and Spawn places configured handlers under
 * a parent object. Raise sends an event through the avatar's hub, and the handlers write what they
 * heard into one shared list, so the tests check order as well as content. By default a handler
 * subscribes at its start, which takes an engine step, so a test that relies on this steps before
 * it raises.
 */
#include "core/hubs/OnEventHandler.h"
#include "core/hubs/EventFilters.h"
#include "core/hubs/HubFixtures.h"
#include "core/hubs/OnEventHandlerMultiple.h"
#include "core/hubs/StartStopEventHandler.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace quelvar;
using quelvar::platform::LogLevel;
using quelvar::testing::Avatar;
using quelvar::testing::GlobalAvatarHub;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Heard = std::vector<std::string>;

// A null source is written as "none", which is what a handler run by TestEvent reports.
std::string Entry(const Avatar* source, ActorEvents key) {
    return (source ? source->Name() : "none") + ":" + KeyName(key);
}

class Recorder : public OnEventHandler<Avatar, ActorEventsArgs, ActorEvents> {
public:
    explicit Recorder(Heard& heard) : _heard(heard) {}

protected:
    void OnEvent(Avatar* source, const ActorEventsArgs& record) override {
        _heard.push_back(Entry(source, record.Event()));
    }

private:
    // Refers to the fixture's list, which has to outlive the handler.
    Heard& _heard;
};

class MultiRecorder : public OnEventHandlerMultiple<Avatar, ActorEventsArgs, ActorEvents> {
public:
    explicit MultiRecorder(Heard& heard) : _heard(heard) {}

    // Public so that a test can fill it while the object is still inactive. GetEvents returns a
    // reference to this list, not a copy.
    std::vector<ActorEvents> Events;

protected:
    const std::vector<ActorEvents>& GetEvents() override { return Events; }
    void OnEvent(ActorEvents key, Avatar* source, const ActorEventsArgs&) override {
        _heard.push_back(Entry(source, key));
    }

private:
    Heard& _heard;
};

// Lets through events with a positive value, counting the questions.
class PositiveValues : public EventFilters<Avatar, ActorEventsArgs, ActorEvents> {
public:
    // Goes up for refused events too, so a test can tell a refused event from one that did not
    // reach the filter.
    int Asked = 0;

    bool IsMatch(Avatar*, const ActorEventsArgs& record) override {
        ++Asked;
        return record.Value() > 0;
    }
};

// Writes which callback ran in front of the key, because the key alone could not tell start from
// stop when both are set to the same event.
class StartStop : public StartStopEventHandler<Avatar, ActorEventsArgs, ActorEvents> {
public:
    explicit StartStop(Heard& heard) : _heard(heard) {}

protected:
    void OnStart(Avatar*, const ActorEventsArgs& record) override {
        _heard.push_back("start:" + KeyName(record.Event()));
    }
    void OnStop(Avatar*, const ActorEventsArgs& record) override {
        _heard.push_back("stop:" + KeyName(record.Event()));
    }

private:
    Heard& _heard;
};

struct OnEventHandlerTest : platform::testing::EngineTest {
    void SetUp() override {
        scene = &LoadNow("Main");
        avatar = &scene->CreateObject("Avatar").AddComponent<Avatar>();
    }

    // A handler on a new child of the parent, configured before its creation hooks run.
    template <typename H>
    H& Spawn(platform::SceneObject& parent, const std::function<void(H&)>& configure = {}) {
        auto& object = parent.CreateChild("Handler");
        // The object is inactive while the component is added, which holds back its creation
        // hooks. Otherwise a handler that subscribes on awake would do so before configure had set
        // its flags and its event.
        object.SetActive(false);
        auto& handler = object.template AddComponent<H>(heard);
        // The default is an empty function, and calling that would throw.
        if (configure) configure(handler);
        object.SetActive(true);
        return handler;
    }

    void Advance(double seconds) {
        // The margin absorbs the rounding error of the repeated addition. Without it a sum just
        // below the requested time would cost one step too many.
        for (double passed = 0; passed < seconds - 1e-9; passed += FRAME_SECONDS)
            engine.Step(FRAME_SECONDS);
    }

    // Makes the component go through its enabling again, which is the moment SubscribeOnEnable
    // acts on.
    static void Toggle(platform::Component& component) {
        component.SetEnabled(false);
        component.SetEnabled(true);
    }

    platform::Scene* scene = nullptr;
    Avatar* avatar = nullptr;
    Heard heard;
};

TEST_F(OnEventHandlerTest, AHandlerOnItsSourcesHubHearsOnlyItsKeyWithTheSource) {
    Spawn<Recorder>(avatar->Object(), [](Recorder& handler) { handler.Event = ActorEvents::HandFull; });
    engine.Step(FRAME_SECONDS);
    avatar->Raise(ActorEvents::PickUpTry);
    avatar->Raise(ActorEvents::HandFull);
    EXPECT_THAT(heard, ElementsAre("Avatar:HandFull"));
}

TEST_F(OnEventHandlerTest, AHandlerOfAllActorsHearsItsKeyFromEverySourceWithTheSourceThatRaisedIt) {
    // Comes before the global hub, which looks the resolver up as it awakens.
    scene->CreateObject("Resolver").AddComponent<GlobalEventHubResolver>();
    auto& global = scene->CreateObject("Global").AddComponent<GlobalAvatarHub>();
    auto& other = scene->CreateObject("Other").AddComponent<Avatar>();
    global.Listen(*avatar);
    global.Listen(other);
    // Listening to the same source again must not double its events: the list below holds one
    // entry for Other.
    global.Listen(other);
    // This parent has no avatar above it, so the handler can reach a hub only through the
    // resolver.
    Spawn<Recorder>(scene->CreateObject("Listeners"), [](Recorder& handler) {
        handler.ListenToAllActors = true;
        handler.Event = ActorEvents::PickUpSuccess;
    });
    engine.Step(FRAME_SECONDS);

    avatar->Raise(ActorEvents::PickUpSuccess);
    other.Raise(ActorEvents::HandFull);
    other.Raise(ActorEvents::PickUpSuccess);
    // The names are those of the avatars that raised the events, not "Global", so the relay keeps
    // the sender. HandFull from Other passes through the relay but is not the handler's key.
    EXPECT_THAT(heard, ElementsAre("Avatar:PickUpSuccess", "Other:PickUpSuccess"));
}

TEST_F(OnEventHandlerTest, EachHandlerSubscribesAtTheMomentsItsFlagsChooseAndStaysOnTheHubOnce) {
    // Either flag is enough for the handler to hear events before its start; with neither it
    // subscribes at the start.
    struct Case {
        bool onAwake;
        bool onEnable;
        bool heardBeforeStart;
    };
    for (const Case entry : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                             Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "awake " << entry.onAwake << ", enable " << entry.onEnable);
        heard.clear();
        auto& handler = Spawn<Recorder>(avatar->Object(), [&](Recorder& recorder) {
            recorder.SubsribeOnAwake = entry.onAwake;
            recorder.SubscribeOnEnable = entry.onEnable;
            recorder.Event = ActorEvents::PickUpTry;
        });
        // No step has run since the handler was spawned, so only a subscription made on awake or
        // on enabling can hear this.
        avatar->Raise(ActorEvents::PickUpTry);
        EXPECT_EQ(heard.size(), entry.heardBeforeStart ? 1u : 0u);

        heard.clear();
        engine.Step(FRAME_SECONDS);
        // With SubscribeOnEnable set, each round subscribes again on top of the earlier
        // subscriptions.
        for (int i = 0; i < 3; ++i)
            Toggle(handler);
        avatar->Raise(ActorEvents::PickUpTry);
        // Disabling does not unsubscribe.
        handler.SetEnabled(false);
        avatar->Raise(ActorEvents::PickUpTry);
        // One entry for the raise after the toggles and one for the raise while disabled. A
        // handler left on the hub twice would give 4.
        EXPECT_EQ(heard.size(), 2u);

        // Takes this handler off the hub, so the next case counts only its own. The check after
        // the loop confirms that none of the four stayed behind.
        platform::Destroy(handler.Object());
        engine.Step(FRAME_SECONDS);
    }
    heard.clear();
    avatar->Raise(ActorEvents::PickUpTry);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(OnEventHandlerTest, ASecondSubscriptionToAnotherEventTakesTheFirstOffEveryChannel) {
    auto& handler =
        Spawn<Recorder>(avatar->Object(), [](Recorder& recorder) { recorder.Event = ActorEvents::HandFull; });
    engine.Step(FRAME_SECONDS);
    handler.Event = ActorEvents::PickUpTry;
    // Subscribing again has to remove the entry under HandFull before the one under PickUpTry
    // counts, since the hub files handlers by key.
    handler.Subscribe();
    avatar->Raise(ActorEvents::HandFull);
    avatar->Raise(ActorEvents::PickUpTry);
    // Set back without subscribing: a subscription left under HandFull would hear this one.
    handler.Event = ActorEvents::HandFull;
    avatar->Raise(ActorEvents::HandFull);
    EXPECT_THAT(heard, ElementsAre("Avatar:PickUpTry"));
}

TEST_F(OnEventHandlerTest, AHandlerWithoutASourceLogsWhyAndSubscribesOnceALaterMomentFindsOne) {
    // The errors listed are those that come before the handler's own message, which ends every
    // case.
    struct Case {
        const char* name;
        bool listenToAll;
        std::function<void(platform::Scene&)> prepare;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"no source above", false, [](platform::Scene&) {}, {}},
        {"no resolver",
         true,
         [](platform::Scene&) {},
         {"GlobalEventHubResolver is missing: there is no GlobalHub for Avatar"}},
        {"no global hub",
         true,
         [](platform::Scene& scene) {
             scene.CreateObject("Resolver").AddComponent<GlobalEventHubResolver>();
         },
         {"GlobalEventHubResolver.GetEventHub there is no GlobalHub for Avatar"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The case name doubles as the scene name.
        auto& own = LoadNow(entry.name);
        entry.prepare(own);
        // Drops whatever the preparation logged, so that only the handler's errors are compared.
        log.Clear();
        auto& handler = Spawn<Recorder>(own.CreateObject("Lonely"), [&](Recorder& recorder) {
            recorder.ListenToAllActors = entry.listenToAll;
            recorder.Event = ActorEvents::PickUpTry;
        });
        engine.Step(FRAME_SECONDS);
        auto errors = entry.errors;
        // Added here because the text contains the handler's description, which exists only after
        // spawning. The reason, if there is one, is logged first and this message last.
        errors.push_back(
            "OnEventHandler.Subscribe has a null actor. Handler: , Event: PickUpTry, Handler Type: " +
            handler.Describe());
        EXPECT_EQ(log.Texts(LogLevel::Error), errors);
    }

    log.Clear();
    // The multi-key handler's message has no Event part, as it has a list of keys instead of one.
    auto& multi = Spawn<MultiRecorder>(scene->CreateObject("Lonely"));
    engine.Step(FRAME_SECONDS);
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ElementsAre("OnEventHandler.Subscribe has a null actor. Handler: , Handler Type: " +
                            multi.Describe()));

    // A source found at a later enabling.
    auto& handler = Spawn<Recorder>(scene->CreateObject("Late"), [](Recorder& recorder) {
        recorder.SubscribeOnEnable = true;
        recorder.Event = ActorEvents::HandFull;
    });
    // The source appears after the handler was enabled for the first time, so that attempt found
    // nothing and the first raise is not heard. No step runs before the toggle, so the
    // subscription comes from the enabling and not from the start.
    auto& late = handler.Object().Parent()->AddComponent<Avatar>();
    late.Raise(ActorEvents::HandFull);
    Toggle(handler);
    late.Raise(ActorEvents::HandFull);
    EXPECT_THAT(heard, ElementsAre("Late:HandFull"));
}

TEST_F(OnEventHandlerTest, ADelayedHandlerWaitsGameTimeAndADrawnDelayIsDrawnAgainPerEvent) {
    // One number for each PickUpTry: the first waits 0.1 seconds and the second 0.5. A delay drawn
    // once and reused would finish both by the check at 0.2 seconds.
    platform::ScriptedRandom random{0.1, 0.5};
    platform::ScopedRandomSource scripted(random);
    Spawn<Recorder>(avatar->Object(), [](Recorder& handler) {
        handler.Event = ActorEvents::PickUpTry;
        // FloatType decides whether the value counts as a delay and UseRange what Evaluate reads,
        // so both are set.
        handler.Delay.FloatType = FloatType::Range;
        handler.Delay.UseRange = true;
        handler.Delay.RangeValue = Range(0, 1);
    });
    Spawn<Recorder>(avatar->Object(), [](Recorder& handler) {
        handler.Event = ActorEvents::HandFull;
        handler.Delay = FloatOptionalRange::FromValue(0.3f);
    });
    Spawn<Recorder>(avatar->Object(), [](Recorder& handler) {
        handler.Event = ActorEvents::DropItemsToPod;
        handler.Delay = FloatOptionalRange::FromValue(0);
    });
    engine.Step(FRAME_SECONDS);

    avatar->Raise(ActorEvents::PickUpTry);
    avatar->Raise(ActorEvents::PickUpTry);
    avatar->Raise(ActorEvents::HandFull);
    avatar->Raise(ActorEvents::DropItemsToPod);
    // A delay of zero is handled inside Raise, without waiting for a step, so the event raised
    // last is heard first.
    EXPECT_THAT(heard, ElementsAre("Avatar:DropItemsToPod"));
    Advance(0.2);
    EXPECT_THAT(heard, ElementsAre("Avatar:DropItemsToPod", "Avatar:PickUpTry"));
    // Now 0.4 seconds after the raises: the fixed 0.3 has run out, while the second drawn delay of
    // 0.5 is still pending.
    Advance(0.2);
    EXPECT_THAT(heard, ElementsAre("Avatar:DropItemsToPod", "Avatar:PickUpTry", "Avatar:HandFull"));
    Advance(0.2);
    EXPECT_THAT(heard, ElementsAre("Avatar:DropItemsToPod", "Avatar:PickUpTry", "Avatar:HandFull",
                                   "Avatar:PickUpTry"));
}

TEST_F(OnEventHandlerTest, APendingDelayedHandlingEndsWithItsHandlerOrItsObjectsDeactivation) {
    const auto delayed = [](Recorder& handler) {
        handler.Event = ActorEvents::HandFull;
        handler.Delay = FloatOptionalRange::FromValue(0.1f);
    };
    auto& destroyed = Spawn<Recorder>(avatar->Object(), delayed);
    auto& deactivated = Spawn<Recorder>(avatar->Object(), delayed);
    engine.Step(FRAME_SECONDS);

    avatar->Raise(ActorEvents::HandFull);
    // Only the component is destroyed and its object stays active, so the pending handling has to
    // end with the handler itself.
    platform::Destroy(destroyed);
    deactivated.Object().SetActive(false);
    // An event arriving while the object is inactive is dropped, not queued.
    avatar->Raise(ActorEvents::HandFull);
    Advance(0.2);
    deactivated.Object().SetActive(true);
    // The one event that should be heard. The handling pending at the deactivation does not resume
    // when the object is active again, so the list holds a single entry.
    avatar->Raise(ActorEvents::HandFull);
    Advance(0.2);
    EXPECT_THAT(heard, ElementsAre("Avatar:HandFull"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(OnEventHandlerTest, AMultiKeyHandlerHandlesEachMatchingEntryAndAsksItsFilterPerEntry) {
    auto& multi = Spawn<MultiRecorder>(avatar->Object(), [](MultiRecorder& handler) {
        // PickUpTry is listed twice on purpose: one event is then handled once per matching entry.
        handler.Events = {ActorEvents::PickUpTry, ActorEvents::HandFull, ActorEvents::PickUpTry};
    });
    auto& filter = multi.Object().AddComponent<PositiveValues>();
    engine.Step(FRAME_SECONDS);

    avatar->Raise(ActorEvents::PickUpTry, 1);
    avatar->Raise(ActorEvents::HandFull, -1);
    avatar->Raise(ActorEvents::PickUpFail_NotEnoughHands, 1);
    EXPECT_THAT(heard, ElementsAre("Avatar:PickUpTry", "Avatar:PickUpTry"));
    // Two questions for PickUpTry, one per entry, and one for HandFull, which is refused for its
    // value of -1. The last event matches no entry and does not reach the filter.
    EXPECT_EQ(filter.Asked, 3);

    heard.clear();
    // Runs the handler without an event, so it gets no source and the key None, although None is
    // not in its list.
    multi.TestEvent();
    EXPECT_THAT(heard, ElementsAre("none:None"));
}

TEST_F(OnEventHandlerTest, AFilterTestsOnlyTheFirstHandlerOnItsObjectFromItsStartOn) {
    auto& object = avatar->Object().CreateChild("Handlers");
    // Built by hand instead of with Spawn because both handlers have to share one object with the
    // filter. It stays inactive until all three are set up.
    object.SetActive(false);
    auto& first = object.AddComponent<Recorder>(heard);
    auto& second = object.AddComponent<Recorder>(heard);
    // Subscribing on awake lets both handlers hear an event before the filter has started.
    first.SubsribeOnAwake = second.SubsribeOnAwake = true;
    first.Event = ActorEvents::PickUpTry;
    second.Event = ActorEvents::PickUpTry;
    auto& filter = object.AddComponent<PositiveValues>();
    object.SetActive(true);

    // The filter would refuse -1, but it does not test before its start, so both handlers hear the
    // event.
    avatar->Raise(ActorEvents::PickUpTry, -1);
    EXPECT_EQ(heard.size(), 2u);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(first.Filter(), &filter);
    EXPECT_EQ(second.Filter(), nullptr);
    heard.clear();
    avatar->Raise(ActorEvents::PickUpTry, -1);
    // The first handler is now filtered and drops the event; the second has no filter and hears
    // it.
    EXPECT_EQ(heard.size(), 1u);

    // A destroyed filter no longer tests.
    platform::Destroy(filter);
    engine.Step(FRAME_SECONDS);
    avatar->Raise(ActorEvents::PickUpTry, -1);
    // One entry from before plus one from each handler, as the first is unfiltered again.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(OnEventHandlerTest, AStartStopHandlerRunsOnStartOnlyWhenBothKeysAreTheSame) {
    auto& distinct = Spawn<StartStop>(avatar->Object(), [](StartStop& handler) {
        handler.StartEvent = ActorEvents::RescurePodEntrance_Entered;
        handler.StopEvent = ActorEvents::RescurePodEntrance_Exited;
    });
    engine.Step(FRAME_SECONDS);
    avatar->Raise(ActorEvents::RescurePodEntrance_Entered);
    avatar->Raise(ActorEvents::HandFull);
    avatar->Raise(ActorEvents::RescurePodEntrance_Exited);
    // Leaves the handler spawned next as the only listener.
    platform::Destroy(distinct);
    Spawn<StartStop>(avatar->Object(), [](StartStop& handler) {
        // With equal keys one event matches both roles. Start wins and OnStop does not run, so the
        // list gains a single line.
        handler.StartEvent = handler.StopEvent = ActorEvents::HandFull;
    });
    engine.Step(FRAME_SECONDS);
    avatar->Raise(ActorEvents::HandFull);
    EXPECT_THAT(heard, ElementsAre("start:RescurePodEntrance_Entered", "stop:RescurePodEntrance_Exited",
                                   "start:HandFull"));
}

} // namespace
