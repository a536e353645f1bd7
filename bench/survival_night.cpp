// Nights of live runs, headless, of the fixture campaign and of the game's own content (a
// survival-only run, as the menu starts one): the end-of-day pipeline without its autosave,
// each timed night one of a run still going; and the autosave of the run's file at day 30
// and day 100, split into collect, encrypt and write, beside the floor of the same bytes
// written plainly and the same text enciphered by OpenSSL alone. The night should stay
// under 5% of a 16.7 ms frame; times are the thread's CPU time unless they say wall.
#include "support/CampaignRun.h"

#include "core/save/SaveEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/crypto/OpenSslContext.h"
#include "platform/random/Random.h"
#include "survival/daycycle/SaveManager.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace quelvar;

constexpr double FRAME_MS = 16.7;
// The nights a run plays before its days are repeated up to the saved day.
constexpr int PLAYED_NIGHTS = 10;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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
    SurvivalData& Data() { return run.Get<SurvivalData>("survival_data"); }
    bool Ended() {
        const auto* ending = run.database.Find<EndGameData>("end_game_data");
        return (ending && ending->ShouldEndGame()) ||
               run.Get<CharacterList>("crew_list").GetLiveCharactersCount() == 0;
    }
    // The day's event resolved with its first card, then the night.
    void PlayDay() {
        run.AcceptCard(0);
        run.EndDay();
    }

    std::filesystem::path folder;
    testing::CampaignRun run;
    SaveManager* save = nullptr;
};

// Times the pipeline from its first layer's first listener to its last layer's last one.
class PipelineClock {
public:
    explicit PipelineClock(EndOfDayListenerList& pipeline) : _pipeline(pipeline) {
        _pipeline.RegisterOnEndOfDay(Listener::Bind<&PipelineClock::Start>(*this),
                                     EndOfDayListenerList::END_GAME_LAYER, -1000000, "bench clock start");
        _pipeline.RegisterOnEndOfDay(Listener::Bind<&PipelineClock::Stop>(*this),
                                     EndOfDayListenerList::RESET_LAYER, 1000000, "bench clock stop");
    }
    ~PipelineClock() {
        _pipeline.UnregisterOnEndOfDay(Listener::Bind<&PipelineClock::Start>(*this),
                                       EndOfDayListenerList::END_GAME_LAYER);
        _pipeline.UnregisterOnEndOfDay(Listener::Bind<&PipelineClock::Stop>(*this),
                                       EndOfDayListenerList::RESET_LAYER);
    }
    PipelineClock(const PipelineClock&) = delete;
    PipelineClock& operator=(const PipelineClock&) = delete;

    // The last night's time, or none when it did not pass both ends.
    std::optional<double> TakeSeconds() { return std::exchange(_seconds, std::nullopt); }

private:
    using Listener = EndOfDayListenerList::OnEndOfDay;

    void Start() { _start = ThreadSeconds(); }
    void Stop() {
        if (_start) _seconds = ThreadSeconds() - *std::exchange(_start, std::nullopt);
    }

    EndOfDayListenerList& _pipeline;
    std::optional<double> _start;
    std::optional<double> _seconds;
};

void BM_NightPipelineWithoutSave(benchmark::State& state, NightContent (*content)()) {
    std::optional<NightFixture> night;
    std::optional<PipelineClock> clock;
    int runs = 0, nights = 0, highestDay = 0;
    const auto newGame = [&] {
        clock.reset();
        night.reset();
        night.emplace(content());
        night->Pipeline().UnregisterOnEndOfDay(
            EndOfDayListenerList::OnEndOfDay::Bind<&SaveManager::ChangeSaveGameState>(*night->save),
            EndOfDayListenerList::PREPARE_SYSTEM_LAYER);
        clock.emplace(night->Pipeline());
        ++runs;
    };
    for (auto _ : state) {
        if (!night || night->Ended()) newGame();
        night->PlayDay();
        const auto seconds = clock->TakeSeconds();
        if (!seconds) {
            const auto message = "night " + std::to_string(nights + 1) + " of run " + std::to_string(runs) +
                                 " did not run the whole pipeline";
            state.SkipWithError(message.c_str());
            break;
        }
        state.SetIterationTime(*seconds);
        ++nights;
        highestDay = std::max(highestDay, night->Data().CurrentDay);
    }
    state.counters["nights"] = nights;
    state.counters["highest day"] = highestDay;
    state.counters["runs"] = runs;
}
BENCHMARK_CAPTURE(BM_NightPipelineWithoutSave, fixture, FixtureNight)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NightPipelineWithoutSave, game_content, GameNight)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

