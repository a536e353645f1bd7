#pragma once

#include "core/events/GenericEvent.h"
#include "platform/render/Texture2D.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace quelvar {

using GifFrames = std::vector<std::shared_ptr<platform::Texture2D>>;

// What the share screen needs of the recorder's data asset: the encoded file,
// the frames for the preview, and the encoding's progress and end. OnReady and
// OnProgressChanged may be raised on the encoding thread.
class IShareableGif {
public:
    virtual ~IShareableGif() = default;

    virtual std::filesystem::path Path() const = 0;
    virtual bool IsReady() const = 0;
    // Ready, but the encoding failed: there is no file to share.
    virtual bool Failed() const = 0;
    virtual float Progress() const = 0;
    virtual GifFrames Frames() const = 0;
    // Releases the frames; the file stays.
    virtual void Clear() = 0;
    // Deletes the file, now or once the encoding has written it.
    virtual void DeleteGIF() = 0;

    GenericEvent<> OnReady;
    GenericEvent<float> OnProgressChanged;
};

} // namespace quelvar
