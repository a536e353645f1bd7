/*
 * Runs an end-of-day pipeline with small recorders in place of game systems and checks which
 * callbacks fire and in what sequence. The fixture enables a pipeline, a test registers recorders
 * on named layers with an order number, and a night run through the routine scheduler fills a
 * shared journal that is compared with the expected names. Day-started callbacks form a separate
 * list that NotifyDayStarted fires and the night leaves alone. The journal keeps growing over
 * several runs, so a test either clears it in between or expects the runs one after another.
 * Delegates are bound to the recorder objects, so the lifetime of those objects is part of what is
 * checked.
 */
#include "survival/pipeline/EndOfDayListenerList.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quelvar;
using platform::CapturingLogSink;
using platform::LogLevel;
using Pipeline = EndOfDayListenerList;

namespace {

// A registrar that records each call in a shared journal under its name and
// may run a further action when called.
struct System : platform::Trackable {
    System(std::vector<std::string>& journal, std::string name) : Journal(journal), Name(std::move(name)) {}
    void OnEndOfDay() {
        // The name is written before the action runs, so a callback that throws or removes itself
        // still appears in the journal.
        Journal.push_back(Name);
        if (Action) Action();
    }
    void OnOtherStep() { Journal.push_back(Name + "-other"); }
    // Binds a new delegate on each call. Tests pass such a fresh one to unregister what an earlier
    // one registered, which works only if delegates are matched by object and method rather than
    // by identity.
    Pipeline::OnEndOfDay Callback() { return Pipeline::OnEndOfDay::Bind<&System::OnEndOfDay>(*this); }

    // A reference to the fixture's journal, which must outlive the recorder.
    std::vector<std::string>& Journal;
    std::string Name;
    std::function<void()> Action;
};

class PipelineTest : public testing::Test {
protected:
    void SetUp() override { _pipeline.OnEnable(); }

    System& Make(std::string name) {
        // The recorders live behind unique_ptr, so the returned reference stays valid when later
        // calls make the vector grow.
        return *_systems.emplace_back(std::make_unique<System>(_journal, name));
    }
    System& Register(std::string name, std::string_view layer, int32_t order, bool force = false) {
        auto& system = Make(std::move(name));
        // The parameter has been moved from by now, so the registration reads the name kept in the
        // recorder.
        _pipeline.RegisterOnEndOfDay(system.Callback(), layer, order, system.Name, force);
        return system;
    }

    // The night runs as a routine that must be over before any frame passes.
    void RunNight(Pipeline& pipeline) {
        const auto night = _routines.Start(pipeline.NotifyEndOfDay());
        // Start runs the routine up to its first wait, so Completed at this point means that the
        // pipeline never waited and that the journal can be read as soon as this returns.
        EXPECT_EQ(night.Status(), platform::RoutineStatus::Completed);
    }
    void RunNight() { RunNight(_pipeline); }

    // Must stay above the scheduler, because members are initialised in declaration order and the
    // scheduler is built from it.
    platform::Time _time;
    platform::RoutineScheduler _routines{_time};
    Pipeline _pipeline;
    std::vector<std::string> _journal;
    // Declared last and therefore destroyed first: the recorders go before the journal they refer
    // to and before the pipeline that holds delegates to them.
    std::vector<std::unique_ptr<System>> _systems;
};

} // namespace

