/*
 * Declares the component that plays the survival music and the ambience through two audio event
 * instances it holds itself. The sound slots, bus paths and variables arrive in one settings
 * struct that is moved in at construction; its pointers are borrowed and must outlive the
 * component. Switching, fading and stopping return routines, while choosing the music and setting
 * its parameter are plain calls.
 */
#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/EventInstance.h"
#include "platform/loop/Routine.h"

#include <string>

namespace quelvar {

class GlobalBoolVariable;
class GlobalIntVariable;
class SoundSlot;

struct MusicManagerSettings {
    SoundSlot* Music = nullptr;
    SoundSlot* TovinMusic = nullptr;
    SoundSlot* PellrikMusic = nullptr;
    SoundSlot* PipkinMusic = nullptr;
    SoundSlot* Ambient = nullptr;
    // The three paths start out equal, so they name the same bus until the settings give them
    // different ones.
    std::string MusicBus = "bus:/";
    std::string AnimationBus = "bus:/";
    std::string SfxBus = "bus:/";
    GlobalBoolVariable* TovinActiveVariable = nullptr;
    GlobalBoolVariable* PellrikActiveVariable = nullptr;
    GlobalBoolVariable* PipkinActiveVariable = nullptr;
    GlobalIntVariable* CurrentPlanetVariable = nullptr;
};

// The survival music and ambience: the music of a special crew member when
// one is aboard, otherwise the normal music keyed by the current planet.
class MusicManager : public TZBehaviour {
public:
    static constexpr const char* MUSIC_PARAMETER = "MusicPar";
    static constexpr float DEFAULT_FADE_IN_TIME = 5;
    static constexpr float DEFAULT_FADE_OUT_TIME = 3;
    static constexpr float STOP_FADE_TIME = 1.5f;

    explicit MusicManager(MusicManagerSettings settings) : _settings(std::move(settings)) {}

    void SetMusicEvent(SoundSlot& slot, float musicParameter);
    void SetDefaultSurvivalMusicParameter(float musicParameter);
    platform::Routine StopMusic();
    void DetermineCurrentSurvivalMusic();

    const platform::EventInstance& MusicEvent() const { return _musicEvent; }
    const platform::EventInstance& AmbientEvent() const { return _ambientEvent; }

protected:
    void CustomStart() override;

private:
    platform::Routine SwitchMusic(SoundSlot* slot, float musicParameter);
    // Takes the instance by value, so a running fade keeps the one it was given even if
    // _musicEvent is assigned another meanwhile.
    platform::Routine Fade(platform::EventInstance instance, float length, bool fadeIn);
    static void StopBus(const std::string& path, const char* warning);

    MusicManagerSettings _settings;
    platform::EventInstance _musicEvent;
    platform::EventInstance _ambientEvent;
};

} // namespace quelvar
