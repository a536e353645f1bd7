#pragma once

#include "platform/threading/DedicatedThread.h"
#include "sharing/gif/GifEncoder.h"
#include "sharing/gif/GifFrame.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quelvar::sharing {

struct FrameSelection {
    bool CanSkipFrames = false;
    int BigSkipFrameCount = 57;
    int SmallSkipFrameCount = 25;
    float BigSkipThreshold = 0.05f;
    float SmallSkipThreshold = 0.03f;
};

// Selects frames and writes the image on a thread of its own. It touches no
// engine object: dropped frames, its progress and its completion go to the main
// thread through the dispatch queue, where the callbacks run.
class Worker {
public:
    using Progress = std::function<void(int id, float progress)>;
    // An empty path and no frames when the image could not be written.
    using Completion =
        std::function<void(int id, const std::string& path, const std::vector<GifFrame>& frames)>;

    Worker(std::vector<GifFrame> frames, std::unique_ptr<GifEncoder> encoder, std::filesystem::path path,
           FrameSelection selection, Progress onProgress, Completion onCompletion);

    int Id() const { return _id; }
    void Start(platform::ThreadPriority priority);
    bool Finished() const { return !_thread || _thread->Finished(); }
    // Waits for the thread; main thread only.
    void Join();

    // The frames the image is made of, in order; dropped frames go to the main
    // thread to be flushed there.
    static std::vector<GifFrame> SelectFrames(std::vector<GifFrame> frames, const FrameSelection& selection);
    // The share of pixels whose packed RGBA values differ; 1 without a previous frame.
    static float Difference(const GifFrame& frame, const GifFrame* previous);

    // The work itself, on the calling thread.
    void Run();

private:
    void Report(float progress) const;

    static inline std::atomic<int> _nextId{1};
    int _id;
    std::vector<GifFrame> _frames;
    std::unique_ptr<GifEncoder> _encoder;
    std::filesystem::path _path;
    FrameSelection _selection;
    Progress _onProgress;
    Completion _onCompletion;
    std::unique_ptr<platform::DedicatedThread> _thread;
};

} // namespace quelvar::sharing
