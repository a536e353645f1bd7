// One whole night, headless, of the fixture campaign and of the game's own
// content (a survival-only run, as the menu starts one): the end-of-day
// pipeline without its autosave, and the autosave alone (the run's file and
// the global data). The night should stay under 5% of a 16.7 ms frame.
#include "support/CampaignRun.h"

#include "graph/variables/GlobalVariables.h"
#include "survival/daycycle/SaveManager.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace quelvar;

// Which campaign a night runs, and how its new game starts.
struct NightContent {
    testing::CampaignContent Content;
    const char* SurvivalOnlyFlag;
    int CrewCount;
};

NightContent FixtureNight() {
    return {testing::FixtureCampaign(), "survival_only", 2};
}
NightContent GameNight() {
    return {testing::GameContent(), "var_survival_only", 1};
}

// A started new game on a data folder of its own.
struct NightFixture {
    explicit NightFixture(const NightContent& night)
        : folder(std::filesystem::temp_directory_path() /
                 ("quelvar_bench_night_" + std::to_string(::getpid()))),
          run((std::filesystem::create_directories(folder), folder), night.Content) {
        run.Get<GlobalBoolVariable>(night.SurvivalOnlyFlag).Value = true;
        run.StartNewGame(night.CrewCount);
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

void BM_NightPipelineWithoutSave(benchmark::State& state, NightContent (*content)()) {
    NightFixture night(content());
    night.Pipeline().UnregisterOnEndOfDay(
        EndOfDayListenerList::OnEndOfDay::Bind<&SaveManager::ChangeSaveGameState>(*night.save),
        EndOfDayListenerList::PREPARE_SYSTEM_LAYER);
    auto& routines = night.run.engine.Routines();
    for (auto _ : state) {
        const auto handle = routines.Start(night.Pipeline().NotifyEndOfDay());
        benchmark::DoNotOptimize(handle.Status());
    }
}
BENCHMARK_CAPTURE(BM_NightPipelineWithoutSave, fixture, FixtureNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NightPipelineWithoutSave, game_content, GameNight)->Unit(benchmark::kMicrosecond);

void BM_NightSave(benchmark::State& state, NightContent (*content)()) {
    NightFixture night(content());
    for (auto _ : state)
        night.save->ChangeSaveGameState();
}
BENCHMARK_CAPTURE(BM_NightSave, fixture, FixtureNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NightSave, game_content, GameNight)->Unit(benchmark::kMicrosecond);

} // namespace
