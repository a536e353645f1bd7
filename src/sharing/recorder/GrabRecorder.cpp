#include "sharing/recorder/GrabRecorder.h"

#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstring>

namespace quelvar::sharing {

void GrabRecorder::Setup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat,
                         int quality, int framesPerColorSample) {
    if (!ApplySetup(autoAspect, width, height, fps, bufferSize, repeat, quality)) return;
    _framesPerColorSample = std::clamp(framesPerColorSample, 0, 60);
    Init();
}

// The camera renders while it is enabled; one rendered frame is taken per Record.
void GrabRecorder::Update() {
    RecorderBase::Update();
    if (_state != RecorderState::Recording) return;
    const auto* camera = Object().GetComponent<platform::Camera>();
    auto* renderer = platform::ActiveRenderer();
    if (camera == nullptr || !camera->IsActiveAndEnabled() || renderer == nullptr) return;
    _state = RecorderState::Paused;
    Store(renderer->ReadBackFrame(_width, _height));
}

void GrabRecorder::AddFrame(const platform::Texture2D& texture) {
    const int width = texture.Width();
    const int height = texture.Height();
    platform::PixelBuffer picture{width, height, {}};
    picture.Rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const auto bottomUp = texture.Pixels32();
    for (int row = 0; row < height; ++row)
        std::memcpy(&picture.Rgba[static_cast<size_t>(row) * static_cast<size_t>(width) * 4],
                    &bottomUp[static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width) * 4],
                    static_cast<size_t>(width) * 4);
    Store(picture);
}

void GrabRecorder::ConfigureEncoder(GifEncoder& encoder) const {
    encoder.SetFramesPerColorSample(_framesPerColorSample);
}

FrameSelection GrabRecorder::Selection() const {
    return {CanSkipFrames, BigSkipFrameCount, SmallSkipFrameCount, BigSkipThreshold, SmallSkipThreshold};
}

} // namespace quelvar::sharing
