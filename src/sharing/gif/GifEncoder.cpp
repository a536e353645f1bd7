/*
 * Turns frames into a GIF byte stream while keeping a model of what the decoder shows. The calls
 * run Start, optionally BuildPalette, AddFrame for each picture, then Finish, which resets the
 * state for another image. AddFrame maps pixels to palette entries in _nearest, MarkDifferences
 * compares those with _shown to fill _indexes, and LzwEncoder compresses the result. Each new
 * palette passes through Learn, which also drops lookups made with the old one. Analysis precedes
 * a frame's first byte because the headers need the palette and the transparent index.
 */
#include "sharing/gif/GifEncoder.h"

#include "sharing/gif/LzwEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quelvar::sharing {

namespace {

// GIF stores a table size as a power of two less one: 7 means 2^(7+1) = 256 entries, matching the
// 768 bytes of _palette.
constexpr int PALETTE_SIZE_CODE = 7;
constexpr int TRANSPARENT_R = 0;
constexpr int TRANSPARENT_G = 0;
constexpr int TRANSPARENT_B = 0;

size_t PixelCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

// R in the low byte: the order of the frames' bytes, so packing a pixel is one load.
std::uint32_t Pack(const std::uint8_t* rgb) {
    return static_cast<std::uint32_t>(rgb[0]) | static_cast<std::uint32_t>(rgb[1]) << 8 |
           static_cast<std::uint32_t>(rgb[2]) << 16;
}

int Channel(std::uint32_t colour, int channel) {
    return static_cast<int>((colour >> (8 * channel)) & 0xFF);
}

// The sign tests come first because PixelCount would turn a negative side into a huge size_t.
bool HasPixels(const GifFrame& frame) {
    return frame.Width > 0 && frame.Height > 0 &&
           frame.Data.size() == PixelCount(frame.Width, frame.Height) * 4;
}

} // namespace

GifEncoder::GifEncoder(int repeat, int quality) : _repeat(repeat >= 0 ? repeat : -1) {
    _sample = std::clamp(quality, 1, 100);
}

GifEncoder::~GifEncoder() {
    DiscardOwnFile();
}

void GifEncoder::SetDelay(int milliseconds) {
    // The default rounding mode rounds halves to even.
    _delay = static_cast<int>(std::nearbyint(milliseconds / 10.0));
}

void GifEncoder::Start(const std::filesystem::path& path) {
    // A file left from an unfinished image is removed first, before _temporary is overwritten and
    // its name lost.
    DiscardOwnFile();
    _target = path;
    _temporary = path;
    _temporary += ".part";
    auto file = std::make_unique<std::ofstream>(_temporary, std::ios::binary | std::ios::trunc);
    if (!*file) {
        _temporary.clear();
        throw std::ios_base::failure("The image file \"" + path.string() + "\" cannot be created",
                                     std::error_code(errno, std::generic_category()));
    }
    // From here a failed write to the encoder's own file throws by itself; CheckStream covers
    // streams passed in by the caller.
    file->exceptions(std::ios::badbit | std::ios::failbit);
    _ownFile = std::move(file);
    Start(_ownFile.get());
}

void GifEncoder::Start(std::ostream* stream) {
    if (stream == nullptr) throw std::invalid_argument("Stream is null.");
    // The stream is borrowed, so it must stay alive until Finish has returned.
    _out = stream;
    _out->write("GIF89a", 6);
    CheckStream();
    _started = true;
}

LearningData GifEncoder::SharedLearningData(const std::vector<GifFrame>& frames, int framesPerColorSample) {
    // Twelve frames with n = 6 get room for 3 although only frames 0 and 6 are sampled, so the
    // last third is black; 13 frames fill all three. The max keeps n = 0 from dividing by zero.
    const auto room = frames.size() / static_cast<size_t>(std::max(framesPerColorSample, 1)) + 1;
    return {frames, framesPerColorSample, room};
}

