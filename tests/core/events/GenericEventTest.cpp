/*
 * Pins down the order and queueing rules of GenericEvent. Persistent handlers run before one-time
 * ones, and adding or removing during a raise is put off until that raise ends, while Clear takes
 * effect immediately and stops it. Listeners write their names into a shared call log, so a raise
 * can be compared as a list of names. A Trigger runs an action in the middle of a raise without
 * showing up in that log.
 */
#include "core/events/GenericEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using quelvar::GenericEvent;
using quelvar::platform::Trackable;

namespace {

using Event = GenericEvent<int>;
using Calls = std::vector<std::string>;

// A named handler that writes its name into a shared call log.
struct Listener : Trackable {
    // Only the address of the call log is kept, so the log must outlive the listener.
    Listener(std::string name, Calls& calls) : Name(std::move(name)), Log(&calls) {}
    void OnEvent(int) { Log->push_back(Name); }
    // Each call binds a new handler, yet Remove and Contains find the stored one with it, because
    // handlers are compared by what they are bound to.
    Event::Handler Handler() { return Event::Handler::Bind<&Listener::OnEvent>(*this); }

    std::string Name;
    Calls* Log;
};

// Runs an action once, at the first raise that reaches it, without logging itself.
struct Trigger : Trackable {
    void OnEvent(int) {
        // Armed is cleared before the action runs. An action that raises the event again would
        // otherwise re-enter itself without end, and later raises would repeat the change under
        // test.
        if (std::exchange(Armed, false)) Action();
    }
    Event::Handler Handler() { return Event::Handler::Bind<&Trigger::OnEvent>(*this); }

    std::function<void()> Action;
    bool Armed = true;
};

// The call log is declared before the listeners that keep its address, and the event comes last,
// so it is destroyed before the listeners its handlers refer to.
struct Fixture {
    Calls calls;
    Listener a{"A", calls};
    Listener b{"B", calls};
    Event event;

    Calls Raise() {
        // Emptying the log first makes the result cover this one raise only.
        calls.clear();
        event.Invoke(0);
        return calls;
    }
};

// One row of the queueing table. The first raise shows what a change does to the raise it is made
// in, the second shows the queue applied, and the third tells one-time handlers from persistent
// ones.
struct QueueCase {
    const char* Name;
    std::function<void(Fixture&)> Setup;
    std::function<void(Fixture&)> DuringFirstRaise;
    Calls FirstRaise;
    Calls SecondRaise;
    Calls ThirdRaise;
};

} // namespace

