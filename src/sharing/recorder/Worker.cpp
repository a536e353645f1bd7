/*
 * Thins out a run of frames and encodes it as a GIF away from the main thread. Start launches Run,
 * which opens the encoder on the path, passes the frames through SelectFrames, builds the palette
 * from those selected and adds them in order. Progress and completion are dispatched to the main
 * thread with their own copies of the id and callback, so they do not depend on the Worker still
 * existing. Completion follows success and failure alike.
 */
#include "sharing/recorder/Worker.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/threading/MainThread.h"

#include <algorithm>
#include <cstring>

namespace quelvar::sharing {

namespace {

using platform::Log;

// Textures are engine objects: they are let go on the main thread.
void FlushOnMainThread(GifFrame frame) {
    // Frames recorded without a texture hold only pixel data, which can be freed on this thread.
    if (!frame.Texture) return;
    platform::main_thread::Dispatch([texture = std::move(frame.Texture)]() mutable { texture.reset(); });
}

bool IsDifferent(const GifFrame& frame, const GifFrame* previous, float threshold) {
    // A threshold of 0 turns dropping off, since even identical frames then count as different.
    if (previous == nullptr || threshold == 0.0f) return true;
    const float difference = Worker::Difference(frame, previous);
    Log::Info("Frame Difference: {0}", difference);
    return difference > threshold;
}

// At most one frame in a row is dropped: the frame after a dropped one is kept.
std::vector<GifFrame> DropSimilar(std::vector<GifFrame>& frames, float threshold) {
    std::vector<bool> dropped(frames.size(), false);
    const GifFrame* lastKept = nullptr;
    bool previousKept = false;
    // The last frame is left out here and below because SelectFrames adds it itself. With five
    // identical frames, the first and third are kept, the second and fourth dropped.
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        if (previousKept && !IsDifferent(frames[i], lastKept, threshold)) {
            dropped[i] = true;
            previousKept = false;
        } else {
            // Points into frames, so nothing may be moved out until this loop is done; that is why
            // the moving has a loop of its own.
            lastKept = &frames[i];
            previousKept = true;
        }
    }
    std::vector<GifFrame> kept;
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        if (dropped[i])
            FlushOnMainThread(std::move(frames[i]));
        else
            kept.push_back(std::move(frames[i]));
    }
    return kept;
}

// Removes the frames most like the frame before them until the list holds limit
// frames; the last frame is never a candidate.
void Reduce(std::vector<GifFrame>& frames, size_t limit) {
    if (frames.size() <= limit) return;
    struct FrameDiff {
        size_t Index;
        float Difference;
    };
    std::vector<FrameDiff> candidates;
    // Each frame is measured against its neighbour in the full list, and the values are not
    // updated as frames go. The first has no neighbour and gets 1, which puts it among the last to
    // be removed.
    for (size_t i = 0; i + 1 < frames.size(); ++i)
        candidates.push_back({i, Worker::Difference(frames[i], i == 0 ? nullptr : &frames[i - 1])});
    // The stable sort makes equal differences give up the earlier frame first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const FrameDiff& a, const FrameDiff& b) { return a.Difference < b.Difference; });
    std::vector<bool> removed(frames.size(), false);
    for (size_t i = 0; i < frames.size() - limit; ++i)
        removed[candidates[i].Index] = true;
    std::vector<GifFrame> remaining;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (removed[i])
            FlushOnMainThread(std::move(frames[i]));
        else
            remaining.push_back(std::move(frames[i]));
    }
    frames = std::move(remaining);
}

} // namespace

Worker::Worker(std::vector<GifFrame> frames, std::unique_ptr<GifEncoder> encoder, std::filesystem::path path,
               FrameSelection selection, Progress onProgress, Completion onCompletion)
    : _id(_nextId++), _frames(std::move(frames)), _encoder(std::move(encoder)), _path(std::move(path)),
      _selection(selection), _onProgress(std::move(onProgress)), _onCompletion(std::move(onCompletion)) {}

void Worker::Start(platform::ThreadPriority priority) {
    _thread = std::make_unique<platform::DedicatedThread>(priority, [this] { Run(); });
}

