#include "platform/input/SdlInput.h"

#include "platform/render/SdlSystem.h"

#include <SDL.h>

#include <optional>

namespace quelvar::platform {

namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
        return Key::Return;
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

Point PositionOf(const SDL_MouseButtonEvent& button) {
    return {static_cast<float>(button.x), static_cast<float>(button.y)};
}

} // namespace

SdlInput::SdlInput() : _system(SdlSystem::Acquire()) {
    // Without a controller subsystem the keyboard and mouse still work.
    _controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlInput::~SdlInput() {
    for (auto* controller : _openControllers)
        SDL_GameControllerClose(controller);
    if (_controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::OpenController(int deviceIndex) {
    if (!_controllers || !SDL_IsGameController(deviceIndex)) return;
    if (auto* controller = SDL_GameControllerOpen(deviceIndex)) _openControllers.push_back(controller);
}

void SdlInput::CollectEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (auto key = ToKey(event.key.keysym.sym)) {
                PressKey(*key);
            } else {
                PressOtherKeyOrButton();
            }
            break;
        case SDL_KEYUP:
            if (auto key = ToKey(event.key.keysym.sym)) ReleaseKey(*key);
            break;
        case SDL_MOUSEMOTION:
            MovePointer({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                PressPointer(PositionOf(event.button));
            } else {
                PressOtherKeyOrButton();
            }
            break;
        case SDL_MOUSEWHEEL:
            ScrollWheel(event.wheel.preciseY);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) ReleasePointer(PositionOf(event.button));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ChangeFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ChangeFocus(false);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
                PressKey(Key::ControllerStart);
            } else {
                PressOtherKeyOrButton();
            }
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) ReleaseKey(Key::ControllerStart);
            break;
        default:
            break;
        }
    }
}

} // namespace quelvar::platform