// Does nothing in per-frame mode or without frames. Call it before the first AddFrame: that call
// writes the global table, and indexes from a later palette would not match it.
void GifEncoder::BuildPalette(const std::vector<GifFrame>& frames) {
    if (_framesPerColorSample == 0 || frames.empty()) return;
    Learn(_sharedNetwork.emplace(_sample, SHARED_PALETTE_SAMPLES),
          SharedLearningData(frames, _framesPerColorSample));
}

// The network's colour map becomes the palette; what was looked up in the old one goes.
void GifEncoder::Learn(NeuQuant& network, const LearningData& pixels) {
    network.Process(pixels);
    const auto map = network.ColourMap();
    std::copy(map.begin(), map.end(), _palette.begin());
    for (size_t i = 0; i < _paletteColours.size(); ++i)
        _paletteColours[i] = Pack(&_palette[i * 3]);
    _nearestCache.assign(size_t{1} << NEAREST_CACHE_BITS, CachedNearest{});
    _nearestOtherExcluded = -1;
    // Emptying _colours makes the size test in AnalysePixels fail, so no pixel reuses an index
    // into the old palette.
    _colours.clear();
}

void GifEncoder::AddFrame(const GifFrame* frame) {
    if (frame == nullptr) throw std::invalid_argument("Can't add a null frame to the gif.");
    if (!_started) throw std::logic_error("Call Start() before adding frames to the gif.");
    // The first frame sets the image size. If it is then rejected, _firstFrame stays true and the
    // next frame sets the size anew.
    if (_firstFrame) {
        _width = frame->Width;
        _height = frame->Height;
    }
    CheckFits(*frame);
    // Both calls may throw, but nothing of this frame has been written yet, so a rejected frame
    // leaves no partial block in the stream.
    AnalysePixels(*frame);

    if (_firstFrame) {
        WriteScreenDescriptor();
        WritePalette();
        if (_repeat >= 0) WriteLoopExtension();
    }
    WriteControlExtension();
    WriteImageDescriptor();
    // A local table must follow its image descriptor directly; the first frame uses the global
    // table instead, even in per-frame mode.
    if (!_firstFrame && _framesPerColorSample == 0) WritePalette();
    LzwEncoder(_indexes).Encode(*_out);
    CheckStream();
    _firstFrame = false;
}

void GifEncoder::Finish() {
    if (!_started) throw std::logic_error("Can't finish a non-started gif.");
    // Cleared before the writes, so a Finish that fails cannot be called again without a new
    // Start.
    _started = false;
    _out->put(0x3B);
    _out->flush();
    CheckStream();
    if (_ownFile) {
        // Closing flushes the last bytes and throws if that fails, so the rename never puts a
        // short file over the target. _ownFile is still set until the rename succeeds, which lets
        // the destructor remove the temporary after an error.
        _ownFile->close();
        std::filesystem::rename(_temporary, _target);
        _ownFile.reset();
        _temporary.clear();
    }
    Reset();
}

void GifEncoder::CheckFits(const GifFrame& frame) const {
    if (frame.Width != _width || frame.Height != _height || !HasPixels(frame))
        throw std::invalid_argument("A frame of " + std::to_string(frame.Width) + "x" +
                                    std::to_string(frame.Height) + " with " +
                                    std::to_string(frame.Data.size()) + " bytes does not fit the image of " +
                                    std::to_string(_width) + "x" + std::to_string(_height));
}

