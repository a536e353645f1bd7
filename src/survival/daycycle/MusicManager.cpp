/*
 * Plays the survival phase's music and ambience and silences the buses on request. A track is
 * chosen from the character flags, and each change goes through one routine that fades the current
 * event out, stops the music bus and fades the new event in. The playing event is held in a shared
 * member, which that routine replaces between the two fades.
 */
#include "survival/daycycle/MusicManager.h"

#include "core/sound/SoundSlot.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Bus.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"

#include <algorithm>

namespace quelvar {

using platform::AudioSystem;
using platform::Log;
using platform::StopMode;

namespace {

bool IsPlayable(const SoundSlot* slot) {
    return slot && !slot->SoundEventName().empty();
}

bool IsSet(const GlobalBoolVariable* flag) {
    return flag && flag->Value;
}

} // namespace

void MusicManager::CustomStart() {
    // One unusable slot of the four holds back the music altogether, but the ambience below is
    // still tried.
    if (!IsPlayable(_settings.Music) || !IsPlayable(_settings.TovinMusic) ||
        !IsPlayable(_settings.PellrikMusic) || !IsPlayable(_settings.PipkinMusic)) {
        Log::Warning("Music SoundSlot not set or invalid in MusicManager.");
    } else {
        DetermineCurrentSurvivalMusic();
    }
    if (!IsPlayable(_settings.Ambient)) {
        Log::Warning("Ambient SoundSlot not set or invalid in MusicManager.");
        return;
    }
    _ambientEvent = AudioSystem::Main().CreateInstance(_settings.Ambient->SoundEventName());
    _ambientEvent.Start();
}

void MusicManager::DetermineCurrentSurvivalMusic() {
    // The order is a priority: with the flags for both Pellrik and Tovin set, Pellrik's music
    // plays. The -1 tells SwitchMusic to leave the music parameter alone.
    if (IsSet(_settings.PellrikActiveVariable)) {
        SetMusicEvent(*_settings.PellrikMusic, -1);
    } else if (IsSet(_settings.TovinActiveVariable)) {
        SetMusicEvent(*_settings.TovinMusic, -1);
    } else if (IsSet(_settings.PipkinActiveVariable)) {
        SetMusicEvent(*_settings.PipkinMusic, -1);
    } else if (_settings.Music) {
        // The default music takes the planet number as its parameter, with 0 standing in when
        // there is no variable.
        const int planet = _settings.CurrentPlanetVariable ? _settings.CurrentPlanetVariable->Value : 0;
        SetMusicEvent(*_settings.Music, static_cast<float>(planet));
    }
}

// Returns at once; the change itself happens over the following frames.
void MusicManager::SetMusicEvent(SoundSlot& slot, float musicParameter) {
    StartRoutine(SwitchMusic(&slot, musicParameter));
}

void MusicManager::SetDefaultSurvivalMusicParameter(float musicParameter) {
    if (_settings.Music) SetMusicEvent(*_settings.Music, musicParameter);
}

platform::Routine MusicManager::SwitchMusic(SoundSlot* slot, float musicParameter) {
    co_await StartRoutine(Fade(_musicEvent, DEFAULT_FADE_OUT_TIME, false));
    AudioSystem::Main().GetBus(_settings.MusicBus).StopAllEvents(StopMode::AllowFadeOut);
    _musicEvent = AudioSystem::Main().CreateInstance(slot->SoundEventName());
    if (musicParameter >= 0) _musicEvent.SetParameter(MUSIC_PARAMETER, musicParameter);
    // Silenced before it starts, so the new track is not heard at full volume ahead of its
    // fade-in.
    _musicEvent.SetVolume(0);
    _musicEvent.Start();
    // Not awaited: the switch counts as done once the new track has started.
    StartRoutine(Fade(_musicEvent, DEFAULT_FADE_IN_TIME, true));
}

// The instance is a by-value parameter, so a running fade keeps the one it was given when
// _musicEvent is replaced.
platform::Routine MusicManager::Fade(platform::EventInstance instance, float length, bool fadeIn) {
    for (double t = 0; t <= length; t += platform::Engine::Current().Clock().DeltaTime()) {
        // With a length of 2 and t at 0.5 the share is 0.25: the volume is 0.25 when fading in and
        // 0.75 when fading out.
        const float share = std::clamp(static_cast<float>(t / length), 0.0f, 1.0f);
        instance.SetVolume(fadeIn ? share : 1 - share);
        co_await platform::NextFrame();
    }
}

platform::Routine MusicManager::StopMusic() {
    if (!_settings.MusicBus.empty()) {
        Log::Info("Stop music ");
        // The fade is awaited, so the animation and effects buses keep sounding until the music
        // has faded.
        co_await StartRoutine(Fade(_musicEvent, STOP_FADE_TIME, false));
        AudioSystem::Main().GetBus(_settings.MusicBus).StopAllEvents(StopMode::AllowFadeOut);
    } else {
        Log::Warning("MusicBus not properly set in MusicManager");
    }
    StopBus(_settings.AnimationBus, "AnimationBus not properly set in MusicManager");
    StopBus(_settings.SfxBus, "SfxBus not properly set in MusicManager");
}

void MusicManager::StopBus(const std::string& path, const char* warning) {
    // An unset path is only reported, so one missing bus does not keep the other from being
    // stopped.
    if (path.empty()) {
        Log::Warning(warning);
        return;
    }
    AudioSystem::Main().GetBus(path).StopAllEvents(StopMode::AllowFadeOut);
}

} // namespace quelvar
