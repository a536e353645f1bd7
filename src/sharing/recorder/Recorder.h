#pragma once

#include "sharing/recorder/RecorderBase.h"

namespace quelvar::sharing {

// Records continuously: while recording, a frame every 1 / fps seconds of real
// time. Its worker never drops frames and its frames keep no texture.
class Recorder : public RecorderBase {
public:
    void Setup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat, int quality);

protected:
    void Update() override;

    bool FlushesFrames() const override { return true; }
    bool FramesKeepTextures() const override { return false; }
    void ConfigureEncoder(GifEncoder&) const override {}
    FrameSelection Selection() const override { return {}; }
};

} // namespace quelvar::sharing
