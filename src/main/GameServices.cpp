/*
 * Builds each service just before the scoped object made from it, so that by member order the
 * service exists first and is destroyed after that object; headless changes the audio output only.
 */
#include "GameServices.h"

#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/audio/MixerAudioOutput.h"
#include "platform/files/DataFolders.h"

#include <memory>

namespace quelvar {

using namespace platform;

namespace {

std::unique_ptr<IAudioOutput> AudioOutput(bool headless) {
    if (headless) return std::make_unique<HeadlessAudioOutput>();
    return std::make_unique<MixerAudioOutput>();
}

} // namespace

GameServices::GameServices(IRenderer& renderer, bool headless)
    : _bundles(renderer), _mainBundles(_bundles),
      _audio(SoundTable::Load(files::ReadOnlyDataFolder() / "audio" / "events.json"), AudioOutput(headless)),
      _mainAudio(_audio) {}

} // namespace quelvar
