// Feeds any bytes to the save store's load path as a save file, once through
// an encrypting event and once through a plain one, with members that read
// their records as JSON and the broken-save deletion on.
#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "platform/files/DataFolders.h"
#include "platform/json/JsonRecord.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace quelvar;

// A listener whose whole state is one JSON value, so the load path has a receiver that parses what
// it is handed.
class JsonMember : public ISaveable {
public:
    JsonMember(SaveEvent& event, std::string id) : _event(event), _id(std::move(id)) {}
    std::string Serialize() const override { return _state.dump(); }
    void Deserialize(const std::string& jsonData) override {
        // _state is replaced before n is read, so a throw from the read below would leave the
        // newly parsed record in place. The value of n is dropped; the read is made only to put
        // fuzzed input through typed access.
        _state = platform::json::Parse(jsonData);
        platform::json::ReadRequired<int>(_state, "n");
    }
    void Register() override { _event.RegisterListener(*this); }
    void Unregister() override { _event.UnregisterListener(*this); }
    std::string ID() const override { return _id; }
    void ResetData() override { _state = platform::json::Json::object(); }

private:
    SaveEvent& _event;
    std::string _id;
    platform::json::Json _state;
};

class World {
public:
    World()
        : _folder(std::filesystem::temp_directory_path() / ("quelvar_fuzz_" + std::to_string(::getpid()))) {
        platform::files::SetWritableDataFolder(_folder);
        std::filesystem::create_directories(_folder);
        _engine.Scenes().RegisterScene("Boot", [this](platform::Scene& scene) {
            _store = &scene.CreateObject("Store").AddComponent<StorageDataManager>();
        });
        _engine.Scenes().LoadScene("Boot");
        // The factory above sets _store, so the scene has to be built by the end of this step: the
        // lines below dereference the pointer.
        _engine.Step(0.02);
        _store->SetEncryptionSettings(SaveStoreSettings::ReadFile(QUELVAR_FUZZ_SETTINGS).value());
        _store->SetSaveEventList({&_encrypted, &_plain});
        _store->SetDeleteBrokenSaves(true);
        _store->Initialize(ConsoleUser(-1), nullptr);
        for (auto* event : {&_encrypted, &_plain}) {
            for (const char* id : {"first", "second", "Character_Ana"}) {
                // Register passes the event a reference to the member, so each member has its own
                // heap allocation: when _members grows, the pointers move and the members stay
                // put.
                _members.push_back(std::make_unique<JsonMember>(*event, id));
                _members.back()->Register();
            }
        }
    }

    // Each pass writes the input to its event's own file just before loading it, so a file deleted
    // as broken by an earlier input is there again.
    void Load(const std::string& bytes) {
        for (const auto* event : {&_encrypted, &_plain}) {
            // A plain write: the fuzzer needs speed, not durability.
            std::ofstream(_folder / event->DataTag(), std::ios::binary | std::ios::trunc) << bytes;
            int completions = 0;
            _store->Load(
                event->DataTag(), [&completions] { ++completions; }, false, false);
            // The callback must have run exactly once by the time Load returns; zero or two
            // completions trap, which the fuzzer reports as a crash.
            if (completions != 1) __builtin_trap();
        }
    }

private:
    std::filesystem::path _folder;
    platform::Engine _engine;
    StorageDataManager* _store = nullptr;
    SaveEvent _encrypted{{.DataTag = "survivalGameplay", .SaveVersion = 4}};
    SaveEvent _plain{{.DataTag = "settings", .UseEncryption = false}};
    std::vector<std::unique_ptr<JsonMember>> _members;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built at the first input and kept for the process, so member state carries over from one
    // input to the next.
    static World world;
    world.Load(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
