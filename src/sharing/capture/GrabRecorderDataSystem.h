#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/lifetime/Weak.h"
#include "sharing/gif/GifFrame.h"
#include "sharing/share/IShareableGif.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quelvar::sharing {

class GrabRecorder;
class GrabRecorderAdder;

// Carries the encoding's progress and result from the survival scene to the
// share screen. Everything here runs on the main thread: the recorder raises
// its events there, so OnProgressChanged and OnReady are too.
class GrabRecorderDataSystem : public platform::DataAsset, public IShareableGif {
public:
    void Load(platform::AssetReader&) override {}

    void SetRecorder(GrabRecorder& recorder, GrabRecorderAdder* grabber);
    // Destroys the kept frames' textures, lets go of the recorder (flushing it) and the grabber.
    void Clear() override;
    // Deletes the finished image, or the image about to be finished, then clears.
    void DeleteGIF() override;

    // The image's path, or the GIF folder + "/zodiveri.gif" while none is kept.
    std::filesystem::path Path() const override;
    bool IsReady() const override { return _ready; }
    // Ready without an image: the encoding failed.
    bool Failed() const override { return _failed; }
    float Progress() const override { return _progress; }
    // The pictures of the written frames, for the preview.
    GifFrames Frames() const override;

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