// The journal entries of one day logged again on the current day, as if it were played again.
void RepeatJournalDay(StatsManager& journal, int day) {
    const auto repeat = [day](const auto& list, const auto& add) {
        const std::vector entries(list.begin(), list.end());
        for (const auto& entry : entries)
            if (entry.Day == day) add(entry);
    };
    repeat(journal.CharacterStatusChangeStatsEntries(),
           [&](const auto& entry) { journal.AddCharacterStatusChangeStatsEntry(entry); });
    repeat(journal.ExpeditionStatsEntries(),
           [&](const auto& entry) { journal.AddExpeditionStatsEntry(entry); });
    repeat(journal.EventStatsEntries(), [&](const auto& entry) { journal.AddEventStatsEntry(entry); });
    repeat(journal.SystemUpgradeEntries(),
           [&](const auto& entry) { journal.AddSystemUpgradeStatsEntry(entry); });
    repeat(journal.CraftingStatsEntries(), [&](const auto& entry) { journal.AddCraftingStatsEntry(entry); });
    repeat(journal.TestStatsEntries(), [&](const auto& entry) { journal.AddTestStatsEntry(entry); });
    repeat(journal.NeedStatsEntries(), [&](const auto& entry) { journal.AddNeedStatsEntry(entry); });
    repeat(journal.RationingStatsEntries(),
           [&](const auto& entry) { journal.AddRationingStatsEntry(entry); });
    repeat(journal.ItemCollectedStatsEntries(),
           [&](const auto& entry) { journal.AddItemCollectedStatsEntry(entry); });
    repeat(journal.AvailableDestinationsStatsEntries(),
           [&](const auto& entry) { journal.AddAvailableDestinationsChangeStatsEntry(entry); });
    repeat(journal.YesNoDecisionStatsEntries(),
           [&](const auto& entry) { journal.AddYesNoDecisionStatsEntry(entry); });
}

// A run of the game's content played for its first nights, its days then repeated in turn
// up to the day asked for: the day log and the journal hold that many days. The last day is
// always a copy of the same played day, so every saved day re-writes a day of one size.
void ReachDay(NightFixture& night, int day) {
    for (int played = 0; played < std::min(PLAYED_NIGHTS, day - 1) && !night.Ended(); ++played)
        night.PlayDay();
    auto& data = night.Data();
    auto& events = *QuelvarEventManager::Instance();
    auto& journal = *StatsManager::Instance();
    const int playedDays = data.CurrentDay;
    for (int next = data.CurrentDay + 1; next <= day; ++next) {
        const int source = playedDays - (day - next) % playedDays;
        data.CurrentDay = next;
        if (static_cast<size_t>(source) > events.DayEventContentLists().size()) continue;
        // A copy: the day log grows under the loop.
        const auto entry = events.DayEventContentLists()[static_cast<size_t>(source - 1)];
        for (const auto& content : entry.EventContentList())
            events.AddEventContentDataToDay(next, content);
        for (size_t index = 0; index < entry.PlayerChoices().size(); ++index)
            events.SetDaysChoiceForStarlog(entry.PlayerChoices()[index], static_cast<int32_t>(index));
        events.SetDayParameters();
        RepeatJournalDay(journal, source);
    }
}

// The floor of a write: the bytes written, flushed, renamed over the file, the folder flushed.
void PlainWriteReplace(const std::filesystem::path& path, const std::string& bytes) {
    const auto temporary = path.string() + ".floor";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    std::filesystem::rename(temporary, path.string() + ".floor-target");
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
}

