// The idle station frame of the game's own content, headless: input routing, the engine's
// step, the scene layer's and the interface's draw. Its prop tooltips hit-test the scene every
// frame; the frame with them should cost at most 1.25 times the same frame with them disabled,
// measured in turn in the same run (thread CPU time, so other processes do not count).
#include "support/CampaignRun.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"

#include "frontend/tooltips/TooltipContent.h"
#include "frontend/tooltips/TooltipController.h"
#include "frontend/tooltips/TooltipPanel.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/SceneTapTarget.h"
#include "platform/ui/UiInputRouter.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

namespace {

using namespace quelvar;
using namespace quelvar::platform;

constexpr double LIMIT = 1.25;
constexpr int FRAMES_PER_TURN = 30;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Station {
    Station() : run(folder.Path(), testing::GameContent()) {
        run.StartNewGame(1);
        // The pointer rests over the station, not pressed, as an idle mouse does.
        input.Next = {{false, {900, 500}}};
        Frame();
        for (auto* trigger : FindAll<TooltipController>())
            if (trigger->Object().GetComponent<SceneTapTarget>()) propTriggers.push_back(trigger);
    }
    void Frame() {
        input.BeginFrame();
        router.Route(input, run.screen);
        sceneLayer.Route(input, run.screen);
        run.Step();
        sceneLayer.Draw(run.renderer);
        run.renderer.Draw(run.screen);
    }
    void SetPropTriggers(bool enabled) {
        for (auto* trigger : propTriggers)
            trigger->SetEnabled(enabled);
        // The first frame after the change settles it, untimed.
        Frame();
    }
    double TimedFrames() {
        const double start = ThreadSeconds();
        for (int frame = 0; frame < FRAMES_PER_TURN; ++frame)
            Frame();
        return ThreadSeconds() - start;
    }

    TempFolder folder;
    testing::CampaignRun run;
    testing::TapFeed input;
    UiInputRouter router;
    SceneLayer sceneLayer;
    std::vector<TooltipController*> propTriggers;
};

void StationFrame(benchmark::State& state) {
    Station station;
    double with = 0, without = 0;
    for (auto _ : state) {
        with += station.TimedFrames();
        station.SetPropTriggers(false);
        without += station.TimedFrames();
        station.SetPropTriggers(true);
    }
    const double frames = static_cast<double>(state.iterations() * FRAMES_PER_TURN);
    state.counters["prop triggers"] = static_cast<double>(station.propTriggers.size());
    state.counters["frame us"] = with / frames * 1e6;
    state.counters["frame without prop triggers us"] = without / frames * 1e6;
    state.counters["ratio"] = with / without;
    state.counters["limit"] = LIMIT;
}
BENCHMARK(StationFrame)->Unit(benchmark::kMillisecond);

} // namespace
