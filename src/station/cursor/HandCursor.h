#pragma once

#include "core/base/Singleton.h"
#include "platform/render/Geometry.h"

namespace quelvar {

class Character;
class CharacterSet;
class GlobalIntVariable;

// The persistent on-screen hand cursor: the screen's cursor image, moved to the pointer every
// frame, showing a captain's cursor icon. The system's cursor stays hidden while the image shows.
// Once hidden, the image stays off until a captain is chosen again: a refresh only changes it.
class HandCursor : public Singleton<HandCursor> {
public:
    static constexpr platform::Size SIZE_ON_SCREEN{64, 64};

    HandCursor() = default;
    HandCursor(CharacterSet* allCharacters, GlobalIntVariable* previousCaptain)
        : _allCharacters(allCharacters), _previousCaptain(previousCaptain) {}

    bool MouseCursorVisible() const { return _isMouseCursorVisible; }
    // Whatever the value: hides the hand image, clears the flag and releases any cursor lock.
    void SetMouseCursorVisible(bool visible);
    bool CursorLocked() const { return _cursorLocked; }
    void SetCursorLocked(bool locked) { _cursorLocked = locked; }

    // The previous captain's cursor icon, drawn only while the image is on; a value naming no one
    // leaves the cursor as it is.
    void RefreshCaptainCursor();
    // The cursor icon of a captain just chosen, before the previous captain's index follows; turns
    // the image on.
    void ShowCaptainCursor(const Character& captain);
    bool PictureShown() const { return _pictureShown; }
    platform::Size SizeOnScreen() const { return _sizeOnScreen; }

protected:
    void Update() override;

private:
    void SetPicture(const Character& captain);

    bool _isMouseCursorVisible = true;
    bool _pictureShown = true;
    bool _cursorLocked = false;
    CharacterSet* _allCharacters = nullptr;
    GlobalIntVariable* _previousCaptain = nullptr;
    platform::Size _sizeOnScreen{};
};

} // namespace quelvar