TEST(GenericEvent, ChangesDuringARaiseFollowTheQueueingRules) {
    const std::vector<QueueCase> cases = {
        {"added during a raise runs from the next one",
         [](Fixture& f) { f.event.Add(f.a.Handler()); },
         [](Fixture& f) { f.event.Add(f.b.Handler()); },
         {"A"},
         {"A", "B"},
         {"A", "B"}},
        {"one-time added during a raise runs at the next one only",
         [](Fixture& f) { f.event.Add(f.a.Handler()); },
         [](Fixture& f) { f.event.AddOneTime(f.b.Handler()); },
         {"A"},
         {"A", "B"},
         {"A"}},
        {"removed during a raise still runs later in it",
         [](Fixture& f) {
             // The trigger removes B before B has had its turn, but the removal is only queued, so
             // B still runs in this raise and is missing from the next.
             f.event.Add(f.a.Handler());
             f.event.Add(f.b.Handler());
         },
         [](Fixture& f) { f.event.Remove(f.b.Handler()); },
         {"A", "B"},
         {"A"},
         {"A"}},
        {"added and removed in one raise is gone",
         [](Fixture& f) { f.event.Add(f.a.Handler()); },
         [](Fixture& f) {
             // The removal cancels the addition still waiting in the queue, so B never reaches the
             // list.
             f.event.Add(f.b.Handler());
             f.event.Remove(f.b.Handler());
         },
         {"A"},
         {"A"},
         {"A"}},
        {"added and removed in one raise keeps the earlier subscription",
         [](Fixture& f) {
             f.event.Add(f.a.Handler());
             f.event.Add(f.b.Handler());
         },
         [](Fixture& f) {
             // The queued pair cancels itself out and leaves the earlier B alone: the next raise
             // gives A, B and neither A, B, B nor A.
             f.event.Add(f.b.Handler());
             f.event.Remove(f.b.Handler());
         },
         {"A", "B"},
         {"A", "B"},
         {"A", "B"}},
        {"a queued removal takes the handler out of both lists",
         [](Fixture& f) {
             // B sits in both lists and runs twice in the first raise. The queued removal then
             // empties both, unlike a removal outside a raise, which takes one entry.
             f.event.Add(f.b.Handler());
             f.event.AddOneTime(f.b.Handler());
         },
         [](Fixture& f) { f.event.Remove(f.b.Handler()); },
         {"B", "B"},
         {},
         {}},
        {"clear during a raise stops it",
         [](Fixture& f) {
             f.event.Add(f.a.Handler());
             f.event.AddOneTime(f.b.Handler());
         },
         [](Fixture& f) { f.event.Clear(); },
         {},
         {},
         {}},
        {"clear drops what was queued before it",
         [](Fixture&) {},
         [](Fixture& f) {
             // Clear also empties the queue, so A is lost, while B, queued after it, survives for
             // exactly one raise.
             f.event.Add(f.a.Handler());
             f.event.Clear();
             f.event.AddOneTime(f.b.Handler());
         },
         {},
         {"B"},
         {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        Fixture fixture;
        Trigger trigger;
        trigger.Action = [&] { testCase.DuringFirstRaise(fixture); };
        // The trigger goes in before the row's own handlers, so its action runs ahead of all of
        // them. That is why clearing leaves the first raise empty.
        fixture.event.Add(trigger.Handler());
        testCase.Setup(fixture);
        EXPECT_EQ(fixture.Raise(), testCase.FirstRaise);
        EXPECT_EQ(fixture.Raise(), testCase.SecondRaise);
        EXPECT_EQ(fixture.Raise(), testCase.ThirdRaise);
    }
}

TEST(GenericEvent, OutsideARaiseChangesActAtOnce) {
    Fixture f;
    f.event.Add(f.a.Handler());
    f.event.Add(f.a.Handler());
    f.event.AddOneTime(f.b.Handler());
    f.event.Add(f.b.Handler());
    // Persistent handlers run before one-time ones; duplicates run twice.
    EXPECT_EQ(f.Raise(), (Calls{"A", "A", "B", "B"}));
    // The one-time B was used up by the first raise, so only its persistent entry is left.
    EXPECT_EQ(f.Raise(), (Calls{"A", "A", "B"}));

    // One call removes one of the two entries for A, not both.
    EXPECT_TRUE(f.event.Remove(f.a.Handler()));
    EXPECT_EQ(f.Raise(), (Calls{"A", "B"}));

    // An immediate removal takes the first list that holds the handler only.
    f.event.AddOneTime(f.b.Handler());
    // B is now both persistent and one-time. The persistent entry goes, so the next raise still
    // gives A, B through the one-time entry, and the raise after that gives A alone.
    EXPECT_TRUE(f.event.Remove(f.b.Handler()));
    EXPECT_EQ(f.Raise(), (Calls{"A", "B"}));
    EXPECT_EQ(f.Raise(), (Calls{"A"}));
    EXPECT_FALSE(f.event.Remove(f.b.Handler()));
    EXPECT_EQ(f.event.SubscribersCount(), 1);
}

TEST(GenericEvent, QueriesDuringARaiseSeeTheListsAsTheyStand) {
    Fixture f;
    Trigger trigger;
    std::vector<bool> removals;
    int countDuringRaise = -1;
    trigger.Action = [&] {
        f.event.Add(f.b.Handler());
        countDuringRaise = f.event.SubscribersCount();
        removals.push_back(f.event.Remove(f.a.Handler()));
        removals.push_back(f.event.Remove(f.b.Handler()));
        removals.push_back(f.event.Contains(f.a.Handler()));
    };
    f.event.Add(trigger.Handler());
    f.event.AddOneTime(f.a.Handler());
    f.Raise();
    // The two are the trigger and the one-time A; the queued B is not counted.
    EXPECT_EQ(countDuringRaise, 2);
    // Removing A reports true because A is in a list, and A is still found there since the removal
    // waits. Removing B reports false because B is only queued, yet it cancels that addition, as
    // the checks after the raise show.
    EXPECT_EQ(removals, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(f.event.Contains(f.a.Handler()));
    EXPECT_FALSE(f.event.Contains(f.b.Handler()));
    EXPECT_EQ(f.event.SubscribersCount(), 1);
}

TEST(GenericEvent, AHandlerThatRemovesItselfRunsOnce) {
    struct SelfRemover : Trackable {
        Event* Source = nullptr;
        int Calls = 0;
        void OnEvent(int) {
            ++Calls;
            // The removal is queued, so the list does not change under the running raise; the
            // second Invoke finds it empty.
            Source->Remove(Event::Handler::Bind<&SelfRemover::OnEvent>(*this));
        }
    };
    Event event;
    SelfRemover remover;
    remover.Source = &event;
    event.Add(Event::Handler::Bind<&SelfRemover::OnEvent>(remover));
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(remover.Calls, 1);
    EXPECT_EQ(event.SubscribersCount(), 0);
}

TEST(GenericEvent, AThrowingHandlerEndsTheRaiseCleanly) {
    Fixture f;
    Listener c{"C", f.calls};
    Listener d{"D", f.calls};
    Trigger thrower;
    // The order is A, thrower, B and then the one-time C. The throw keeps B and C from running,
    // but the addition of D and the removal of B are already queued and must still be applied.
    thrower.Action = [&] {
        f.event.Add(d.Handler());
        f.event.Remove(f.b.Handler());
        throw std::runtime_error("handler failed");
    };
    f.event.Add(f.a.Handler());
    f.event.Add(thrower.Handler());
    f.event.Add(f.b.Handler());
    f.event.AddOneTime(c.Handler());

    f.calls.clear();
    EXPECT_THROW(f.event.Invoke(0), std::runtime_error);
    EXPECT_EQ(f.calls, (Calls{"A"}));
    // The raise is over: its queues were applied and removals act at once again.
    EXPECT_EQ(f.Raise(), (Calls{"A", "D", "C"}));
    // C was not reached by the failed raise, so it ran in the following one and was used up there.
    // With A removed, only D is left to be logged.
    EXPECT_TRUE(f.event.Remove(f.a.Handler()));
    EXPECT_EQ(f.Raise(), (Calls{"D"}));
}

TEST(GenericEvent, AThrowingOneTimeHandlerDropsOnlyThoseAlreadyCalled) {
    Fixture f;
    Listener c{"C", f.calls};
    Trigger thrower;
    thrower.Action = [] { throw std::runtime_error("handler failed"); };
    f.event.AddOneTime(f.a.Handler());
    f.event.AddOneTime(thrower.Handler());
    f.event.AddOneTime(c.Handler());

    f.calls.clear();
    EXPECT_THROW(f.event.Invoke(0), std::runtime_error);
    // A had its turn before the throw and is dropped; C had not, so it stays for the next raise
    // and runs there once.
    EXPECT_EQ(f.calls, (Calls{"A"}));
    EXPECT_EQ(f.Raise(), (Calls{"C"}));
    EXPECT_EQ(f.Raise(), (Calls{}));
}

TEST(GenericEvent, HandlersWhoseObjectIsGoneAreSkipped) {
    Fixture f;
    auto gone = std::make_unique<Listener>("gone", f.calls);
    // The entry that will lose its object comes first, so the test also shows that skipping it
    // does not keep A from running.
    f.event.Add(gone->Handler());
    f.event.Add(f.a.Handler());
    gone.reset();
    EXPECT_EQ(f.Raise(), (Calls{"A"}));
    EXPECT_EQ(f.event.RemoveAllThatTarget(&f.a), 1);
    EXPECT_EQ(f.Raise(), (Calls{}));
}

TEST(GenericEvent, ANestedRaiseThatClearsNeverRunsPastTheEnd) {
    Fixture f;
    Trigger nested;
    nested.Action = [&] { f.event.Invoke(0); };
    Trigger clearer;
    clearer.Action = [&] { f.event.Clear(); };
    f.event.Add(f.a.Handler());
    f.event.Add(nested.Handler());
    f.event.Add(clearer.Handler());
    f.event.AddOneTime(f.b.Handler());
    // The outer raise logs A and starts the inner one, which logs A again and then clears the
    // lists. Back in the outer raise the lists are shorter than its position, so it must stop
    // there: clearer is not reached a second time and B never runs.
    EXPECT_EQ(f.Raise(), (Calls{"A", "A"}));
    EXPECT_EQ(f.Raise(), (Calls{}));
}

TEST(GenericEvent, AllArgumentCountsDeliverTheirArguments) {
    struct Receiver : Trackable {
        std::string Seen;
        void None() { Seen += "none;"; }
        void Three(int day, std::string name, bool flag) {
            Seen += std::to_string(day) + name + (flag ? "!" : "?") + ";";
        }
    };
    Receiver receiver;
    GenericEvent<> plain;
    GenericEvent<int, std::string, bool> three;
    plain.Add(GenericEvent<>::Handler::Bind<&Receiver::None>(receiver));
    // Added as one-time, so the second Invoke with three arguments delivers nothing and its values
    // are absent from Seen.
    three.AddOneTime(GenericEvent<int, std::string, bool>::Handler::Bind<&Receiver::Three>(receiver));
    plain.Invoke();
    three.Invoke(4, "Ada", true);
    three.Invoke(5, "Bo", false);
    EXPECT_EQ(receiver.Seen, "none;4Ada!;");
}