void Worker::Join() {
    if (_thread) _thread->Join();
}

float Worker::Difference(const GifFrame& frame, const GifFrame* previous) {
    if (previous == nullptr) return 1.0f;
    const size_t pixels = frame.Data.size() / 4;
    // Frames of unequal size cannot be compared pixel by pixel and count as wholly different.
    if (pixels == 0 || previous->Data.size() != frame.Data.size()) return 1.0f;
    size_t differing = 0;
    for (size_t i = 0; i < pixels; ++i)
        differing += std::memcmp(&frame.Data[i * 4], &previous->Data[i * 4], 4) != 0;
    // With 3200 of 64000 pixels changed the result is 0.05, which does not exceed a threshold of
    // 0.05, so such a frame can be dropped.
    return static_cast<float>(differing) / static_cast<float>(pixels);
}

std::vector<GifFrame> Worker::SelectFrames(std::vector<GifFrame> frames, const FrameSelection& selection) {
    if (frames.empty()) return {};
    const auto count = static_cast<int>(frames.size());
    // Copied before the list is moved from, because the ending below needs it whichever branch
    // runs.
    GifFrame last = frames.back();
    std::vector<GifFrame> selected;
    // The larger count is tested first, as a run that reaches it normally passes the smaller one
    // too. With the default settings, 120 identical frames leave 60 here, Reduce cuts them to 56,
    // and the doubled last frame makes 58.
    if (selection.CanSkipFrames && count >= selection.BigSkipFrameCount) {
        selected = DropSimilar(frames, selection.BigSkipThreshold);
    } else if (selection.CanSkipFrames && count >= selection.SmallSkipFrameCount) {
        selected = DropSimilar(frames, selection.SmallSkipThreshold);
    } else {
        frames.pop_back();
        selected = std::move(frames);
    }
    if (selection.CanSkipFrames)
        Reduce(selected, static_cast<size_t>(std::max(selection.BigSkipFrameCount - 1, 0)));
    // The image ends on the run's last frame, shown for two frame times.
    selected.push_back(last);
    selected.push_back(std::move(last));
    return selected;
}

void Worker::Run() {
    std::vector<GifFrame> written;
    try {
        _encoder->Start(_path);
        Report(0.05f);
        // From here on the frames belong to the selection and no longer to _frames. A failure in
        // the encoder's Start comes earlier and finds them still in _frames, so the handler below
        // goes through both lists.
        written = SelectFrames(std::move(_frames), _selection);
        Report(0.15f);
        _encoder->BuildPalette(written);
        Report(0.5f);
        const auto count = static_cast<float>(written.size());
        for (size_t i = 0; i < written.size(); ++i) {
            _encoder->AddFrame(&written[i]);
            // Encoding fills the second half of the range: with ten frames the reports run from
            // 0.5 to 0.95.
            Report(0.5f + 0.5f * static_cast<float>(i) / count);
        }
        // Sent before Finish, so full progress does not yet mean a finished file; only the
        // completion callback tells that.
        Report(1.0f);
        _encoder->Finish();
    } catch (...) {
        Log::Error("The animated image \"{0}\" could not be written: {1}", _path.string(),
                   platform::MessageOf(std::current_exception()));
        // Its temporary file goes with the encoder.
        _encoder.reset();
        for (auto& frame : written)
            FlushOnMainThread(std::move(frame));
        for (auto& frame : _frames)
            FlushOnMainThread(std::move(frame));
        platform::main_thread::Dispatch(
            [id = _id, onCompletion = _onCompletion] { onCompletion(id, "", {}); });
        return;
    }
    // The written frames move into the dispatched call, so the callback can use them and their
    // textures on the main thread.
    platform::main_thread::Dispatch([id = _id, path = _path.string(), frames = std::move(written),
                                     onCompletion = _onCompletion] { onCompletion(id, path, frames); });
}

void Worker::Report(float progress) const {
    platform::main_thread::Dispatch(
        [id = _id, progress, onProgress = _onProgress] { onProgress(id, progress); });
}

} // namespace quelvar::sharing