// The floor of the encryption: DES-CBC of the text under a ready key, then Base64.
std::string PlainEncipher(const std::string& text) {
    static constexpr unsigned char KEY[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr unsigned char IV[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    // The game's library context: DES lives in OpenSSL's legacy provider.
    const EVP_CIPHER* des = platform::crypto::OpenSslContext::Instance().DesCbc();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    std::string cipher(text.size() + 8, '\0');
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    int updated = 0, finished = 0;
    EVP_EncryptInit_ex2(context.get(), des, KEY, IV, nullptr);
    EVP_EncryptUpdate(context.get(), out, &updated, reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
    EVP_EncryptFinal_ex(context.get(), out + updated, &finished);
    cipher.resize(static_cast<size_t>(updated + finished));
    std::string encoded(4 * ((cipher.size() + 2) / 3) + 1, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                    reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()));
    return encoded;
}

// Writes more than the last-level cache holds, as a day of play does between two nights.
void EvictCaches() {
    static std::vector<char> buffer(std::size_t{64} << 20);
    static char fill = 0;
    std::memset(buffer.data(), ++fill, buffer.size());
    benchmark::ClobberMemory();
}

const SaveEvent* SurvivalSave(StorageDataManager& store) {
    const auto& events = store.SaveEventList();
    const auto survival = std::ranges::find_if(events, [](const SaveEvent* event) {
        return event->DataTag() == StorageDataManager::SURVIVAL_FILENAME;
    });
    return survival == events.end() ? nullptr : *survival;
}

// The run file's save at that day. Before each, untimed, the night's own change: the current
// day's figures set again, so its kept text goes, as a night makes it go. Second argument 0:
// nights back to back, so each collect follows the last night's encryption and writes (a larger
// text leaves less of the game's state in the caches); 1: the caches evicted first, as a day of
// play between two nights leaves them, so both days' collects start alike.
void BM_NightSave(benchmark::State& state) {
    // The same played nights at every run.
    platform::Random::Seed(32);
    NightFixture night(GameNight());
    ReachDay(night, static_cast<int>(state.range(0)));
    auto& store = night.run.Store();
    const auto* survival = SurvivalSave(store);
    if (!survival) {
        state.SkipWithError("no survival save event");
        return;
    }
    const auto path = StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME);
    double collect = 0, encrypt = 0, write = 0, writeWall = 0, floorEncipher = 0, floorWriteWall = 0;
    size_t textBytes = 0;
    for (auto _ : state) {
        QuelvarEventManager::Instance()->SetDayParameters();
        if (state.range(1)) EvictCaches();
        const auto timed = [](double& total, const auto& step) -> decltype(auto) {
            const double start = ThreadSeconds();
            decltype(auto) result = step();
            total += ThreadSeconds() - start;
            return result;
        };
        const auto& text = timed(collect, [&]() -> const SaveText& { return survival->CollectText(); });
        const auto bytes = timed(encrypt, [&] { return store.Encrypt(text); });
        // The limit enciphers the same text whole.
        const auto joined = text.Joined();
        const auto wallStart = std::chrono::steady_clock::now();
        timed(write, [&] { return platform::files::WriteFileReplacing(path, bytes); });
        writeWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        timed(floorEncipher, [&] { return PlainEncipher(joined); });
        const auto floorStart = std::chrono::steady_clock::now();
        PlainWriteReplace(path, bytes);
        floorWriteWall +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - floorStart).count();
        textBytes = joined.size();
    }
    const double perNight = 1e3 / static_cast<double>(state.iterations());
    const auto report = [&](const char* name, double seconds) {
        state.counters[std::string(name) + " ms"] = seconds * perNight;
        state.counters[std::string(name) + " frame share"] = seconds * perNight / FRAME_MS;
    };
    report("collect", collect);
    report("encrypt", encrypt);
    report("write", write);
    state.counters["write wall ms"] = writeWall * perNight;
    state.counters["limit: encipher ms"] = floorEncipher * perNight;
    state.counters["limit: write wall ms"] = floorWriteWall * perNight;
    state.counters["text bytes"] = static_cast<double>(textBytes);
}
BENCHMARK(BM_NightSave)->ArgsProduct({{1, 30, 100}, {0, 1}})->Unit(benchmark::kMillisecond);

// What comes between two nights' collects.
enum class BetweenNights {
    // The last night's encryption and write: a larger text leaves less of the game's state cached.
    Save,
    // That save and then a day of play's worth of writes: each collect starts from memory.
    SaveAndEviction,
    // Nothing: the collect's own work, in the caches as it left them.
    Nothing,
};

// The median collect of that many nights at that day.
double MedianCollectMs(int day, BetweenNights between, int nights) {
    platform::Random::Seed(32);
    NightFixture night(GameNight());
    ReachDay(night, day);
    auto& store = night.run.Store();
    const auto* survival = SurvivalSave(store);
    if (!survival) throw std::runtime_error("no survival save event");
    const auto path = StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME);
    std::vector<double> collects;
    for (int n = 0; n < nights; ++n) {
        QuelvarEventManager::Instance()->SetDayParameters();
        if (between == BetweenNights::SaveAndEviction) EvictCaches();
        const double start = ThreadSeconds();
        const auto& text = survival->CollectText();
        collects.push_back((ThreadSeconds() - start) * 1e3);
        if (between != BetweenNights::Nothing) platform::files::WriteFileReplacing(path, store.Encrypt(text));
    }
    std::ranges::nth_element(collects, collects.begin() + nights / 2);
    return collects[static_cast<size_t>(nights / 2)];
}

// Day 30 and day 100 in one run, beside the limit: day 100's collect at most 1.2 times day 30's.
// Argument: what comes between two nights (BetweenNights). The machine's speed drifts between the
// two days' runs, so the figure is the median of several.
void BM_NightSaveCollectGrowth(benchmark::State& state) {
    constexpr int NIGHTS = 101;
    const auto between = static_cast<BetweenNights>(state.range(0));
    double day30 = 0, day100 = 0;
    for (auto _ : state) {
        day30 = MedianCollectMs(30, between, NIGHTS);
        day100 = MedianCollectMs(100, between, NIGHTS);
    }
    state.counters["day 30 collect ms"] = day30;
    state.counters["day 100 collect ms"] = day100;
    state.counters["day 100/day 30"] = day100 / day30;
    state.counters["limit: day 100/day 30"] = 1.2;
}
BENCHMARK(BM_NightSaveCollectGrowth)
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
