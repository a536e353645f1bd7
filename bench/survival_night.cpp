// One whole night of the fixture campaign, headless: the end-of-day pipeline
// without its autosave, and the autosave alone (the run's file and the
// global data). The night should stay under 5% of a 16.7 ms frame.
#include "support/CampaignRun.h"

#include "survival/daycycle/SaveManager.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace quelvar;

// A started new game on a data folder of its own.
struct NightFixture {
    NightFixture()
        : folder(std::filesystem::temp_directory_path() /
                 ("quelvar_bench_night_" + std::to_string(::getpid()))),
          run((std::filesystem::create_directories(folder), folder)) {
        run.StartNewGame();
        save = platform::FindFirst<SaveManager>();
    }
    ~NightFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    EndOfDayListenerList& Pipeline() { return run.Get<EndOfDayListenerList>("pipeline"); }

    std::filesystem::path folder;
    testing::CampaignRun run;
    SaveManager* save = nullptr;
};

void BM_NightPipelineWithoutSave(benchmark::State& state) {
    NightFixture night;
    night.Pipeline().UnregisterOnEndOfDay(
        EndOfDayListenerList::OnEndOfDay::Bind<&SaveManager::ChangeSaveGameState>(*night.save),
        EndOfDayListenerList::PREPARE_SYSTEM_LAYER);
    auto& routines = night.run.engine.Routines();
    for (auto _ : state) {
        const auto handle = routines.Start(night.Pipeline().NotifyEndOfDay());
        benchmark::DoNotOptimize(handle.Status());
    }
}
BENCHMARK(BM_NightPipelineWithoutSave)->Unit(benchmark::kMicrosecond);

void BM_NightSave(benchmark::State& state) {
    NightFixture night;
    for (auto _ : state)
        night.save->ChangeSaveGameState();
}
BENCHMARK(BM_NightSave)->Unit(benchmark::kMicrosecond);

} // namespace
