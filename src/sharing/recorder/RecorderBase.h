#pragma once

#include "core/events/GenericEvent.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Component.h"
#include "platform/threading/DedicatedThread.h"
#include "sharing/gif/GifFrame.h"
#include "sharing/recorder/Worker.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quelvar::sharing {

enum class RecorderState { Recording = 0, Paused = 1, PreProcessing = 2 };

// What the single-capture and the continuous recorder share: the settings, the
// buffer of frames, the conversion into frames in memory (one frame read back
// per game frame) and the hand-over to a worker. Its progress and completion
// events are raised on the main thread.
class RecorderBase : public platform::Component {
public:
    using ProgressEvent = GenericEvent<int, float>;
    using SavedEvent = GenericEvent<int, const std::string&, const std::vector<GifFrame>&>;

    void Record();
    void Pause();
    // Refused while pre-processing; forced or with frame flushing on, empties the buffer.
    void FlushMemory(bool force);
    // "GifCapture-" and the local time to a ten-thousandth of a second.
    void Save();
    void Save(std::string fileName);

    RecorderState State() const { return _state; }
    const std::deque<platform::PixelBuffer>& Frames() const { return _frames; }
    // Frames stored since the buffer was last emptied, those dropped since included.
    int StoredCount() const { return _storedCount; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int MaxFrameCount() const { return _maxFrameCount; }
    float TimePerFrame() const { return _timePerFrame; }
    int FramePerSecond() const { return _framePerSecond; }
    int Repeat() const { return _repeat; }
    int Quality() const { return _quality; }
    float BufferSize() const { return _bufferSize; }
    // MiB the full buffer takes.
    float EstimatedMemoryUse() const;

    std::filesystem::path SaveFolder;
    platform::ThreadPriority WorkerPriority = platform::ThreadPriority::Lowest;
    std::function<void()> OnPreProcessingDone;
    ProgressEvent OnFileSaveProgress;
    SavedEvent OnFileSaved;

    static std::string GeneratedFileName();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // False (with the warning) while pre-processing.
    bool ApplySetup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat,
                    int quality);
    void Init();
    // Takes the oldest frame's place once the buffer is full.
    void Store(const platform::PixelBuffer& picture);
    bool RefusedWhilePreProcessing(std::string_view warning) const;

    virtual bool FlushesFrames() const = 0;
    virtual bool FramesKeepTextures() const = 0;
    virtual void ConfigureEncoder(GifEncoder& encoder) const = 0;
    virtual FrameSelection Selection() const = 0;

    bool _autoAspect = true;
    int _width = 320;
    int _height = 200;
    int _framePerSecond = 15;
    int _repeat = 0;
    int _quality = 15;
    float _bufferSize = 3;
    RecorderState _state = RecorderState::Paused;
    int _maxFrameCount = 0;
    float _timePerFrame = 0;
    float _time = 0;

private:
    platform::Routine Convert(std::filesystem::path path);
    void StartWorker(std::vector<GifFrame> frames, const std::filesystem::path& path);

    std::deque<platform::PixelBuffer> _frames;
    int _storedCount = 0;
    std::vector<std::unique_ptr<Worker>> _workers;
};

} // namespace quelvar::sharing