TEST_F(PipelineTest, LayersRunInTheirFixedOrderAndEntriesByAscendingOrder) {
    // Registered out of order on purpose; "EndGame" stays empty and is passed over.
    Register("reset", Pipeline::RESET_LAYER, 5);
    // The largest order must still sort as a plain number, behind order 0, although it is
    // registered ahead of it.
    Register("visuals-max", Pipeline::VISUALS_LAYER, INT32_MAX);
    Register("visuals-0", Pipeline::VISUALS_LAYER, 0);
    Register("action", Pipeline::ACTION_EVENTS_LAYER, 0);
    Register("autosave", Pipeline::PREPARE_SYSTEM_LAYER, 1000);
    Register("next-day", Pipeline::PREPARE_SYSTEM_LAYER, 0);
    Register("goals", Pipeline::GOAL_SYSTEM_LAYER, 20);
    Register("system", Pipeline::SYSTEM_EVENTS_LAYER, 5);
    Register("update-negative", Pipeline::UPDATE_LAYER, -3);
    Register("report", Pipeline::REPORT_EVENTS_LAYER, 0);
    Register("change-day", Pipeline::PRE_EVENTS_SYSTEM_LAYER, 20);
    Register("choice", Pipeline::PRE_EVENTS_SYSTEM_LAYER, 1);
    auto& started = Make("started");
    _pipeline.RegisterOnDayStarted(started.Callback(), Pipeline::CHANGE_FINISHED, 0);

    RunNight();
    // The layer decides first and the order number second. "reset" has order 5 but follows
    // "visuals-max" because its layer is the last one, while "choice" with order 1 precedes
    // "change-day" with order 20 on the same layer although it was registered after it.
    EXPECT_EQ(_journal, (std::vector<std::string>{"choice", "change-day", "report", "update-negative",
                                                  "system", "goals", "next-day", "autosave", "action",
                                                  "visuals-0", "visuals-max", "reset"}));
    _journal.clear();
    // Runs the visuals layer alone, outside a night. The entries stay registered, so the same two
    // names come again.
    _pipeline.UpdateVisualLayer();
    EXPECT_EQ(_journal, (std::vector<std::string>{"visuals-0", "visuals-max"}));
    _journal.clear();
    _pipeline.NotifyDayStarted();
    EXPECT_EQ(_journal, (std::vector<std::string>{"started"}));
}

TEST_F(PipelineTest, UnforcedRegistrationAtATakenOrderIsRefusedWithTheError) {
    // Created before the registrations, because the error is logged while registering and not when
    // the night runs.
    CapturingLogSink sink;
    Register("goals", Pipeline::GOAL_SYSTEM_LAYER, 20);
    Register("designer-step", Pipeline::GOAL_SYSTEM_LAYER, 20);
    // An order is taken per layer: 20 is in use on the goals layer but still free on the update
    // layer.
    Register("other-layer", Pipeline::UPDATE_LAYER, 20);
    // This has to be an ASSERT, since the next check reads the first text and there would be none
    // if nothing had been logged.
    ASSERT_EQ(sink.Count(LogLevel::Error), 1u);
    EXPECT_EQ(sink.Texts(LogLevel::Error)[0],
              "RegisterEndOfDay: There already is a method: goals on layer Goals with order 20 but you're "
              "trying to "
              "register method designer-step in the same order. This method will not be registered.");
    RunNight();
    EXPECT_EQ(_journal, (std::vector<std::string>{"other-layer", "goals"}));
}

TEST_F(PipelineTest, ForcedEntriesShareAnOrderAndMakeItTakenForUnforcedOnes) {
    CapturingLogSink sink;
    Register("shelf", Pipeline::VISUALS_LAYER, 1, true);
    Register("slot-a", Pipeline::VISUALS_LAYER, 1, true);
    Register("slot-b", Pipeline::VISUALS_LAYER, 1, true);
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
    // Three forced entries hold order 1 without an error, yet an unforced one is still refused.
    // Force lifts the check for the entry being registered, not for those that come after it.
    Register("day-display", Pipeline::VISUALS_LAYER, 1);
    EXPECT_EQ(sink.Count(LogLevel::Error), 1u);
    _pipeline.UpdateVisualLayer();
    // Only the number of calls is checked, so this test does not fix a sequence among entries that
    // share an order.
    EXPECT_EQ(_journal.size(), 3u);
    EXPECT_EQ(std::ranges::count(_journal, "day-display"), 0);
}