void GifEncoder::AnalysePixels(const GifFrame& frame) {
    // Per-frame mode learns anew each time; shared mode learns once for the whole image.
    if (_framesPerColorSample == 0) {
        Learn(_frameNetwork.emplace(_sample), LearningData(std::span(&frame, 1), 1, 1));
    } else if (!_sharedNetwork) {
        // A shared palette never built learns from the first frame.
        Learn(_sharedNetwork.emplace(_sample), LearningData(std::span(&frame, 1), 1, 1));
    }
    const NeuQuant& network = _framesPerColorSample == 0 ? *_frameNetwork : *_sharedNetwork;

    const size_t count = PixelCount(_width, _height);
    // A pixel unchanged since the previous frame keeps its entry while the
    // palette stays; that entry was marked used then.
    const bool reuse = _colours.size() == count;
    _colours.resize(count);
    _nearest.resize(count);
    size_t i = 0;
    // The data is stored bottom row first.
    for (int row = _height - 1; row >= 0; --row) {
        // The output index i runs top-down while row counts from the bottom: in a 2x3 frame the
        // first row read is row 2, starting at byte 2 * 2 * 4 = 16.
        const auto* pixel = &frame.Data[PixelCount(_width, row) * 4];
        for (int x = 0; x < _width; ++x, pixel += 4, ++i) {
            const auto colour = Pack(pixel);
            if (reuse && colour == _colours[i]) continue;
            _colours[i] = colour;
            const auto nearest = static_cast<std::uint8_t>(Nearest(network, colour));
            _nearest[i] = nearest;
            _used[nearest] = true;
        }
    }
    // Nothing is shown yet, so every pixel is drawn. _shown takes the palette's colours, not the
    // frame's, because those are what a decoder displays.
    if (_firstFrame) {
        _indexes = _nearest;
        _shown.resize(count);
        for (size_t i = 0; i < count; ++i)
            _shown[i] = _paletteColours[_indexes[i]];
    } else {
        _transparentIndex = TransparentIndex();
        MarkDifferences();
    }
}

int GifEncoder::Nearest(const NeuQuant& network, std::uint32_t colour) {
    const std::uint32_t key = colour | 1u << 24;
    // The multiplication spreads similar colours over the slots and the shift keeps the top 14
    // bits, giving 16384 slots. Colliding colours overwrite each other, but the full key is
    // compared, so a collision costs a new lookup and never gives a wrong entry. Bit 24 keeps
    // black, packed as 0, apart from an empty slot.
    auto& slot = _nearestCache[(colour * 2654435761u) >> (32 - NEAREST_CACHE_BITS)];
    if (slot.Key != key) {
        slot.Key = key;
        slot.Index = static_cast<std::uint8_t>(
            network.Map(Channel(colour, 0), Channel(colour, 1), Channel(colour, 2)));
    }
    return slot.Index;
}

// The transparent index shows what earlier frames left, so it stands only where
// that is the colour this frame draws; a pixel whose nearest entry is the
// transparent one and that shows another colour is drawn in its nearest other entry.
void GifEncoder::MarkDifferences() {
    const auto transparent = static_cast<std::uint8_t>(_transparentIndex);
    _indexes.resize(_nearest.size());
    for (size_t i = 0; i < _indexes.size(); ++i) {
        int drawn = _nearest[i];
        auto colour = _paletteColours[static_cast<size_t>(drawn)];
        // Colours are compared, not indexes, since a per-frame palette can give the same index
        // another colour.
        if (colour != _shown[i] && drawn == _transparentIndex) {
            drawn = NearestOther(drawn, _colours[i]);
            colour = _paletteColours[static_cast<size_t>(drawn)];
        }
        // Tested after the replacement too, because the other entry may be the very colour already
        // shown. A transparent pixel leaves _shown as it was.
        if (colour == _shown[i]) {
            _indexes[i] = transparent;
        } else {
            _indexes[i] = static_cast<std::uint8_t>(drawn);
            _shown[i] = colour;
        }
    }
}

// Scans the palette by the sum of channel differences and remembers the answer per colour. The
// memory holds for one excluded entry and one palette: a changed exclusion clears it here, and
// Learn forces that by setting -1. On a tie the lower index wins.
int GifEncoder::NearestOther(int excluded, std::uint32_t colour) {
    if (_nearestOtherExcluded != excluded) {
        _nearestOther.clear();
        _nearestOtherExcluded = excluded;
    }
    if (const auto known = _nearestOther.find(colour); known != _nearestOther.end()) return known->second;
    int best = excluded == 0 ? 1 : 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < 256; ++i) {
        if (i == excluded) continue;
        const auto* entry = &_palette[static_cast<size_t>(i) * 3];
        const int distance = std::abs(entry[0] - Channel(colour, 0)) +
                             std::abs(entry[1] - Channel(colour, 1)) +
                             std::abs(entry[2] - Channel(colour, 2));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    _nearestOther.emplace(colour, static_cast<std::uint8_t>(best));
    return best;
}

