/*
 * Decides which survival event a test campaign meets on its first day and on the next one, and
 * which seed the run uses. For day one, a hook on the survival scene's load adds a component that
 * writes the event into the calendar while `start` runs, and the result is checked once `start`
 * returns. Tomorrow's event is written straight into the calendar. The seed comes from the
 * environment when a number is set there, and a listener registered before main then reports it.
 */
#include "support/FirstDay.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/errors/EngineException.h"
#include "platform/scene/SceneObject.h"
#include "support/CampaignRun.h"
#include "support/SurvivalAutopilot.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace quelvar::testing {

namespace {

// Watches the calendar each frame until the first day is prepared. A cleaned calendar holds
// day one alone, still empty: the event goes there. Updates run before the scene's routines,
// so this lands between the clean-up's frame and the new game's start.
class FirstDayPlacer : public platform::Component {
public:
    FirstDayPlacer(Scheduler& scheduler, SurvivalEvent& event) : _scheduler(&scheduler), _event(&event) {}

protected:
    void Update() override {
        auto& calendar = *_scheduler;
        if (calendar.CurrentScheduledDay()) return;
        const auto days = calendar.Days();
        auto* first = calendar.NextDay();
        // The size and identity tests keep the event out of a calendar that still holds other
        // days. The last test keeps a later frame from adding the event twice.
        if (!first || days.size() != 1 || days.front() != first || first->HasSurvivalEvent()) return;
        calendar.ScheduleEvent(*_event, 0, 0, {}, {}, true, false);
    }

private:
    Scheduler* _scheduler;
    SurvivalEvent* _event;
};

std::string Names(const ScheduledDay* day) {
    if (!day) return "no day";
    std::string names;
    for (const auto& entry : day->SurvivalEvents())
        names += (names.empty() ? "" : ", ") + (entry.Event ? entry.Event->Guid() : std::string("(none)"));
    return names.empty() ? "no survival event" : names;
}

std::optional<int> SeedFromEnvironment() {
    const char* text = std::getenv("QUELVAR_TEST_SEED");
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long seed = std::strtol(text, &end, 10);
    // Text left over after the number rejects the whole value: "12" gives 12, while "12a" stops at
    // the "a" and leaves the test's fixed seed in use.
    if (*end) return std::nullopt;
    return static_cast<int>(seed);
}

// Names the replaced seed beside each failure, so that the run can be repeated.
class SeedReporter : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.failed())
            std::printf("  (QUELVAR_TEST_SEED=%d replaced the test's fixed seeds)\n", *SeedFromEnvironment());
    }
};

const bool SEED_REPORTER = [] {
    // Registered only when a seed was read, which is why SeedReporter dereferences the optional
    // unchecked; the variable has to stay set for the whole run. The listener list takes ownership
    // of the object.
    if (SeedFromEnvironment()) ::testing::UnitTest::GetInstance()->listeners().Append(new SeedReporter);
    return true;
}();

} // namespace

void StartWithFirstDay(CampaignRun& run, const std::function<void()>& start, std::string_view guid) {
    auto& scheduler = run.Get<Scheduler>("scheduler");
    auto& event = run.Get<SurvivalEvent>(guid);
    {
        // The hook has to exist before start() loads the scene, and it is gone again before the
        // check below.
        OnSurvivalSceneLoaded placer(run.engine.Scenes(), [&scheduler, &event](platform::Scene& scene) {
            scene.CreateObject("FirstDayPlacer").AddComponent<FirstDayPlacer>(scheduler, event);
        });
        start();
    }
    const auto* today = scheduler.CurrentScheduledDay();
    // Events are compared by address, and there must be exactly one: the wanted event beside a
    // second one throws too.
    if (!today || today->SurvivalEvents().size() != 1 || today->SurvivalEvents().front().Event != &event)
        throw platform::EngineException("day one brought " + Names(today) + " instead of " +
                                        std::string(guid));
}

void NameTomorrow(CampaignRun& run, std::string_view guid) {
    auto& scheduler = run.Get<Scheduler>("scheduler");
    const auto* tomorrow = scheduler.GetNextScheduledDay();
    // An event already planned is kept, even when it is not `guid`.
    if (tomorrow && tomorrow->HasSurvivalEvent()) return;
    scheduler.ScheduleEvent(run.Get<SurvivalEvent>(guid), Scheduler::NEXT_DAY, Scheduler::NEXT_DAY, false);
}

int TestSeed(int fixed) {
    return SeedFromEnvironment().value_or(fixed);
}

} // namespace quelvar::testing
