// Save and Load of a save event with 200 members (about 40 KB of records),
// beside a plain write-replace and read of the same file bytes; and the split
// of a save text of 10,000 to 80,000 small records, which must grow linearly;
// and the load of the largest save the store reads (just under 64 MB on disk),
// with the process's peak memory beside the file's size.
#include "core/save/JSONUtilities.h"
#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace quelvar;

// With the default record size, 200 records of 200 characters make 40,000 characters of save text
// before names and separators.
constexpr int MEMBER_COUNT = 200;
constexpr size_t RECORD_SIZE = 200;
constexpr const char* FILE_NAME = "survivalGameplay";

class BenchSaveable : public ISaveable {
public:
    // Builds a record of exactly recordSize characters. For index 0 the opening text takes 29
    // characters, so a size of 200 leaves 169 for the filler and 2 for the closing quote and
    // brace. The subtraction is unsigned, so recordSize must be at least the opening text plus 2.
    BenchSaveable(SaveEvent& event, int index, size_t recordSize = RECORD_SIZE)
        : _event(event), _id("Character_" + std::to_string(index)) {
        _record = R"({"ID":")" + _id + R"(","Notes":")";
        _record += std::string(recordSize - _record.size() - 2, 'a' + index % 26) + "\"}";
    }
    // Hands back a prepared string, so a timed save spends little more than a copy here.
    std::string Serialize() const override { return _record; }
    void Deserialize(const std::string& jsonData) override { _record = jsonData; }
    void Register() override { _event.RegisterListener(*this); }
    void Unregister() override { _event.UnregisterListener(*this); }
    std::string ID() const override { return _id; }
    void ResetData() override {}

private:
    SaveEvent& _event;
    std::string _id;
    std::string _record;
};

// An engine with an open store over a fresh data folder and the 200 members.
class StoreWorld {
public:
    explicit StoreWorld(size_t recordSize = RECORD_SIZE)
        : _folder(std::filesystem::temp_directory_path() / ("quelvar_bench_" + std::to_string(::getpid()))) {
        platform::files::SetWritableDataFolder(_folder);
        platform::files::CreateFolders(_folder);
        // The callback captures this and fills Store while the scene is built. Store is null until
        // then, so the scene must be loaded and stepped before the settings below reach it.
        _engine.Scenes().RegisterScene("Boot", [this](platform::Scene& scene) {
            Store = &scene.CreateObject("Store").AddComponent<StorageDataManager>();
        });
        _engine.Scenes().LoadScene("Boot");
        _engine.Step(0.02);
        Store->SetEncryptionSettings({"BenchPassPhrase", "BenchSalt!"});
        Store->SetSaveEventList({&Event});
        Store->Initialize(ConsoleUser(-1), nullptr);
        for (int i = 0; i < MEMBER_COUNT; ++i) {
            _members.push_back(std::make_unique<BenchSaveable>(Event, i, recordSize));
            _members.back()->Register();
        }
    }
    // Clears the data folder setting before deleting the folder, so the setting never names a
    // folder that is gone.
    ~StoreWorld() {
        platform::files::SetWritableDataFolder({});
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path FilePath() const { return _folder / FILE_NAME; }

    // Declared before the engine and the members, so it is destroyed after them: the store is
    // given its address and each member keeps a reference to it.
    SaveEvent Event{{.DataTag = FILE_NAME, .SaveVersion = 4}};
    StorageDataManager* Store = nullptr;

private:
    std::filesystem::path _folder;
    platform::Engine _engine;
    std::vector<std::unique_ptr<BenchSaveable>> _members;
};

// Every pass writes the same records to the same file, so passes after the first replace an
// existing save. The text is collected again for its size only after the loop, outside the timing.
void BM_Save(benchmark::State& state) {
    StoreWorld world;
    for (auto _ : state)
        world.Store->Save(FILE_NAME, nullptr, nullptr, false, false);
    state.counters["text_bytes"] = static_cast<double>(world.Event.CollectData().size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// Needs one untimed save first, so that the fresh folder holds a file to load.
void BM_Load(benchmark::State& state) {
    StoreWorld world;
    world.Store->Save(FILE_NAME, nullptr, nullptr, false, false);
    for (auto _ : state)
        world.Store->Load(FILE_NAME, nullptr, false, false);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_PlainWriteReplace(benchmark::State& state) {
    StoreWorld world;
    world.Store->Save(FILE_NAME, nullptr, nullptr, false, false);
    // Takes the bytes the store itself wrote, so this write and BM_Save put the same amount on
    // disk. A failed read throws here, before any timing.
    const auto bytes = platform::files::ReadFile(world.FilePath()).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::files::WriteFileReplacing(world.FilePath(), bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlainWriteReplace)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state) {
    StoreWorld world;
    world.Store->Save(FILE_NAME, nullptr, nullptr, false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::files::ReadFile(world.FilePath()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

void BM_SplitRecords(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += "Member_" + std::to_string(i) + R"(:{"n":)" + std::to_string(i) + "},";
    // Turns the last comma into the closing brace: two records give
    // {Member_0:{"n":0},Member_1:{"n":1}}. This relies on count being at least 1, or the opening
    // brace would be overwritten.
    text.back() = '}';
    for (auto _ : state)
        benchmark::DoNotOptimize(JSONUtilities::SplitJSON(text));
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The second size is eight times the first, so linear growth shows as about eight times the time
// and an even items rate, while quadratic growth would show as 64 times.
BENCHMARK(BM_SplitRecords)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

double PeakMemoryMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the highest value since the process began and
    // never falls, so benchmarks run earlier in the same process count too.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Base64 makes 4 bytes of 3, so 200 records of 235 KB stay just under the read limit.
void BM_LoadLargestSave(benchmark::State& state) {
    // 200 records of 240,640 bytes are 48,128,000 bytes, which Base64 turns into about 64,170,667,
    // or 61.2 in the units of file_mb, before names and other overhead.
    StoreWorld world(235 * 1024);
    world.Store->Save(FILE_NAME, nullptr, nullptr, false, false);
    const auto fileBytes = std::filesystem::file_size(world.FilePath());
    for (auto _ : state)
        world.Store->Load(FILE_NAME, nullptr, false, false);
    state.counters["file_mb"] = static_cast<double>(fileBytes) / (1024.0 * 1024.0);
    // The peak also covers building the members and the untimed save above, not the loads alone.
    state.counters["peak_memory_mb"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_LoadLargestSave)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
