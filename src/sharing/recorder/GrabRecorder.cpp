#include "sharing/recorder/GrabRecorder.h"

#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiRoot.h"

#include <algorithm>

namespace quelvar::sharing {

void GrabRecorder::Setup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat,
                         int quality, int framesPerColorSample) {
    if (!ApplySetup(autoAspect, width, height, fps, bufferSize, repeat, quality)) return;
    _framesPerColorSample = std::clamp(framesPerColorSample, 0, 60);
    Init();
}

namespace {

// What the camera sees, drawn for it alone: the scene's sprites and the interface layers under
// its limit, so curtains, captions and windows over them stay out of the picture.
void DrawCameraView(platform::IRenderer& renderer, const platform::Camera& camera) {
    platform::SceneLayer scene;
    scene.Draw(renderer);
    if (auto* screen = platform::UiRoot::Current())
        screen->DrawLayersBelow(renderer, camera.InterfaceLayersBelow);
}

} // namespace

// The camera renders while it is enabled; one rendered frame is taken per Record.
void GrabRecorder::Update() {
    RecorderBase::Update();
    if (_state != RecorderState::Recording) return;
    const auto* camera = Object().GetComponent<platform::Camera>();
    auto* renderer = platform::ActiveRenderer();
    if (camera == nullptr || !camera->IsActiveAndEnabled() || renderer == nullptr) return;
    _state = RecorderState::Paused;
    Store(renderer->CaptureFrame(_width, _height,
                                 [camera](platform::IRenderer& target) { DrawCameraView(target, *camera); }));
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
