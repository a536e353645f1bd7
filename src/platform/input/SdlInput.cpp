/*
 * Translates SDL events into the input calls inherited from IInput and keeps the list of open game
 * controllers. CollectEvents drains the queue and hands added and removed devices to Open and
 * Close, which also tell the input map and PadRumble. Three numberings meet here: SDL's device
 * index, used only to open a pad, SDL's instance id, carried by the later events, and the input
 * map's id, which MapperIdOf looks up. Rumble goes the other way, from PadRumble through the
 * callback set in the constructor to the matching controller.
 */
#include "platform/input/SdlInput.h"

#include "platform/input/InputMapper.h"
#include "platform/input/PadRumble.h"
#include "platform/render/SdlSystem.h"

#include <SDL.h>

#include <optional>
#include <string>

namespace quelvar::platform {

namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    // Letters, digits and F1 to F12 are consecutive both in SDL and in Key, so the distance from
    // the first one carries over: SDLK_c is 2 past SDLK_a and gives Key::C. Reordering Key within
    // these runs would break this.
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
    case SDLK_LCTRL:
        return Key::LeftControl;
    default:
        return std::nullopt;
    }
}

// SDL's joystick GUID in the 36-character hyphenated lower-case form.
std::string GuidText(const SDL_JoystickGUID& guid) {
    std::string text;
    static constexpr char DIGITS[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        // Breaks before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits: 32 digits and 4
        // hyphens. Each byte is written high half first.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += DIGITS[guid.data[i] >> 4];
        text += DIGITS[guid.data[i] & 0xF];
    }
    return text;
}

// CollectEvents casts SDL's button and axis numbers straight to these enums; the checks stop the
// build if the sampled entries drift apart.
static_assert(static_cast<int>(PadButton::South) == SDL_CONTROLLER_BUTTON_A &&
              static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START &&
              static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::LeftY) == SDL_CONTROLLER_AXIS_LEFTY &&
              static_cast<int>(PadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// SDL's axes run from -32768 to 32767.
float AxisFraction(Sint16 value) {
    // A value of 32767 gives exactly 1 and 0 stays 0.
    return static_cast<float>(value) / 32767.0f;
}

Point PositionOf(const SDL_MouseButtonEvent& button) {
    return {static_cast<float>(button.x), static_cast<float>(button.y)};
}

} // namespace

SdlInput::SdlInput() : _system(SdlSystem::Acquire()) {
    // Without a controller subsystem the keyboard and mouse still work.
    _controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // The callback captures this object, so it must not outlive it; the destructor takes it back.
    PadRumble::Instance().SetOutput([this](int joystickId, float speed, float seconds) {
        for (const auto& open : _openControllers)
            if (open.MapperId == joystickId) {
                // A speed of 0.5 gives 32767 of 65535, for the low and high frequency motors
                // alike. Speeds have to stay within 0 to 1 to fit the 16 bits.
                const auto strength = static_cast<Uint16>(speed * 0xFFFF);
                SDL_GameControllerRumble(open.Controller, strength, strength,
                                         static_cast<Uint32>(seconds * 1000));
            }
    });
}

