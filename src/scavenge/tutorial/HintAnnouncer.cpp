/*
 * Puts a hint's text and pictures on screen and hides the text again through a timed routine.
 * Announce stops a running timer first, otherwise the previous hint's timeout could hide the new
 * text early. The timer leaves the pictures alone.
 */
#include "scavenge/tutorial/HintAnnouncer.h"

#include "platform/l10n/Localization.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace quelvar {

namespace {

// Capline counts as Top and Baseline as Bottom; Geometry and unlisted values end up in the middle.
platform::VerticalAlignment Vertical(HintAlignment alignment) {
    switch (alignment) {
    case HintAlignment::Top:
    case HintAlignment::Capline:
        return platform::VerticalAlignment::Top;
    case HintAlignment::Bottom:
    case HintAlignment::Baseline:
        return platform::VerticalAlignment::Bottom;
    default:
        return platform::VerticalAlignment::Middle;
    }
}

// A hint without a picture hides the image, clearing the previous hint's.
void ShowPicture(platform::Image* image, const std::optional<platform::Sprite>& picture) {
    if (!image) return;
    image->Visible = picture.has_value();
    if (picture) image->Sprite = picture;
}

} // namespace

void HintAnnouncer::Announce(const ScavengeTutorialHint& hint) {
    if (_timeoutRoutine.IsRunning()) StopRoutine(_timeoutRoutine);
    _timeoutRoutine = {};
    if (auto* text = _hintText.Get()) {
        // A text without a translation shows its key.
        text->Text = platform::Localization::Instance().GetTranslation(hint.TextLoc).value_or(hint.TextLoc);
        text->Visible = true;
        text->Style.Vertical = Vertical(hint.alignment);
        text->Style.Horizontal = platform::HorizontalAlignment::Center;
    }
    ShowPicture(_hintImageOnScreen.Get(), hint.ScreenSprite);
    ShowPicture(_hintImage.Get(), hint.Sprite);
    if (Object().ActiveInHierarchy()) _timeoutRoutine = StartRoutine(HideAfter(hint.Duration));
}

platform::Routine HintAnnouncer::HideAfter(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (auto* text = _hintText.Get()) text->Visible = false;
    _timeoutRoutine = {};
}

} // namespace quelvar
