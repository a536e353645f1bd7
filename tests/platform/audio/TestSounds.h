#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

// Silent WAV files of chosen lengths in a folder of their own, and a headless
// audio system installed as the main one over a table of them.
namespace quelvar::platform::testing {

class TempSounds {
public:
    TempSounds()
        : _folder(std::filesystem::temp_directory_path() /
                  ("quelvar-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(Counter()++))) {
        std::filesystem::create_directories(_folder);
    }
    ~TempSounds() { std::filesystem::remove_all(_folder); }
    TempSounds(const TempSounds&) = delete;
    TempSounds& operator=(const TempSounds&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }

    // 8 kHz, 8-bit mono, so a tenth of a second is 800 bytes.
    std::filesystem::path Wav(const std::string& name, double seconds) const {
        const auto path = _folder / name;
        const auto bytes = static_cast<std::uint32_t>(seconds * 8000);
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&out](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
        auto u16 = [&out](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
        out.write("RIFF", 4);
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(8000);
        u16(1);
        u16(8);
        out.write("data", 4);
        u32(bytes);
        out << std::string(bytes, static_cast<char>(128));
        return path;
    }

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }

    std::filesystem::path _folder;
};

// A headless audio system over the table, installed as the main one.
class HeadlessAudio {
public:
    explicit HeadlessAudio(SoundTable table) {
        auto output = std::make_unique<HeadlessAudioOutput>();
        _output = output.get();
        _system = std::make_unique<AudioSystem>(std::move(table), std::move(output));
        _main = std::make_unique<ScopedMainAudio>(*_system);
    }

    AudioSystem& System() const { return *_system; }
    HeadlessAudioOutput& Output() const { return *_output; }
    // Moves audio time on in steps of a frame.
    void Advance(double seconds, double frame = 0.05) const {
        for (double passed = 0; passed < seconds - 1e-9; passed += frame)
            _system->Update(frame);
    }

private:
    HeadlessAudioOutput* _output;
    std::unique_ptr<AudioSystem> _system;
    std::unique_ptr<ScopedMainAudio> _main;
};

} // namespace quelvar::platform::testing
