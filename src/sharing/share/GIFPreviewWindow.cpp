/*
 * Builds the share window's widgets under a canvas and plays the recorded frames in it. Update has
 * two phases: until SetFrames accepts a set of frames it copies the stored progress to the bar,
 * and afterwards it steps through those frames in a loop. Build must run before anything that
 * shows, hides or updates the window, because those methods dereference the widget pointers it
 * fills in.
 */
#include "sharing/share/GIFPreviewWindow.h"

#include "platform/l10n/Localization.h"
#include "platform/loop/Engine.h"

#include <algorithm>
#include <string_view>

namespace quelvar {

using platform::Rect;

namespace {

template <typename T> T& Add(platform::Widget& parent, const char* name, Rect rect) {
    return parent.AddChild<T>(name, rect);
}

// A progress bar: shows its value, the player does not drag it.
platform::Slider& AddBar(platform::Widget& parent, const char* name, Rect rect) {
    auto& bar = Add<platform::Slider>(parent, name, rect);
    bar.Color = GIFPreviewWindow::BAR_TRACK_COLOR;
    bar.Interactable = false;
    auto& fill = bar.AddChild<platform::Image>("Fill", Rect{0, 0, rect.Width, rect.Height});
    fill.Color = GIFPreviewWindow::BAR_FILL_COLOR;
    bar.FillImage = &fill;
    fill.SetFillAmount(0);
    return bar;
}

} // namespace

// The smaller of the two ratios wins, so neither side overflows. A 480 x 480 image in PICTURE_AREA
// (560 x 240 at 40, 40) gets the scale min(1.17, 0.5) = 0.5, becomes 240 x 240, and is centred at
// X = 40 + 320 / 2 = 200, Y = 40.
Rect FitInside(Rect area, float width, float height) {
    if (width <= 0 || height <= 0) return area;
    const float scale = std::min(area.Width / width, area.Height / height);
    const float fittedWidth = width * scale;
    const float fittedHeight = height * scale;
    return {area.X + (area.Width - fittedWidth) / 2, area.Y + (area.Height - fittedHeight) / 2, fittedWidth,
            fittedHeight};
}

void GIFPreviewWindow::Build(platform::Widget& canvas) {
    Canvas = &canvas;
    Progress = &AddBar(canvas, "Progress", {40, 300, 560, 20});
    RawImage = &Add<platform::Image>(canvas, "RawImage", PICTURE_AREA);
    RawImage->Visible = false;
    struct Flow {
        const char* button;
        const char* slider;
        // References to the window's own pointer members, so the loop below fills in SaveButton,
        // SaveSlider and the others directly.
        platform::Button*& buttonField;
        platform::Slider*& sliderField;
    };
    const Flow flows[] = {{"SaveButton", "SaveSlider", SaveButton, SaveSlider},
                          {"FacebookButton", "FacebookSlider", FacebookButton, FacebookSlider},
                          {"TwitterButton", "TwitterSlider", TwitterButton, TwitterSlider}};
    // The rows land at 330, 400 and 450. The extra 20 after the save row leaves the strip from 372
    // to 394 free for the path.
    float y = 330;
    for (const auto& flow : flows) {
        flow.buttonField = &Add<platform::Button>(canvas, flow.button, {40, y, 160, 40});
        flow.sliderField = &AddBar(canvas, flow.slider, {220, y + 10, 380, 20});
        flow.buttonField->Interactable = false;
        // Room under the save bar for the saved file's path.
        y += flow.slider == std::string_view("SaveSlider") ? 70 : 50;
    }
    // The path is a link: a tap on it reaches the button under it, which opens the saved file.
    OpenSavedButton = &Add<platform::Button>(canvas, "OpenSaved", {220, 372, 560, 22});
    OpenSavedButton->Color = {0, 0, 0, 0};
    OpenSavedButton->Visible = false;
    SavedPath = &Add<platform::Label>(canvas, "SavedPath", {220, 372, 560, 22});
    SavedPath->Style.FontSize = 16;
    SavedPath->Visible = false;
    TwitterTextMenu = &Add<platform::Widget>(canvas, "TwitterTextMenu", {100, 100, 440, 200});
    TweetText = &Add<platform::TextField>(*TwitterTextMenu, "TweetText", {20, 20, 400, 100});
    TextConfirmButton = &Add<platform::Button>(*TwitterTextMenu, "TextConfirm", {20, 140, 180, 40});
    TextCancelButton = &Add<platform::Button>(*TwitterTextMenu, "TextCancel", {240, 140, 180, 40});
    TwitterPinMenu = &Add<platform::Widget>(canvas, "TwitterPinMenu", {100, 100, 440, 200});
    TwitterPin = &Add<platform::TextField>(*TwitterPinMenu, "TwitterPin", {20, 20, 400, 60});
    PinConfirmButton = &Add<platform::Button>(*TwitterPinMenu, "PinConfirm", {20, 140, 180, 40});
    PinCancelButton = &Add<platform::Button>(*TwitterPinMenu, "PinCancel", {240, 140, 180, 40});
    // The button pointers are copied at this moment, so both confirm buttons must already exist
    // when the listeners are added.
    TweetText->OnSubmit.AddListener([button = TextConfirmButton] { button->Tap(); });
    TwitterPin->OnSubmit.AddListener([button = PinConfirmButton] { button->Tap(); });
    // Takes the same rectangle as the progress bar, so the bar has to be hidden whenever this text
    // is shown.
    FailureText = &Add<platform::Label>(canvas, "FailureText", {40, 300, 560, 20});
    FailureText->Text = platform::Localization::Instance().TranslationOrTerm("SHARE_RECORDING_FAILED");
    FailureText->Visible = false;
    HideTextMenu();
    HidePinMenu();
    Hide();
}

void GIFPreviewWindow::SetFrames(GifFrames frames) {
    // An empty list or a null first frame leaves _showImage false and the picture hidden, yet the
    // progress bar still goes away below. Later null frames are accepted, since only the first one
    // supplies the size used for fitting.
    if (!frames.empty() && frames.front()) {
        _showImage = true;
        _frames = std::move(frames);
        RawImage->Visible = true;
        RawImage->Rect = FitInside(PICTURE_AREA, static_cast<float>(_frames.front()->Width()),
                                   static_cast<float>(_frames.front()->Height()));
        _frameIndex = 0;
        _frameCounter = FRAME_TIME;
        SetFrame(0);
    }
    Progress->Visible = false;
}

// An index past the end throws from at(). A null frame is shown as a black rectangle; a frame
// whose id is still None is applied here, and the id that returns is used for the sprite.
void GIFPreviewWindow::SetFrame(size_t index) {
    _frameIndex = index;
    const auto& frame = _frames.at(index);
    if (frame) {
        RawImage->Sprite =
            platform::Sprite{frame->Id() == platform::TextureId::None ? frame->Apply() : frame->Id(), {}};
        RawImage->Color = {255, 255, 255, 255};
    } else {
        RawImage->Sprite.reset();
        RawImage->Color = {0, 0, 0, 255};
    }
}

void GIFPreviewWindow::ShowSavedPath(const std::string& path) {
    SavedPath->Text = path;
    SavedPath->Visible = true;
    OpenSavedButton->Visible = true;
}

void GIFPreviewWindow::Show() {
    Canvas->Visible = true;
}

void GIFPreviewWindow::Hide() {
    Canvas->Visible = false;
}

void GIFPreviewWindow::Update() {
    if (!_showImage) {
        Progress->SetValueWithoutNotify(_progress);
        return;
    }
    _frameCounter -= static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
    if (_frameCounter > 0) return;
    // The counter restarts at the full period instead of carrying the excess over, so a long game
    // frame advances the picture by one step: 0.1 left and a delta of 0.7 still move it once. The
    // modulo below is valid because _showImage is set only with a non-empty list.
    _frameCounter = FRAME_TIME;
    SetFrame((_frameIndex + 1) % _frames.size());
}

} // namespace quelvar
