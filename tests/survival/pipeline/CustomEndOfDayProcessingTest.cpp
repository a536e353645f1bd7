/*
 * Tests steps that authored data adds to the end-of-day pipeline. A registration picks a layer by
 * its slot and an order by its priority, and when its turn comes it runs an event that raises the
 * counter behind Steps(). Probes placed around it record that counter, which makes the order of
 * execution visible. Assets load in the fixture's constructor; each test then registers what it
 * needs before it runs a night.
 */
#include "graph/GraphRegistration.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"
#include "survival/pipeline/CustomEndOfDayProcessingRegistrationData.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/pipeline/PipelineRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using platform::LogLevel;
using Pipeline = EndOfDayListenerList;
using Registration = CustomEndOfDayProcessingRegistrationData;

namespace {

// A pipeline entry that notes how many night steps the authored event had made when it ran.
struct Probe : platform::Trackable {
    // Keeps a reference, so OnEndOfDay reads the value at the moment it runs and not the one at
    // construction.
    explicit Probe(const GlobalIntVariable& steps) : Steps(steps) {}
    void OnEndOfDay() { Seen.push_back(Steps.Value); }
    Pipeline::OnEndOfDay Callback() { return Pipeline::OnEndOfDay::Bind<&Probe::OnEndOfDay>(*this); }

    const GlobalIntVariable& Steps;
    std::vector<int32_t> Seen;
};

class CustomEndOfDayProcessingTest : public testing::Test {
protected:
    CustomEndOfDayProcessingTest() {
        // The types are registered before the folder is read, because its assets are instances of
        // them.
        RegisterGraphTypes(_database);
        RegisterPipelineTypes(_database);
        _database.LoadFolder(QUELVAR_FIXTURES_DIR "/graph/end_of_day");
        _pipeline.OnEnable();
    }

    // Needs the guid of a loaded asset, since the found pointer is dereferenced directly.
    Registration& Data(std::string_view guid) { return *_database.Find<Registration>(guid); }
    const GlobalIntVariable& Steps() { return *_database.Find<GlobalIntVariable>("eod-runs"); }
    void RunNight() {
        const auto night = _routines.Start(_pipeline.NotifyEndOfDay());
        // The night must finish within Start, because nothing here advances the scheduler. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(night.Status(), platform::RoutineStatus::Completed);
    }

    // Declared first, so it exists before the other members and outlives them, and messages from
    // their whole life can be captured.
    platform::CapturingLogSink _log;
    platform::AssetDatabase _database;
    platform::Time _time;
    // The scheduler is built from _time, which therefore has to be declared above it.
    platform::RoutineScheduler _routines{_time};
    Pipeline _pipeline;
};

TEST_F(CustomEndOfDayProcessingTest, EachSlotJoinsItsLayer) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    // The position in this list is the slot number, and it also forms the guid of the asset, such
    // as "eod-slot-2" for the reset layer.
    const std::vector<std::string_view> layers{Pipeline::UPDATE_LAYER,      Pipeline::SYSTEM_EVENTS_LAYER,
                                               Pipeline::RESET_LAYER,       Pipeline::PREPARE_SYSTEM_LAYER,
                                               Pipeline::GOAL_SYSTEM_LAYER, Pipeline::END_GAME_LAYER};
    Probe probe(Steps());
    for (size_t slot = 0; slot < layers.size(); ++slot) {
        auto& data = Data("eod-slot-" + std::to_string(slot));
        EXPECT_EQ(Registration::LayerOf(data.ProcessingSlot()), layers[slot]);
        data.RegisterInEndOfDayListenerList(_pipeline);
        // The order is now taken in that layer, by this registration.
        _pipeline.RegisterOnEndOfDay(probe.Callback(), layers[slot], 7, "probe");
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "There already is a method: " + data.Name() +
                                                       " on layer " + std::string(layers[slot]) +
                                                       " with order 7"))
            << layers[slot];
    }
}

TEST_F(CustomEndOfDayProcessingTest, RegisteredStepRunsItsEventOnceAtItsTurnUntilUnregistered) {
    Probe before(Steps());
    Probe after(Steps());
    // The authored step has order 7, so the probes at 6 and 8 enclose it. The first sees 0 steps,
    // the second sees 1.
    _pipeline.RegisterOnEndOfDay(before.Callback(), Pipeline::UPDATE_LAYER, 6, "before");
    _pipeline.RegisterOnEndOfDay(after.Callback(), Pipeline::UPDATE_LAYER, 8, "after");
    Data("eod-slot-0").RegisterInEndOfDayListenerList(_pipeline);

    RunNight();
    EXPECT_EQ(before.Seen, std::vector<int32_t>{0});
    EXPECT_EQ(after.Seen, std::vector<int32_t>{1});

    // The second night must leave the counter at 1. A step that stayed registered would raise it
    // to 2.
    Data("eod-slot-0").UnregisterFromEndOfDayListenerList(_pipeline);
    RunNight();
    EXPECT_EQ(Steps().Value, 1);
}

TEST_F(CustomEndOfDayProcessingTest, PriorityAlreadyTakenInTheLayerIsRefused) {
    Probe goals(Steps());
    // Takes order 7 on the goal layer first. The entry already there keeps its place, and the
    // later one is refused with an error naming both.
    _pipeline.RegisterOnEndOfDay(goals.Callback(), Pipeline::GOAL_SYSTEM_LAYER, 7, "GoalManager");
    Data("eod-slot-4").RegisterInEndOfDayListenerList(_pipeline);
    EXPECT_TRUE(_log.Contains(LogLevel::Error,
                              "There already is a method: GoalManager on layer Goals with order 7 "
                              "but you're trying to register method EodSlot4"));
    RunNight();
    // The refused step has no place in the pipeline at all, so its event does not run in another
    // order either.
    EXPECT_EQ(Steps().Value, 0);
}

TEST_F(CustomEndOfDayProcessingTest, IllegalSlotIsReportedAndRegistersNothing) {
    auto& illegal = Data("eod-illegal");
    illegal.RegisterInEndOfDayListenerList(_pipeline);
    illegal.UnregisterFromEndOfDayListenerList(_pipeline);
    // Two equal messages, one from registering and one from unregistering, as both look up the
    // layer for the slot.
    EXPECT_EQ(
        _log.Texts(LogLevel::Error),
        std::vector<std::string>(2, "Illegal ProcessingSlot set in CustomEndOfDayProcessingRegistrationData "
                                    "EodIllegal"));
    RunNight();
    EXPECT_EQ(Steps().Value, 0);
}

TEST_F(CustomEndOfDayProcessingTest, ValidOnlyWithAnEventAndAPriorityOfAtLeastZero) {
    EXPECT_TRUE(Data("eod-zero").IsValid());
    EXPECT_FALSE(Data("eod-negative").IsValid());
    EXPECT_FALSE(Data("eod-no-event").IsValid());
    // Without an event the call does nothing and does not fail. The counter of 1 comes from the
    // second call alone.
    Data("eod-no-event").EndOfDayCustomProcessing();
    Data("eod-zero").EndOfDayCustomProcessing();
    EXPECT_EQ(Steps().Value, 1);
}

} // namespace
