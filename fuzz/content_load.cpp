// Feeds any bytes to the content loader as two files of one content folder:
// the bytes before the first NUL as an asset file, the rest as a graph canvas
// file, loaded through the real asset database with every game type registered
// (canvases through the canvas loader). Reports are expected; crashes, hangs
// and leaks are not.
#include "main/GameTypes.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/loop/Engine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {

using namespace quelvar;

class World {
public:
    World()
        : _folder(std::filesystem::temp_directory_path() /
                  ("quelvar_fuzz_content_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_folder);
    }
    ~World() { std::filesystem::remove_all(_folder); }

    void Load(std::string_view bytes) {
        const auto split = bytes.find('\0');
        // A plain write: the fuzzer needs speed, not durability.
        Write("asset.json", bytes.substr(0, split));
        Write("canvas.json", split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
        platform::AssetDatabase database;
        RegisterGameTypes(database);
        database.LoadFolder(_folder);
        database.Shutdown();
    }

private:
    void Write(const char* name, std::string_view bytes) const {
        std::ofstream(_folder / name, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path _folder;
    platform::Engine _engine;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    world.Load(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
