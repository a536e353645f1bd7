/*
 * Follows one encoding from its start to the finished image and keeps the result for later
 * readers. SetRecorder resets the state and subscribes, so it must come before the recorder starts
 * saving; OnFileSaved then stores path and frames and raises OnReady. DeleteGIF acts at once on a
 * finished image or waits for the running encoding, and both ways end in Clear, which drops the
 * frames and the handlers.
 */
#include "sharing/capture/GrabRecorderDataSystem.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "sharing/recorder/GrabRecorder.h"
#include "sharing/recorder/StandardPaths.h"

namespace quelvar::sharing {

namespace {

using ProgressHandler = GrabRecorder::ProgressEvent::Handler;
using SavedHandler = GrabRecorder::SavedEvent::Handler;

} // namespace

void GrabRecorderDataSystem::SetRecorder(GrabRecorder& recorder, GrabRecorderAdder* grabber) {
    _progress = 0;
    _ready = false;
    _failed = false;
    _path.clear();
    _recorder = recorder;
    _grabber = grabber;
    // The saved handler is one-time and drops out by itself, while the progress handler stays
    // until OnFileSaved or Clear removes it.
    recorder.OnFileSaved.AddOneTime(SavedHandler::Bind<&GrabRecorderDataSystem::OnFileSaved>(*this));
    recorder.OnFileSaveProgress.Add(
        ProgressHandler::Bind<&GrabRecorderDataSystem::OnFileSaveProgress>(*this));
}

void GrabRecorderDataSystem::OnFileSaveProgress(int, float progress) {
    _progress = progress;
    OnProgressChanged.Invoke(progress);
}

void GrabRecorderDataSystem::OnFileSaved(int, const std::string& path, const std::vector<GifFrame>& frames) {
    _path = path;
    // An empty path marks a failed encoding, which still becomes ready below, so OnReady is raised
    // either way.
    _failed = path.empty();
    if (auto* recorder = _recorder.Get())
        recorder->OnFileSaveProgress.Remove(
            ProgressHandler::Bind<&GrabRecorderDataSystem::OnFileSaveProgress>(*this));
    _frames = frames;
    // Set after path and frames, so OnReady listeners find the whole result.
    _ready = true;
    OnReady.Invoke();
}

std::filesystem::path GrabRecorderDataSystem::Path() const {
    if (!_path.empty()) return _path;
    return GifsDataDirectory() / "zodiveri.gif";
}

GifFrames GrabRecorderDataSystem::Frames() const {
    GifFrames pictures;
    for (const auto& frame : _frames)
        if (frame.Texture) pictures.push_back(frame.Texture);
    return pictures;
}

void GrabRecorderDataSystem::Clear() {
    _progress = 0;
    _ready = false;
    _failed = false;
    _path.clear();
    for (auto& frame : _frames)
        frame.Flush();
    _frames.clear();
    _grabber = nullptr;
    if (auto* recorder = _recorder.Get()) {
        recorder->FlushMemory(true);
        recorder->OnFileSaved.Remove(SavedHandler::Bind<&GrabRecorderDataSystem::OnFileSaved>(*this));
        // Also drops a deletion that DeleteGIF left waiting.
        recorder->OnFileSaved.Remove(SavedHandler::Bind<&GrabRecorderDataSystem::DeleteWhenSaved>(*this));
        recorder->OnFileSaveProgress.Remove(
            ProgressHandler::Bind<&GrabRecorderDataSystem::OnFileSaveProgress>(*this));
    }
    _recorder.Reset();
}

void GrabRecorderDataSystem::DeleteGIF() {
    if (_ready) {
        // Goes first, since Clear empties _path.
        DeleteOwnImage(_path);
        Clear();
    } else if (auto* recorder = _recorder.Get()) {
        recorder->OnFileSaved.AddOneTime(SavedHandler::Bind<&GrabRecorderDataSystem::DeleteWhenSaved>(*this));
    }
}

void GrabRecorderDataSystem::DeleteWhenSaved(int, const std::string& path, const std::vector<GifFrame>&) {
    DeleteOwnImage(path);
    Clear();
}

// Only the worker's own image: a ".gif" directly in the GIF folder.
void GrabRecorderDataSystem::DeleteOwnImage(const std::string& path) const {
    if (path.empty()) return;
    const std::filesystem::path image(path);
    // The folder must match exactly, so an image in a subfolder is refused, as is an extension in
    // capitals.
    if (image.extension() != ".gif" || image.parent_path() != GifsDataDirectory()) {
        platform::Log::Error("Not deleting \"{0}\": not an image of the GIF folder", path);
        return;
    }
    platform::files::Delete(image);
}

} // namespace quelvar::sharing