SdlInput::~SdlInput() {
    // Taken back before the controllers close, so a later SetVibration cannot reach a closed
    // handle.
    PadRumble::Instance().SetOutput({});
    for (const auto& open : _openControllers)
        SDL_GameControllerClose(open.Controller);
    // Comes after the closing above, since the handles belong to this subsystem; skipped when its
    // start failed.
    if (_controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Open(int deviceIndex) {
    if (!_controllers || !SDL_IsGameController(deviceIndex)) return;
    auto* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    auto* joystick = SDL_GameControllerGetJoystick(controller);
    // Device indexes shift as pads come and go, while the instance id stays with this connection,
    // so it is the one kept.
    const int instanceId = SDL_JoystickInstanceID(joystick);
    // Opening a device that is already open returns the same handle with its reference count
    // raised. The extra reference is given back here, and the pad keeps its one entry.
    for (const auto& open : _openControllers)
        if (open.InstanceId == instanceId) {
            SDL_GameControllerClose(controller);
            return;
        }
    OpenController open{controller, instanceId};
    // Without a current map the pad is still opened and listed, but its MapperId stays -1 and
    // PadRumble is not told of it.
    if (auto* mapper = InputMapper::Current()) {
        Joystick pad;
        // SDL returns null when it knows no name or serial, and a std::string cannot be made from
        // null.
        const char* name = SDL_GameControllerName(controller);
        pad.hardwareIdentifier = name ? name : "";
        pad.hardwareTypeGuid = GuidText(SDL_JoystickGetGUID(joystick));
        const char* serial = SDL_GameControllerGetSerial(controller);
        pad.instanceGuid = serial ? serial : "";
        open.MapperId = mapper->ConnectJoystick(std::move(pad));
        PadRumble::Instance().Connected(open.MapperId, SDL_GameControllerHasRumble(controller) == SDL_TRUE);
    }
    _openControllers.push_back(open);
}

int SdlInput::MapperIdOf(int instanceId) const {
    for (const auto& open : _openControllers)
        if (open.InstanceId == instanceId) return open.MapperId;
    return -1;
}

void SdlInput::NoteActivity(int instanceId) {
    for (const auto& open : _openControllers)
        if (open.InstanceId == instanceId) PadRumble::Instance().NoteActivity(open.MapperId);
}

void SdlInput::Close(int instanceId) {
    for (auto open = _openControllers.begin(); open != _openControllers.end(); ++open) {
        if (open->InstanceId != instanceId) continue;
        // The map is told only about pads it once gave an id; the calls after this one run for -1
        // as well.
        if (auto* mapper = InputMapper::Current(); mapper && open->MapperId >= 0)
            mapper->DisconnectJoystick(open->MapperId);
        PadRumble::Instance().Disconnected(open->MapperId);
        ForgetPad(open->MapperId);
        SDL_GameControllerClose(open->Controller);
        // Erasing invalidates the iterator, so the loop has to end here. MapperId and Controller
        // are read before this point for the same reason.
        _openControllers.erase(open);
        return;
    }
}

void SdlInput::CollectEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held; only the first one counts as a
            // press.
            if (event.key.repeat) break;
            if (auto key = ToKey(event.key.keysym.sym)) {
                PressKey(*key);
            } else {
                // A key with no Key value is still reported as a press, without saying which. Its
                // release is dropped below.
                PressOtherKeyOrButton();
            }
            break;
        case SDL_KEYUP:
            if (auto key = ToKey(event.key.keysym.sym)) ReleaseKey(*key);
            break;
        case SDL_TEXTINPUT:
            TypeText(event.text.text);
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
        case SDL_CONTROLLERAXISMOTION:
            NoteActivity(event.caxis.which);
            // SDL sends the axis as an unsigned byte, so the upper bound is the only check needed
            // before the cast.
            if (event.caxis.axis < PAD_AXIS_COUNT)
                MovePadAxis(MapperIdOf(event.caxis.which), static_cast<PadAxis>(event.caxis.axis),
                            AxisFraction(event.caxis.value));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device this field is a device index; for a removed one, below, it is an
            // instance id. The two cannot be swapped.
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            // Presses and axis motion mark the pad as used; a release does not.
            NoteActivity(event.cbutton.which);
            if (event.cbutton.button < PAD_BUTTON_COUNT) {
                PressPadButton(MapperIdOf(event.cbutton.which), static_cast<PadButton>(event.cbutton.button));
            } else {
                // SDL numbers some buttons past the D-pad, such as paddles, and these have no
                // PadButton.
                PressOtherKeyOrButton();
            }
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button < PAD_BUTTON_COUNT)
                ReleasePadButton(MapperIdOf(event.cbutton.which),
                                 static_cast<PadButton>(event.cbutton.button));
            break;
        default:
            break;
        }
    }
}

} // namespace quelvar::platform