TEST_F(PipelineTest, SameCallbackAtTwoOrdersRunsTwiceAndOneFreshDelegateRemovesBoth) {
    auto& rations = Register("rations", Pipeline::RESET_LAYER, 5);
    // The order is what must be unique on a layer, not the callback, so the same one may stand at
    // 5 and again at 6.
    _pipeline.RegisterOnEndOfDay(rations.Callback(), Pipeline::RESET_LAYER, 6, rations.Name);
    // Same object but another method. This entry has to survive the removal below, which shows
    // that the method counts in the match as well as the object.
    _pipeline.RegisterOnEndOfDay(Pipeline::OnEndOfDay::Bind<&System::OnOtherStep>(rations),
                                 Pipeline::RESET_LAYER, 7, rations.Name);
    auto& started = Make("started");
    _pipeline.RegisterOnDayStarted(started.Callback(), Pipeline::CHANGE_FINISHED, 0);
    RunNight();
    EXPECT_EQ(_journal, (std::vector<std::string>{"rations", "rations", "rations-other"}));

    _pipeline.UnregisterOnEndOfDay(rations.Callback(), Pipeline::UPDATE_LAYER); // other layer: nothing
    // A callback that is not on the layer is ignored without an exception.
    _pipeline.UnregisterOnEndOfDay(Make("never-registered").Callback(), Pipeline::RESET_LAYER);
    _pipeline.UnregisterOnEndOfDay(rations.Callback(), Pipeline::RESET_LAYER);
    _pipeline.UnregisterOnDayStarted(started.Callback(), Pipeline::CHANGE_FINISHED);
    _journal.clear();
    RunNight();
    _pipeline.NotifyDayStarted();
    // One call removed the entries at 5 and 6, the one at 7 remains, and the day-started callback
    // is gone too.
    EXPECT_EQ(_journal, (std::vector<std::string>{"rations-other"}));
}

TEST_F(PipelineTest, UnknownLayerNameThrowsToTheCaller) {
    auto& system = Make("lost");
    EXPECT_THROW(_pipeline.RegisterOnEndOfDay(system.Callback(), "Night", 0, system.Name),
                 platform::EngineException);
    // The two lists do not share layer names: "ChangeFinished" is refused for the end of day, just
    // as "Visuals" is refused for the start of the day further down. Unregistering checks the name
    // as strictly as registering does.
    EXPECT_THROW(_pipeline.UnregisterOnEndOfDay(system.Callback(), "ChangeFinished"),
                 platform::EngineException);
    EXPECT_THROW(_pipeline.RegisterOnDayStarted(system.Callback(), "Visuals", 0), platform::EngineException);
    EXPECT_THROW(_pipeline.UnregisterOnDayStarted(system.Callback(), "Night"), platform::EngineException);
}

TEST_F(PipelineTest, RegistrationsDuringTheRunCountAtOnce) {
    auto& lateUpdate = Make("late-update");
    auto& lateSameLayer = Make("late-same-layer");
    auto& early = Register("early", Pipeline::PRE_EVENTS_SYSTEM_LAYER, 1);
    // Adds one entry to a layer still to come and one to the layer being run, at 50 behind the
    // current 1. Both must run the same night, so the pipeline cannot work from a copy taken at
    // the start. A second night would register both again at orders that are then taken.
    early.Action = [&] {
        _pipeline.RegisterOnEndOfDay(lateUpdate.Callback(), Pipeline::UPDATE_LAYER, 0, lateUpdate.Name);
        _pipeline.RegisterOnEndOfDay(lateSameLayer.Callback(), Pipeline::PRE_EVENTS_SYSTEM_LAYER, 50,
                                     lateSameLayer.Name);
    };
    RunNight();
    EXPECT_EQ(_journal, (std::vector<std::string>{"early", "late-same-layer", "late-update"}));
}

TEST_F(PipelineTest, LastEntryRemovingItselfEndsTheLayerAndIsGoneNextDay) {
    Register("lamps", Pipeline::VISUALS_LAYER, 2);
    auto& firstFrame = Register("first-frame", Pipeline::VISUALS_LAYER, INT32_MAX);
    firstFrame.Action = [&] {
        // The entry is removed while its own callback is still running, and it is the last of its
        // layer. The walk has to end there cleanly and go on to the next layer, which "reset"
        // proves.
        _pipeline.UnregisterOnEndOfDay(firstFrame.Callback(), Pipeline::VISUALS_LAYER);
    };
    Register("reset", Pipeline::RESET_LAYER, 5);
    RunNight();
    RunNight();
    // The journal is not cleared between the nights: the first three names are the first night,
    // the last two the second.
    EXPECT_EQ(_journal, (std::vector<std::string>{"lamps", "first-frame", "reset", "lamps", "reset"}));
}

