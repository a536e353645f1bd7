/*
 * Reads back the rendered frame at a steady rate while recording, at most one per Update, and
 * leaves buffering and saving to RecorderBase.
 */
#include "sharing/recorder/Recorder.h"

#include "platform/loop/Engine.h"
#include "platform/render/IRenderer.h"

namespace quelvar::sharing {

void Recorder::Setup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat,
                     int quality) {
    if (ApplySetup(autoAspect, width, height, fps, bufferSize, repeat, quality)) Init();
}

void Recorder::Update() {
    RecorderBase::Update();
    if (_state != RecorderState::Recording) return;
    _time += static_cast<float>(platform::Engine::Current().Clock().RealDeltaTime());
    if (_time < _timePerFrame) return;
    // Subtracting keeps the remainder, so the average rate holds: at 10 fps, 0.12 seconds leaves
    // 0.02 for the next frame.
    _time -= _timePerFrame;
    if (auto* renderer = platform::ActiveRenderer()) Store(renderer->ReadBackFrame(_width, _height));
}

} // namespace quelvar::sharing
