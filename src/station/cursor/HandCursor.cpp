/*
 * Draws a captain's icon as the screen cursor and moves it to the pointer on each update.
 * _pictureShown decides whether a refresh may draw; it starts true, SetMouseCursorVisible clears
 * it and ShowCaptainCursor sets it again.
 */
#include "station/cursor/HandCursor.h"

#include "platform/input/IInput.h"
#include "platform/ui/UiRoot.h"
#include "station/cursor/CaptainCursorIcon.h"
#include "survival/crew/Character.h"

namespace quelvar {

void HandCursor::SetMouseCursorVisible(bool) {
    // Callers pass true while the scavenge pause menu is open; what should differ then is open.
    if (auto* screen = platform::UiRoot::Current()) screen->SetCursor(std::nullopt, _sizeOnScreen);
    _pictureShown = false;
    _isMouseCursorVisible = false;
    _cursorLocked = false;
}

void HandCursor::RefreshCaptainCursor() {
    const auto* captain = PreviousCaptain(_allCharacters, _previousCaptain);
    if (captain && _pictureShown) SetPicture(*captain);
}

void HandCursor::ShowCaptainCursor(const Character& captain) {
    // Set before drawing, so it stays true even if SetPicture finds no icon or screen, and a later
    // refresh can still draw.
    _pictureShown = true;
    SetPicture(captain);
}

void HandCursor::SetPicture(const Character& captain) {
    const auto icon = captain.StaticData().Icons().CursorIcon();
    auto* screen = platform::UiRoot::Current();
    // Without an icon the current image and size stay unchanged.
    if (!icon || !screen) return;
    _sizeOnScreen = SIZE_ON_SCREEN;
    screen->SetCursor(icon, _sizeOnScreen);
}

void HandCursor::Update() {
    auto* screen = platform::UiRoot::Current();
    const auto* input = platform::IInput::Current();
    if (screen && input) screen->MoveCursor(input->PointerPosition());
}

} // namespace quelvar