// Picks the used entry closest to black by squared distance, the lower index on a tie: (10,0,0)
// scores 100 and beats (6,6,6) with 108. The result can change from frame to frame as more entries
// become used.
int GifEncoder::TransparentIndex() const {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < 256; ++i) {
        if (!_used[static_cast<size_t>(i)]) continue;
        const int dr = _palette[static_cast<size_t>(i) * 3] - TRANSPARENT_R;
        const int dg = _palette[static_cast<size_t>(i) * 3 + 1] - TRANSPARENT_G;
        const int db = _palette[static_cast<size_t>(i) * 3 + 2] - TRANSPARENT_B;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void GifEncoder::WriteScreenDescriptor() {
    WriteShort(_width);
    WriteShort(_height);
    // Global colour table, 8 bits of colour resolution, unsorted, 256 entries.
    _out->put(static_cast<char>(0x80 | 0x70 | PALETTE_SIZE_CODE));
    _out->put(0);
    _out->put(0);
}

void GifEncoder::WritePalette() {
    _out->write(reinterpret_cast<const char*>(_palette.data()),
                static_cast<std::streamsize>(_palette.size()));
}

void GifEncoder::WriteLoopExtension() {
    _out->put(0x21);
    _out->put(static_cast<char>(0xFF));
    _out->put(0x0B);
    _out->write("NETSCAPE2.0", 11);
    // The sub-block holds three bytes: the id 1 and a 16-bit loop count, where 0 means endless.
    _out->put(0x03);
    _out->put(0x01);
    WriteShort(_repeat);
    _out->put(0);
}

void GifEncoder::WriteControlExtension() {
    _out->put(0x21);
    _out->put(static_cast<char>(0xF9));
    _out->put(0x04);
    // Later frames: disposal 1 (leave in place) with the transparency flag.
    _out->put(static_cast<char>(_firstFrame ? 0 : (1 << 2) | 1));
    WriteShort(_delay);
    _out->put(static_cast<char>(_transparentIndex));
    _out->put(0);
}

// Each frame covers the whole image from 0,0; unchanged areas are left to the transparent index
// rather than cropped.
void GifEncoder::WriteImageDescriptor() {
    _out->put(0x2C);
    WriteShort(0);
    WriteShort(0);
    WriteShort(_width);
    WriteShort(_height);
    const bool localTable = !_firstFrame && _framesPerColorSample == 0;
    _out->put(static_cast<char>(localTable ? 0x80 | PALETTE_SIZE_CODE : 0));
}

// GIF numbers are little-endian, and only the low 16 bits go out: 600 is 0x0258, written as 58 02.
void GifEncoder::WriteShort(int value) {
    _out->put(static_cast<char>(value & 0xFF));
    _out->put(static_cast<char>((value >> 8) & 0xFF));
}

void GifEncoder::CheckStream() const {
    if (!*_out) throw std::ios_base::failure("Writing the image failed");
}

void GifEncoder::DiscardOwnFile() {
    if (!_ownFile) return;
    // The stream is closed before the removal, since some platforms refuse to delete an open file.
    // The error code keeps the removal from throwing inside the destructor.
    _ownFile.reset();
    std::error_code ignored;
    if (!_temporary.empty()) std::filesystem::remove(_temporary, ignored);
    _temporary.clear();
}

// Clears what belongs to one image. Repeat, delay, sampling factor and frames per colour sample
// stay for the next one, while the dropped networks make it learn its own palette.
void GifEncoder::Reset() {
    _firstFrame = true;
    _out = nullptr;
    _colours.clear();
    _nearestCache.clear();
    _nearest.clear();
    _indexes.clear();
    _shown.clear();
    _used = {};
    _transparentIndex = 0;
    _sharedNetwork.reset();
    _frameNetwork.reset();
    _nearestOther.clear();
    _nearestOtherExcluded = -1;
}

} // namespace quelvar::sharing
