/*
 * Simulates playback without sound: voices live in a map, and time passes only through Update.
 * Play measures the file and adds a voice; a stop without fade removes it at once, while fades and
 * natural ends are settled by Update. Calls that act on a voice are logged with a copy of its
 * state, so later changes leave earlier entries as they were.
 */
#include "platform/audio/HeadlessAudioOutput.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <SDL.h>

#include <iterator>
#include <optional>

namespace quelvar::platform {

namespace {

std::string NameOf(const VoiceStart& start) {
    return start.EventPath.empty() ? start.File.generic_string() : start.EventPath;
}

} // namespace

std::optional<double> WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) return std::nullopt;
    SDL_FreeWAV(buffer);
    // Bytes per second turn the size into a length: 44100 Hz, 2 channels and 16 bits give 176400,
    // so 352800 bytes last 2 seconds. The samples can be freed before this because only their byte
    // count is needed.
    const double bytesPerSecond =
        static_cast<double>(spec.freq) * spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8;
    if (bytesPerSecond <= 0) return std::nullopt;
    return bytes / bytesPerSecond;
}

VoiceId HeadlessAudioOutput::Play(const VoiceStart& start) {
    if (!files::Exists(start.File)) {
        // Warns once per missing file, however often it is played. No voice is made and no call is
        // logged.
        if (_missing.insert(start.File).second) {
            Log::Warning("Sound file {0} for {1} is missing; it plays nothing", start.File.generic_string(),
                         NameOf(start));
        }
        return NO_VOICE;
    }
    const VoiceId voice = _nextVoice++;
    auto& playing = _voices[voice];
    playing.Start = start;
    playing.Length = LengthOf(start.File);
    Record(AudioCallKind::Play, voice, playing);
    return voice;
}

void HeadlessAudioOutput::Stop(VoiceId voice, float fadeOutSeconds) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    // Logged before the erase, which ends the voice's data. Record takes no fade time, so it is
    // filled in on the entry just added.
    Record(AudioCallKind::Stop, voice, found->second);
    _calls.back().FadeOutSeconds = fadeOutSeconds;
    if (fadeOutSeconds <= 0) {
        _voices.erase(found);
    } else if (found->second.FadeLeft < 0 || fadeOutSeconds < found->second.FadeLeft) {
        found->second.FadeLeft = fadeOutSeconds;
    }
}

void HeadlessAudioOutput::SetVolume(VoiceId voice, float volume) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    found->second.Start.Volume = volume;
    Record(AudioCallKind::SetVolume, voice, found->second);
}

void HeadlessAudioOutput::SetPaused(VoiceId voice, bool paused) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    found->second.Start.Paused = paused;
    Record(AudioCallKind::SetPaused, voice, found->second);
}

void HeadlessAudioOutput::Update(double realDeltaSeconds) {
    for (auto entry = _voices.begin(); entry != _voices.end();) {
        entry = HasEnded(entry->second, realDeltaSeconds) ? _voices.erase(entry) : std::next(entry);
    }
}

// A paused voice stands still, fade included. The fade is checked before the loop flag, so that a
// looping voice can fade to its end; a voice that does not loop may also run out during its fade.
bool HeadlessAudioOutput::HasEnded(Voice& voice, double realDeltaSeconds) {
    if (voice.Start.Paused) return false;
    if (voice.FadeLeft >= 0) {
        voice.FadeLeft -= realDeltaSeconds;
        if (voice.FadeLeft <= 0) return true;
    }
    if (voice.Start.Loop) return false;
    voice.Elapsed += realDeltaSeconds;
    return voice.Elapsed >= voice.Length;
}

std::vector<std::string> HeadlessAudioOutput::Played() const {
    std::vector<std::string> played;
    for (const auto& call : _calls) {
        if (call.Kind == AudioCallKind::Play)
            played.push_back(call.EventPath.empty() ? call.File.generic_string() : call.EventPath);
    }
    return played;
}

std::vector<std::string> HeadlessAudioOutput::Playing() const {
    std::vector<std::string> playing;
    // Ids only grow, so the map's order is the order of starting.
    for (const auto& [id, voice] : _voices)
        playing.push_back(NameOf(voice.Start));
    return playing;
}

float HeadlessAudioOutput::VolumeOf(VoiceId voice) const {
    const auto found = _voices.find(voice);
    return found == _voices.end() ? 0 : found->second.Start.Volume;
}

double HeadlessAudioOutput::LengthOf(const std::filesystem::path& file) {
    const auto known = _lengths.find(file);
    if (known != _lengths.end()) return known->second;
    // The fallback length is cached too, so an unmeasurable file is tried just once.
    const double length = WavLength(file).value_or(UNMEASURED_LENGTH_SECONDS);
    _lengths.emplace(file, length);
    return length;
}

void HeadlessAudioOutput::Record(AudioCallKind kind, VoiceId voice, const Voice& playing) {
    AudioCall call;
    call.Kind = kind;
    call.Voice = voice;
    call.EventPath = playing.Start.EventPath;
    call.File = playing.Start.File;
    call.Volume = playing.Start.Volume;
    call.Loop = playing.Start.Loop;
    call.Paused = playing.Start.Paused;
    _calls.push_back(std::move(call));
}

} // namespace quelvar::platform
