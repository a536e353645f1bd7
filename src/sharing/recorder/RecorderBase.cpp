/*
 * Buffers captured pictures and turns them into a GIF on a worker thread. Pictures enter through
 * Store; Save then switches to PreProcessing, and Convert empties the buffer one picture per game
 * frame before StartWorker hands the result to a Worker. Record, Pause, FlushMemory, Save and
 * ApplySetup are refused in that state, because Convert still relies on the buffer and the picture
 * size. Finished workers are collected in Update, so a subclass that overrides it has to call the
 * base method.
 */
#include "sharing/recorder/RecorderBase.h"

#include "platform/lifetime/Weak.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "sharing/recorder/StandardPaths.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

namespace quelvar::sharing {

namespace {

using platform::Log;

// The default rounding mode rounds halves to even.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void RecorderBase::Awake() {
    Init();
}

void RecorderBase::Update() {
    std::erase_if(_workers, [](const std::unique_ptr<Worker>& worker) {
        // Only finished threads are joined here, so the main loop does not wait for an encoding
        // that is still running.
        if (!worker->Finished()) return false;
        worker->Join();
        return true;
    });
}

void RecorderBase::OnDestroy() {
    // Waits for encodings still under way, so destruction can take as long as they need.
    for (auto& worker : _workers)
        worker->Join();
    _workers.clear();
    FlushMemory(false);
}

bool RecorderBase::RefusedWhilePreProcessing(std::string_view warning) const {
    if (_state != RecorderState::PreProcessing) return false;
    Log::Warning(warning);
    return true;
}

bool RecorderBase::ApplySetup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat,
                              int quality) {
    if (RefusedWhilePreProcessing("Attempting to setup the component during the pre-processing step."))
        return false;
    // The forced flush empties the buffer, whose pictures have the old size. It also runs Init on
    // the old settings, so callers must run Init again once this method returns true.
    FlushMemory(true);
    _autoAspect = autoAspect;
    _width = std::max(8, width);
    // With auto aspect the height argument is ignored: Init derives it from the width and the
    // camera, and without a camera the previous height stays.
    if (!autoAspect) _height = std::max(8, height);
    _framePerSecond = std::clamp(fps, 1, 30);
    _bufferSize = std::max(0.1f, bufferSize);
    _repeat = std::max(-1, repeat);
    _quality = std::clamp(quality, 1, 100);
    return true;
}

void RecorderBase::Init() {
    _state = RecorderState::Paused;
    if (_autoAspect)
        if (const auto* camera = Object().GetComponent<platform::Camera>())
            _height = RoundHalfEven(static_cast<double>(_width) / static_cast<double>(camera->Aspect()));
    // The defaults, 3 seconds at 15 frames per second, give room for 45 frames.
    _maxFrameCount = RoundHalfEven(static_cast<double>(_bufferSize) * _framePerSecond);
    _timePerFrame = 1.0f / static_cast<float>(_framePerSecond);
    _time = 0;
    if (SaveFolder.empty()) SaveFolder = GifsDataDirectory();
}

void RecorderBase::FlushMemory(bool force) {
    if (RefusedWhilePreProcessing("Attempting to flush memory during the pre-processing step.")) return;
    // Init pauses the recorder, so a flush stops a recording even when the frames are kept.
    Init();
    if (force || FlushesFrames()) {
        _frames.clear();
        _storedCount = 0;
    }
}

void RecorderBase::Record() {
    if (RefusedWhilePreProcessing("Attempting to resume recording during the pre-processing step.")) return;
    _state = RecorderState::Recording;
}

void RecorderBase::Pause() {
    if (RefusedWhilePreProcessing(
            "Attempting to pause recording during the pre-processing step. The recorder is "
            "automatically paused when pre-processing."))
        return;
    _state = RecorderState::Paused;
}

float RecorderBase::EstimatedMemoryUse() const {
    // Four bytes per pixel: 45 frames of 320 by 200 come to about 11 MiB.
    return _bufferSize * static_cast<float>(_framePerSecond) * static_cast<float>(_width) *
           static_cast<float>(_height) * 4.0f / 1048576.0f;
}

