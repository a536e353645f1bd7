#pragma once

#include "sharing/gif/GifFrame.h"
#include "sharing/gif/LearningData.h"
#include "sharing/gif/NeuQuant.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace quelvar::sharing {

// Writes an animated GIF89a: colours reduced with NeuQuant (one palette shared by
// the whole image, or one per frame), indexes compressed with LZW, a fixed delay
// and a loop extension. Frames after the first are written as differences: a
// pixel that would show what is already shown gets the transparent index. One
// thread at a time; reads the frames' pixels, never their textures.
class GifEncoder {
public:
    // Repeat -1 (or any negative) writes no loop extension; quality is the
    // quantiser's sampling factor, clamped to 1..100.
    GifEncoder(int repeat, int quality);
    // An unfinished file of the encoder's own is removed.
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Milliseconds, stored in hundredths rounded half to even.
    void SetDelay(int milliseconds);
    // 0: a palette per frame; n: every n-th frame feeds one shared palette.
    void SetFramesPerColorSample(int frames) { _framesPerColorSample = frames; }

    // Writes to a temporary file beside the path, renamed over it by Finish, so an
    // existing file is replaced whole and a failed image leaves nothing behind.
    // Throws std::ios_base::failure when it cannot be created.
    void Start(const std::filesystem::path& path);
    // Throws std::invalid_argument "Stream is null." for none.
    void Start(std::ostream* stream);
    void BuildPalette(const std::vector<GifFrame>& frames);
    // Throws std::invalid_argument for none or for a frame whose size differs from
    // the image's, std::logic_error before Start, std::ios_base::failure on a
    // failed write.
    void AddFrame(const GifFrame* frame);
    // Throws std::logic_error before Start, std::ios_base::failure on a failed write.
    void Finish();

    int Delay() const { return _delay; }

    // The shared palette learns from at most this many pixels, spread over all
    // of its frames: more adds time, not quality.
    static constexpr int SHARED_PALETTE_SAMPLES = 100000;
    // What the shared palette learns from: room for c / n + 1 frames, frames
    // 0, n, 2n, ... in pixel order from the start, the rest black.
    static LearningData SharedLearningData(const std::vector<GifFrame>& frames, int framesPerColorSample);

private:
    // A direct-mapped cache of nearest entries by colour, emptied with each new palette.
    static constexpr int NEAREST_CACHE_BITS = 14;
    struct CachedNearest {
        // The packed colour with bit 24 set; 0 is an empty slot.
        std::uint32_t Key = 0;
        std::uint8_t Index = 0;
    };

    void CheckFits(const GifFrame& frame) const;
    void Learn(NeuQuant& network, const LearningData& pixels);
    void AnalysePixels(const GifFrame& frame);
    int Nearest(const NeuQuant& network, std::uint32_t colour);
    int NearestOther(int index, std::uint32_t colour);
    void MarkDifferences();
    int TransparentIndex() const;
    void WriteScreenDescriptor();
    void WritePalette();
    void WriteLoopExtension();
    void WriteControlExtension();
    void WriteImageDescriptor();
    void WriteShort(int value);
    void CheckStream() const;
    void DiscardOwnFile();
    void Reset();

    int _width = 0;
    int _height = 0;
    int _repeat = -1;
    int _delay = 0;
    bool _started = false;
    std::ostream* _out = nullptr;
    std::unique_ptr<std::ofstream> _ownFile;
    std::filesystem::path _target;
    std::filesystem::path _temporary;
    bool _firstFrame = true;

    // The last frame's pixels as packed R, G, B, top row first, and each one's
    // nearest entry, kept while the palette stays for the unchanged pixels of
    // the next frame.
    std::vector<std::uint32_t> _colours;
    std::vector<std::uint8_t> _nearest;
    std::vector<std::uint8_t> _indexes;
    std::vector<CachedNearest> _nearestCache;
    std::array<std::uint8_t, 768> _palette{};
    std::array<std::uint32_t, 256> _paletteColours{};
    std::array<bool, 256> _used{};
    int _transparentIndex = 0;
    int _sample = 10;
    int _framesPerColorSample = 6;
    // The shared palette's network, kept for the frames' lookups.
    std::optional<NeuQuant> _sharedNetwork;
    std::optional<NeuQuant> _frameNetwork;
    // Nearest entries other than the transparent one, by packed colour.
    std::unordered_map<std::uint32_t, std::uint8_t> _nearestOther;
    int _nearestOtherExcluded = -1;
    // What the decoder shows at each pixel so far, as packed R, G, B.
    std::vector<std::uint32_t> _shown;
};

} // namespace quelvar::sharing
