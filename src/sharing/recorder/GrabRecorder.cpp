#include "sharing/recorder/GrabRecorder.h"

#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiLayer.h"

#include <algorithm>
#include <vector>

namespace quelvar::sharing {

void GrabRecorder::Setup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat,
                         int quality, int framesPerColorSample) {
    if (!ApplySetup(autoAspect, width, height, fps, bufferSize, repeat, quality)) return;
    _framesPerColorSample = std::clamp(framesPerColorSample, 0, 60);
    Init();
}

namespace {

// What the camera sees, drawn for it alone: the scene's sprites and its own scene's interface
// layers under its limit, so curtains, captions and windows over them stay out of the picture, and
// so does a loading screen still up in another scene.
void DrawCameraView(platform::IRenderer& renderer, const platform::Camera& camera) {
    platform::SceneLayer scene;
    scene.Draw(renderer);
    std::vector<platform::Widget*> layers;
    for (auto* layer : platform::FindAll<platform::UiLayer>()) {
        auto* root = layer->Layer();
        if (root && &layer->Object().OwningScene() == &camera.Object().OwningScene() &&
            root->SortOrder() < camera.InterfaceLayersBelow)
            layers.push_back(root);
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto* a, const auto* b) { return a->SortOrder() < b->SortOrder(); });
    for (auto* root : layers) {
        root->Layout(renderer);
        root->Draw(renderer, {});
    }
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
