#pragma once

#include "sharing/gif/GifFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quelvar::sharing {

// The pixels a palette learns from, read in place from the frames: frames 0,
// n, 2n, ... each in pixel order (top row first, R, G, B), then black for the
// rest of the room, as if laid out in one buffer of that many frames. Building
// that buffer would copy every sampled frame although learning visits only a
// small share of its pixels.
class LearningData {
public:
    // Throws std::invalid_argument for a sampled frame whose size differs from the first's.
    LearningData(std::span<const GifFrame> frames, int framesPerSample, size_t roomInFrames);

    size_t PixelCount() const { return _pixelsPerFrame * _roomInFrames; }
    std::array<std::uint8_t, 3> Pixel(size_t index) const;

private:
    std::span<const GifFrame> _frames;
    size_t _framesPerSample;
    size_t _sampledFrames;
    size_t _roomInFrames;
    int _width = 0;
    int _height = 0;
    size_t _pixelsPerFrame = 0;
};

} // namespace quelvar::sharing
