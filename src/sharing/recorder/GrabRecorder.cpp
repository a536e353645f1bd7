#include "sharing/recorder/GrabRecorder.h"

#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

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
    Store(texture.ToPicture());
}

void GrabRecorder::ConfigureEncoder(GifEncoder& encoder) const {
    encoder.SetFramesPerColorSample(_framesPerColorSample);
}

FrameSelection GrabRecorder::Selection() const {
    return {CanSkipFrames, BigSkipFrameCount, SmallSkipFrameCount, BigSkipThreshold, SmallSkipThreshold};
}

} // namespace quelvar::sharing
