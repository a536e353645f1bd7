#pragma once

#include "core/events/GenericEvent.h"
#include "platform/assets/DataAsset.h"
#include "platform/lifetime/Weak.h"
#include "sharing/gif/GifFrame.h"

#include <string>
#include <vector>

namespace quelvar::sharing {

class GrabRecorder;
class GrabRecorderAdder;

// Carries the encoding's progress and result from the survival scene to the
// share screen. Everything here runs on the main thread: the recorder raises
// its events there.
class GrabRecorderDataSystem : public platform::DataAsset {
public:
    void Load(platform::AssetReader&) override {}

    void SetRecorder(GrabRecorder& recorder, GrabRecorderAdder* grabber);
    // Destroys the kept frames' textures, lets go of the recorder (flushing it) and the grabber.
    void Clear();
    // Deletes the finished image, or the image about to be finished, then clears.
    void DeleteGIF();

    // The image's path, or the GIF folder + "/zodiveri.gif" while none is kept.
    std::string Path() const;
    bool Ready() const { return _ready; }
    // Ready without an image: the encoding failed.
    bool Failed() const { return _failed; }
    float Progress() const { return _progress; }
    const std::vector<GifFrame>& Frames() const { return _frames; }

    GenericEvent<float> OnProgressChanged;
    GenericEvent<> OnReady;

private:
    void OnFileSaveProgress(int id, float progress);
    void OnFileSaved(int id, const std::string& path, const std::vector<GifFrame>& frames);
    void DeleteWhenSaved(int id, const std::string& path, const std::vector<GifFrame>& frames);
    void DeleteOwnImage(const std::string& path) const;

    platform::Weak<GrabRecorder> _recorder;
    GrabRecorderAdder* _grabber = nullptr;
    std::string _path;
    float _progress = 0;
    bool _ready = false;
    bool _failed = false;
    std::vector<GifFrame> _frames;
};

} // namespace quelvar::sharing
