#pragma once

#include "sharing/recorder/RecorderBase.h"

namespace quelvar::sharing {

// Copies single rendered frames into its buffer when asked to (Record, then the
// next frame its camera renders) and turns the buffer into an image on Save.
class GrabRecorder : public RecorderBase {
public:
    void Setup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat, int quality,
               int framesPerColorSample);
    // Stores the texture's picture whatever the state (a loaded run's frames).
    void AddFrame(const platform::Texture2D& texture);

    int FramesPerColorSample() const { return _framesPerColorSample; }

    bool FlushFrames = true;
    bool CanSkipFrames = false;
    int BigSkipFrameCount = 57;
    int SmallSkipFrameCount = 25;
    float BigSkipThreshold = 0.05f;
    float SmallSkipThreshold = 0.03f;

protected:
    void Update() override;

    bool FlushesFrames() const override { return FlushFrames; }
    bool FramesKeepTextures() const override { return true; }
    void ConfigureEncoder(GifEncoder& encoder) const override;
    FrameSelection Selection() const override;

private:
    int _framesPerColorSample = 6;
};

} // namespace quelvar::sharing
