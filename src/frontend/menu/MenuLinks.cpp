/*
 * Opens the invite link on a press, and draws one poster at Awake; the empty list is turned away
 * first, as no index into it would be valid.
 */
#include "frontend/menu/MenuLinks.h"

#include "platform/app/App.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace quelvar {

using namespace platform;

void DiscordButtonHelper::OnPointerDown() {
    if (!_discordUrl.empty()) App::OpenUrl(_discordUrl);
}

void PromoPosterController::Awake() {
    if (_availablePosters.empty()) {
        Log::Warning("PromoPosterController has no posters to show");
        return;
    }
    if (_posterImage)
        _posterImage->Sprite =
            _availablePosters[Random::Range(0, static_cast<int>(_availablePosters.size()))];
}

} // namespace quelvar