std::string RecorderBase::GeneratedFileName() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Microseconds within the second, cut to four digits: 123456 becomes 1234.
    const auto tenThousandths =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000 / 100;
    return fmt::format("GifCapture-{:04}{:02}{:02}{:02}{:02}{:02}{:04}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       tenThousandths);
}

void RecorderBase::Save() {
    Save(GeneratedFileName());
}

void RecorderBase::Save(std::string fileName) {
    if (RefusedWhilePreProcessing("Attempting to save during the pre-processing step.")) return;
    if (_frames.empty()) {
        Log::Warning("Nothing to save. Maybe you forgot to start the recorder ?");
        return;
    }
    _state = RecorderState::PreProcessing;
    if (fileName.empty()) fileName = GeneratedFileName();
    StartRoutine(Convert(SaveFolder / (fileName + ".gif")));
}

void RecorderBase::Store(const platform::PixelBuffer& picture) {
    // The limit can round to 0, as with 0.1 seconds at 1 frame per second. The empty check then
    // keeps pop_front off an empty deque, and the buffer holds one frame.
    if (static_cast<int>(_frames.size()) >= _maxFrameCount && !_frames.empty()) _frames.pop_front();
    ++_storedCount;
    if (picture.Width == _width && picture.Height == _height)
        _frames.push_back(picture);
    else
        _frames.push_back(platform::ScalePixels(picture, _width, _height));
}

platform::Routine RecorderBase::Convert(std::filesystem::path path) {
    std::vector<GifFrame> frames;
    const bool keepTextures = FramesKeepTextures();
    std::shared_ptr<platform::Texture2D> scratch;
    while (!_frames.empty()) {
        // Frames that keep their texture need one each; otherwise a single scratch texture serves
        // the whole run.
        auto texture =
            keepTextures || !scratch ? std::make_shared<platform::Texture2D>(_width, _height) : scratch;
        if (!keepTextures) scratch = texture;
        texture->ReadPixels(_frames.front());
        // Each picture is released as soon as it is read, so the buffer shrinks while the
        // converted frames grow.
        _frames.pop_front();
        if (keepTextures) texture->Apply();
        frames.push_back(
            {texture->Width(), texture->Height(), texture->Pixels32(), keepTextures ? texture : nullptr});
        co_await platform::NextFrame();
    }
    scratch.reset();
    // Runs while the state is still PreProcessing, so a Record or Save called from it is refused.
    if (OnPreProcessingDone) OnPreProcessingDone();
    _state = RecorderState::Paused;
    StartWorker(std::move(frames), path);
}

void RecorderBase::StartWorker(std::vector<GifFrame> frames, const std::filesystem::path& path) {
    auto encoder = std::make_unique<GifEncoder>(_repeat, _quality);
    // In milliseconds: 15 frames per second gives 66.67, rounded to 67.
    encoder->SetDelay(RoundHalfEven(static_cast<double>(_timePerFrame) * 1000.0));
    ConfigureEncoder(*encoder);
    // The worker's events are queued for the main thread and may run after this component is gone,
    // hence the weak reference.
    platform::Weak<RecorderBase> self(this);
    auto onProgress = [self](int id, float progress) {
        if (auto* recorder = self.Get()) recorder->OnFileSaveProgress.Invoke(id, progress);
    };
    auto onSaved = [self](int id, const std::string& file, const std::vector<GifFrame>& written) {
        if (auto* recorder = self.Get()) recorder->OnFileSaved.Invoke(id, file, written);
    };
    auto& worker = _workers.emplace_back(std::make_unique<Worker>(std::move(frames), std::move(encoder), path,
                                                                  Selection(), onProgress, onSaved));
    // A worker without a thread counts as finished and Update would remove it, so it is started at
    // once.
    worker->Start(WorkerPriority);
}

} // namespace quelvar::sharing
