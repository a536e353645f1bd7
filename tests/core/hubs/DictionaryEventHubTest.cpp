/*
 * Checks in what order, and to whom, an event hub with one channel per key delivers its events. An
 * event goes first to the all-events channel and then to the channel of its key; the tests change
 * the hub from inside handlers to pin down when such changes take effect. Listeners write their
 * name and the key they heard into a shared list, so a whole dispatch reads as a sequence such as
 * "all1", "a1". A plain hub and a source that reuses its record are checked the same way.
 */
#include "core/hubs/DictionaryEventHub.h"
#include "core/hubs/EventHubArgument.h"

#include <gmock/gmock.h>

#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace quelvar;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The numbers show up in the call log: "a1" means that listener "a" heard key A.
enum class Key { A = 1, B = 2 };
// Needs no content, as the listeners ignore the pointer they are given.
struct Source {};
using Record = EventHubArgument<Key>;
using Keyed = DictionaryEventHub<Source, Record, Key>;
using Plain = EventHub<Source, Record, Key>;
using Calls = std::vector<std::string>;

// Writes its name, and the key it heard, into a shared log; runs its action first.
struct Listener : platform::Trackable {
    Listener(std::string name, Calls& calls) : Name(std::move(name)), Log(&calls) {}
    void OnEvent(Source*, const Record& record) {
        // Logged before the action runs, so a listener that throws or clears the hub still leaves
        // its entry.
        Log->push_back(Name + std::to_string(static_cast<int>(record.Event())));
        // Action is emptied before it is called, so it runs once, and an event raised from inside
        // it cannot start it again.
        if (Action) std::exchange(Action, nullptr)();
    }
    // Builds a new handler on each call. Removal therefore relies on two handlers for the same
    // object and method being equal.
    Plain::Handler Handler() { return Plain::Handler::Bind<&Listener::OnEvent>(*this); }

    std::string Name;
    Calls* Log;
    std::function<void()> Action;
};

// Shared set-up: one hub, and three listeners that write into the same list, so the order across
// channels is visible.
struct DictionaryEventHubTest : ::testing::Test {
    void Raise(Key key) { hub.Invoke(&source, Record(key)); }

    Calls calls;
    Source source;
    Keyed hub;
    Listener all{"all", calls};
    Listener onA{"a", calls};
    Listener late{"late", calls};
};

TEST_F(DictionaryEventHubTest, AllEventsListenersRunFirstThenTheKeysOwn) {
    // The key's listener is added first on purpose: the order of channels, not of adding, decides
    // who is called first.
    hub.Add(onA.Handler(), Key::A);
    hub.Add(all.Handler());
    Raise(Key::A);
    Raise(Key::B);
    EXPECT_THAT(calls, ElementsAre("all1", "a1", "all2"));
}