TEST_F(PipelineTest, EntryOfAGoneRegistrarIsSkippedAndNoLongerHoldsItsOrder) {
    CapturingLogSink sink;
    Register("before", Pipeline::UPDATE_LAYER, 1);
    auto& doomed = Register("doomed", Pipeline::UPDATE_LAYER, 5);
    Register("after", Pipeline::UPDATE_LAYER, 10);
    // Destroys the recorder without unregistering it. The reference dangles from here on and must
    // not be used again.
    std::erase_if(_systems, [&doomed](const auto& system) { return system.get() == &doomed; });

    RunNight();
    EXPECT_EQ(_journal, (std::vector<std::string>{"before", "after"}));

    // Order 5 belonged to the destroyed recorder. That no error is logged, and that the new entry
    // runs between 1 and 10, shows the place is free again.
    Register("successor", Pipeline::UPDATE_LAYER, 5);
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
    _journal.clear();
    RunNight();
    EXPECT_EQ(_journal, (std::vector<std::string>{"before", "successor", "after"}));
}

TEST_F(PipelineTest, RegistrarDestroyedByAnEarlierCallbackIsNotCalled) {
    // When the action runs, pop_back destroys the recorder made last, which is the victim. This
    // holds only while the victim is created after the killer and nothing is created after the
    // victim. The report layer also has to run before the system events layer, or the victim would
    // already have been called.
    Register("killer", Pipeline::REPORT_EVENTS_LAYER, 0).Action = [this] { _systems.pop_back(); };
    Register("victim", Pipeline::SYSTEM_EVENTS_LAYER, 0);
    RunNight();
    EXPECT_EQ(_journal, (std::vector<std::string>{"killer"}));
}

TEST_F(PipelineTest, EveryRunIsGuardedSoOneFailureIsLoggedAndTheRestStillRun) {
    const auto fail = [] { throw std::runtime_error("rations broke"); };
    Register("failing-update", Pipeline::UPDATE_LAYER, 5).Action = fail;
    Register("later-update", Pipeline::UPDATE_LAYER, 10);
    // An int does not derive from std::exception, so a guard that catches only std::exception
    // would let this one through and end the night.
    Register("failing-visual", Pipeline::VISUALS_LAYER, 0).Action = [] { throw 42; };
    Register("later-visual", Pipeline::VISUALS_LAYER, 1);
    Register("system", Pipeline::SYSTEM_EVENTS_LAYER, 5);
    auto& failingStart = Make("failing-start");
    failingStart.Action = fail;
    auto& releaseClickBlock = Make("release-click-block");
    _pipeline.RegisterOnDayStarted(failingStart.Callback(), Pipeline::CHANGE_FINISHED, 0);
    _pipeline.RegisterOnDayStarted(releaseClickBlock.Callback(), Pipeline::CHANGE_FINISHED, 10);

    CapturingLogSink sink;
    RunNight();
    EXPECT_NO_THROW(_pipeline.UpdateVisualLayer());
    EXPECT_NO_THROW(_pipeline.NotifyDayStarted());
    EXPECT_EQ(_journal, (std::vector<std::string>{"failing-update", "later-update", "system",
                                                  "failing-visual", "later-visual", "failing-visual",
                                                  "later-visual", "failing-start", "release-click-block"}));
    // One error from "failing-update", two from "failing-visual", which runs in the night and
    // again in UpdateVisualLayer, and one from "failing-start" make four.
    EXPECT_EQ(sink.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "rations broke"));
}

TEST_F(PipelineTest, RegistrationBeforeEnablingCreatesTheLayersAndRunsWithoutAnyDoNothing) {
    auto& system = Make("early");
    // Neither enabled nor registered to, so all three ways of running it must cope with having no
    // layers.
    Pipeline notEnabled;
    RunNight(notEnabled);
    EXPECT_NO_THROW(notEnabled.NotifyDayStarted());
    EXPECT_NO_THROW(notEnabled.UpdateVisualLayer());
    Pipeline dayStartedFirst;
    dayStartedFirst.RegisterOnDayStarted(system.Callback(), Pipeline::CHANGE_FINISHED, 0);
    dayStartedFirst.RegisterOnEndOfDay(system.Callback(), Pipeline::RESET_LAYER, 0, system.Name);
    // Enabling after the registrations must keep the layers that exist already; if it set them up
    // anew, both entries would be lost.
    dayStartedFirst.OnEnable();
    RunNight(dayStartedFirst);
    dayStartedFirst.NotifyDayStarted();
    // The same recorder writes both names, one from the night and one from the start of the day.
    EXPECT_EQ(_journal, (std::vector<std::string>{"early", "early"}));
}
