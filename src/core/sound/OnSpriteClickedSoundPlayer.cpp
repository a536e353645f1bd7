#include "core/sound/OnSpriteClickedSoundPlayer.h"

#include "core/flow/GameManager.h"
#include "core/sound/SoundSlot.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Awaitables.h"
#include "platform/ui/UiRoot.h"

#include <string>

namespace quelvar {

namespace {

// Runs on the persistent game manager, so that it outlives the tapped object.
// Its first step runs within the tap, while the player that keeps the
// instance still exists.
platform::Routine PlayForOneFrame(std::string path, platform::EventInstance& previous) {
    previous = platform::AudioSystem::Main().CreateInstance(path);
    previous.Start();
    previous.Release();
    co_await platform::NextFrame();
}

} // namespace

void OnSpriteClickedSoundPlayer::OnSpriteTapped(int touchCount, platform::Point firstTouch) {
    if (touchCount < 1) return;
    if (auto* screen = platform::UiRoot::Current(); screen && screen->IsPointerOverUi(firstTouch)) return;
    if (!_soundSlot || _soundSlot->SoundEventName().empty()) return;
    if (!IsPreviousSoundStopped()) return;
    // Without a game manager its lookup has warned already; nothing plays.
    if (auto* gameManager = GameManager::Instance())
        gameManager->PlaySoundInvoke(PlayForOneFrame(_soundSlot->SoundEventName(), _previousEventInstance));
}

bool OnSpriteClickedSoundPlayer::IsPreviousSoundStopped() const {
    if (!_checkIfPreviousSoundIsStopped) return true;
    const auto state = _previousEventInstance.GetPlaybackState();
    return !state || *state == platform::PlaybackState::Stopped;
}

} // namespace quelvar