TEST_F(DictionaryEventHubTest,
       AOneTimeHandlerAddedUnderTheEventsKeyByAnAllEventsListenerHearsThisEventOnlyIfTheChannelExisted) {
    // One state of the key's channel before the event: prepare brings it about, and expected lists
    // the calls of the two events that follow.
    struct Case {
        const char* name;
        std::function<void(Keyed&, Listener&)> prepare;
        Calls expected;
    };
    // The first event makes the all-events listener add "late" under key A. With no channel yet,
    // "late" hears only the second event: all1, all1, late1. With one already there it hears the
    // first and is then used up: all1, late1, all1.
    const std::vector<Case> cases = {
        // Raising an unused key makes no channel: the add makes it, too late for this event.
        {"raised before",
         [](Keyed& hub, Listener&) { hub.Invoke(nullptr, Record(Key::A)); },
         {"all1", "all1", "late1"}},
        {"never used", [](Keyed&, Listener&) {}, {"all1", "all1", "late1"}},
        // A removal under an unused key makes the channel.
        {"removed before",
         [](Keyed& hub, Listener& late) { EXPECT_FALSE(hub.Remove(late.Handler(), Key::A)); },
         {"all1", "late1", "all1"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        Keyed keyed;
        Calls log;
        Listener first{"all", log};
        Listener added{"late", log};
        keyed.Add(first.Handler());
        entry.prepare(keyed, added);
        // Set after prepare, because the Invoke in the first case would otherwise use up this
        // one-shot action too early.
        first.Action = [&] { keyed.AddOneTime(added.Handler(), Key::A); };
        // That same Invoke has already logged an "all1", which does not belong to the expected
        // calls.
        log.clear();
        keyed.Invoke(nullptr, Record(Key::A));
        keyed.Invoke(nullptr, Record(Key::A));
        EXPECT_EQ(log, entry.expected);
    }
}

TEST_F(DictionaryEventHubTest, ChangesDuringADispatchActAtOnceExceptOnTheChannelThatIsDispatching) {
    hub.Add(all.Handler());
    hub.Add(onA.Handler(), Key::A);
    // The all-events listener takes the key's listener away before its turn.
    all.Action = [&] { hub.Remove(onA.Handler(), Key::A); };
    Raise(Key::A);
    EXPECT_THAT(calls, ElementsAre("all1"));

    calls.clear();
    // Needed again, since the action above removed this listener.
    hub.Add(onA.Handler(), Key::A);
    // A key listener adding to the all-events channel is heard from the next event on.
    onA.Action = [&] { hub.Add(late.Handler()); };
    Raise(Key::A);
    Raise(Key::B);
    EXPECT_THAT(calls, ElementsAre("all1", "a1", "all2", "late2"));
}

TEST_F(DictionaryEventHubTest, KeylessRemoveTakesTheHandlerFromEveryChannelButTellsOnlyAboutTheAllEventsOne) {
    hub.Add(onA.Handler(), Key::A);
    hub.Add(onA.Handler(), Key::B);
    // The result is false because the handler was not in the all-events channel, yet it is gone
    // from both keys, as the silent events show.
    EXPECT_FALSE(hub.Remove(onA.Handler()));
    Raise(Key::A);
    Raise(Key::B);
    EXPECT_THAT(calls, IsEmpty());

    hub.Add(all.Handler());
    hub.Add(all.Handler(), Key::A);
    EXPECT_TRUE(hub.Remove(all.Handler()));
    Raise(Key::A);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(DictionaryEventHubTest, AHandlerAddedTwiceUnderAKeyIsCalledTwiceAndOneRemovalTakesOneAway) {
    hub.Add(onA.Handler(), Key::A);
    hub.Add(onA.Handler(), Key::A);
    Raise(Key::A);
    // Takes away one of the two entries: two calls from the first event and one from the second
    // make three.
    EXPECT_TRUE(hub.Remove(onA.Handler(), Key::A));
    Raise(Key::A);
    EXPECT_THAT(calls, ElementsAre("a1", "a1", "a1"));
}

TEST_F(DictionaryEventHubTest, AThrowingAllEventsListenerEndsTheDispatchAndTheHubStillWorksAfterwards) {
    hub.Add(all.Handler());
    hub.Add(onA.Handler(), Key::A);
    all.Action = [] { throw std::runtime_error("listener failed"); };
    // The exception passes out through Invoke, and the key's own listener is not reached.
    EXPECT_THROW(Raise(Key::A), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("all1"));
    // The throwing action has been used up, so this event runs through both channels and adds
    // "all1" and "a1".
    Raise(Key::A);
    EXPECT_THAT(calls, ElementsAre("all1", "all1", "a1"));
}

TEST_F(DictionaryEventHubTest, ClearFromAListenerDropsEveryChannelWithoutFreeingTheOneDispatching) {
    hub.Add(all.Handler());
    hub.Add(onA.Handler(), Key::A);
    hub.Add(late.Handler(), Key::A);
    // "late" waits behind this listener in the same channel and must no longer be called; the
    // second event then finds no listeners at all.
    onA.Action = [&] { hub.Clear(); };
    Raise(Key::A);
    Raise(Key::A);
    EXPECT_THAT(calls, ElementsAre("all1", "a1"));

    // From an all-events listener: the key's channel, already looked up, has no one left.
    calls.clear();
    hub.Add(all.Handler());
    hub.Add(onA.Handler(), Key::A);
    all.Action = [&] { hub.Clear(); };
    Raise(Key::A);
    EXPECT_THAT(calls, ElementsAre("all1"));
}

TEST_F(DictionaryEventHubTest, APlainHubIgnoresKeys) {
    Plain plain;
    plain.Add(onA.Handler(), Key::A);
    plain.AddOneTime(late.Handler(), Key::A);
    // Both handlers were added under A and still hear B, which gives "a2" and "late2"; the
    // one-time handler is then spent.
    plain.Invoke(&source, Record(Key::B));
    plain.Invoke(&source, Record(Key::A), Key::B);
    // The key given for removal is ignored as well, so the handler added under A is found and the
    // last event reaches no one.
    EXPECT_TRUE(plain.Remove(onA.Handler(), Key::B));
    plain.Invoke(&source, Record(Key::A));
    EXPECT_THAT(calls, ElementsAre("a2", "late2", "a1"));
}

// Keeps one record and sets it up again for each event, as the avatar does.
struct ReusingSource {
    using Record = ReusableEventArgs<Key>;
    using Hub = DictionaryEventHub<ReusingSource, Record, Key>;

    // Overwrites the single kept record. When called from inside a handler, this happens while the
    // outer event is still being delivered.
    void Raise(Key key) {
        kept.Setup(key);
        hub.Invoke(this, kept);
    }
    // Handlers are bound to elements of a std::list, whose addresses stay valid as more are added;
    // a growing vector would move them.
    Hub::Handler Handler(const char* name) {
        heard.emplace_back(name, this);
        return Hub::Handler::Bind<&Heard::OnEvent>(heard.back());
    }

    struct Heard : platform::Trackable {
        Heard(std::string name, ReusingSource* source) : Name(std::move(name)), Source(source) {}
        void OnEvent(ReusingSource*, const Record& record) {
            Source->calls.push_back(Name + std::to_string(static_cast<int>(record.Event())));
            // Raises B only while hearing A, so the nesting stops after one level.
            if (Name == "nesting" && record.Event() == Key::A) Source->Raise(Key::B);
        }
        std::string Name;
        ReusingSource* Source;
    };

    Record kept;
    Hub hub;
    Calls calls;
    std::list<Heard> heard;
};

TEST(DictionaryEventHub, AnEventRaisedFromAHandlerLeavesTheOuterEventsRecordAsItWas) {
    ReusingSource source;
    source.hub.Add(source.Handler("nesting"));
    source.hub.Add(source.Handler("later"));
    source.hub.Add(source.Handler("onA"), Key::A);
    source.Raise(Key::A);
    // Event B runs in full inside the first handler of A. "later" then still reads key 1, although
    // the kept record was set to 2 in between, and the listener of key A comes last.
    EXPECT_THAT(source.calls, ElementsAre("nesting1", "nesting2", "later2", "later1", "onA1"));
}

TEST_F(DictionaryEventHubTest, AnExplicitKeyChoosesTheChannelWhateverTheRecordSays) {
    hub.Add(onA.Handler(), Key::A);
    // Delivered on A's channel with a record that says B, so the listener logs "a2". The next
    // event goes to B's channel, where no one listens, and adds nothing.
    hub.Invoke(&source, Record(Key::B), Key::A);
    hub.Invoke(&source, Record(Key::A), Key::B);
    EXPECT_THAT(calls, ElementsAre("a2"));
}

} // namespace
