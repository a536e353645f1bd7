/*
 * Presents sampled frames as one long run of pixels without copying them. The constructor works
 * out how many frames are sampled and checks their sizes, so that Pixel can turn an index into a
 * frame and position by arithmetic alone. It keeps only a view, so the frames must outlive it.
 */
#include "sharing/gif/LearningData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quelvar::sharing {

LearningData::LearningData(std::span<const GifFrame> frames, int framesPerSample, size_t roomInFrames)
    : _frames(frames), _framesPerSample(static_cast<size_t>(std::max(framesPerSample, 1))),
      _roomInFrames(frames.empty() ? 0 : roomInFrames) {
    // Rounds up, then limits to the room: 13 frames with n = 6 give 18 / 6 = 3 samples.
    _sampledFrames = std::min((frames.size() + _framesPerSample - 1) / _framesPerSample, _roomInFrames);
    if (frames.empty()) return;
    _width = frames.front().Width;
    _height = frames.front().Height;
    _pixelsPerFrame = static_cast<size_t>(std::max(_width, 0)) * static_cast<size_t>(std::max(_height, 0));
    for (size_t sampled = 0; sampled < _sampledFrames; ++sampled) {
        const auto& frame = frames[sampled * _framesPerSample];
        if (frame.Width != _width || frame.Height != _height || frame.Data.size() != _pixelsPerFrame * 4)
            throw std::invalid_argument("Frame " + std::to_string(sampled * _framesPerSample) +
                                        " does not match the first frame's size");
    }
}

// The index must be below PixelCount(); with no pixels the division would be by zero. In 4x3
// frames index 13 is sampled frame 1, row 0, x 1, stored as pixel 2 * 4 + 1 = 9.
std::array<std::uint8_t, 3> LearningData::Pixel(size_t index) const {
    const size_t sampled = index / _pixelsPerFrame;
    if (sampled >= _sampledFrames) return {0, 0, 0};
    const size_t within = index % _pixelsPerFrame;
    const size_t row = within / static_cast<size_t>(_width);
    const size_t x = within % static_cast<size_t>(_width);
    // Stored bottom row first.
    const size_t stored = (static_cast<size_t>(_height) - 1 - row) * static_cast<size_t>(_width) + x;
    const auto* pixel = &_frames[sampled * _framesPerSample].Data[stored * 4];
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace quelvar::sharing
