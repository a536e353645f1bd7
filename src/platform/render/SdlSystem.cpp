/*
 * Starts SDL video and events, then fonts, then PNG decoding, and stops them in reverse order.
 * Callers of Acquire share one instance for as long as somebody holds it. A constructor that
 * throws gets no destructor call, so each failing step first undoes the steps before it.
 */
#include "platform/render/SdlSystem.h"

#include "platform/errors/EngineException.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace quelvar::platform {

namespace {
constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

std::shared_ptr<SdlSystem> SdlSystem::Acquire() {
    // A weak pointer finds the running instance without keeping it alive, so an Acquire after the
    // last holder let go starts SDL afresh.
    static std::weak_ptr<SdlSystem> running;
    if (auto system = running.lock()) return system;
    std::shared_ptr<SdlSystem> system(new SdlSystem());
    running = system;
    return system;
}

SdlSystem::SdlSystem() {
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) {
        throw EngineException(std::string("SDL video could not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        // Copied before the cleanup below, which may change SDL's error text.
        const std::string error = TTF_GetError();
        SDL_QuitSubSystem(SUBSYSTEMS);
        throw EngineException("SDL_ttf could not start: " + error);
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        const std::string error = IMG_GetError();
        TTF_Quit();
        SDL_QuitSubSystem(SUBSYSTEMS);
        throw EngineException("SDL_image could not start PNG support: " + error);
    }
}

SdlSystem::~SdlSystem() {
    IMG_Quit();
    TTF_Quit();
    // Only our subsystems: the audio layer may still hold its own.
    SDL_QuitSubSystem(SUBSYSTEMS);
}

bool ShowErrorMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace quelvar::platform
