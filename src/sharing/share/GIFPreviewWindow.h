#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "sharing/share/IShareableGif.h"

namespace quelvar {

// The share screen's window: the encoding progress, then the GIF played at
// two frames a second, the three flows' buttons and sliders, and the
// microblog's text and PIN menus.
class GIFPreviewWindow : public platform::Component {
public:
    static constexpr float FRAME_TIME = 0.5f;
    // Where the picture is shown, fitted inside keeping the image's aspect.
    static constexpr platform::Rect PICTURE_AREA{40, 40, 560, 240};
    // The bars: a dark track, filled from the left to their value.
    static constexpr platform::Color BAR_TRACK_COLOR{40, 46, 80, 255};
    static constexpr platform::Color BAR_FILL_COLOR{90, 200, 140, 255};

    // Builds the window's widgets under the canvas, which it shows and hides.
    void Build(platform::Widget& canvas);

    platform::Widget* Canvas = nullptr;
    platform::Slider* Progress = nullptr;
    platform::Image* RawImage = nullptr;
    platform::Slider* FacebookSlider = nullptr;
    platform::Slider* TwitterSlider = nullptr;
    platform::Slider* SaveSlider = nullptr;
    platform::Button* FacebookButton = nullptr;
    platform::Button* TwitterButton = nullptr;
    platform::Button* SaveButton = nullptr;
    platform::Widget* TwitterTextMenu = nullptr;
    platform::Widget* TwitterPinMenu = nullptr;
    // The player types the post's text and the PIN here; Return confirms as the menu's button does.
    platform::TextField* TweetText = nullptr;
    platform::TextField* TwitterPin = nullptr;
    // Shown when the encoding failed.
    platform::Label* FailureText = nullptr;
    // Under the save bar once the image is saved: where the file lies.
    platform::Label* SavedPath = nullptr;
    // Over the path: opens the saved file with the system's program for it.
    platform::Button* OpenSavedButton = nullptr;
    platform::Button* TextConfirmButton = nullptr;
    platform::Button* TextCancelButton = nullptr;
    platform::Button* PinConfirmButton = nullptr;
    platform::Button* PinCancelButton = nullptr;

    void SetFrames(GifFrames frames);
    void SetFrame(size_t index);
    void SetProgress(float progress) { _progress = progress; }
    void ShowSavedPath(const std::string& path);
    void Show();
    void Hide();
    void ShowTextMenu() { TwitterTextMenu->Visible = true; }
    void HideTextMenu() { TwitterTextMenu->Visible = false; }
    void ShowPinMenu() { TwitterPinMenu->Visible = true; }
    void HidePinMenu() { TwitterPinMenu->Visible = false; }

    bool ShowsImage() const { return _showImage; }
    size_t FrameIndex() const { return _frameIndex; }

protected:
    void Update() override;

private:
    GifFrames _frames;
    bool _showImage = false;
    float _frameCounter = FRAME_TIME;
    size_t _frameIndex = 0;
    float _progress = 0;
};

// The largest rectangle of the width-to-height ratio inside the area, centred; the area itself for
// a size without area.
platform::Rect FitInside(platform::Rect area, float width, float height);

} // namespace quelvar
