/*
 * Encodes small frames with GifEncoder and checks the output in two ways: byte by byte against the
 * GIF layout, and as pixels after a round trip through DecodeGif. Encode makes the encoder's calls
 * in order: Start, BuildPalette, AddFrame for each frame, Finish. The offsets in the byte checks
 * add up fixed sizes: 13 for header and screen descriptor, 768 for the global palette, 19 for the
 * loop extension, 8 for a graphic control block and 10 for an image descriptor. Colours are
 * compared by distance, since a palette of 256 entries need not hold them exactly.
 */
#include "sharing/GifDecode.h"
#include "support/TempFolder.h"

#include "platform/files/Files.h"
#include "sharing/gif/GifEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::sharing;
using namespace quelvar::sharing::testing;

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t BLACK = 0x000000;

// The grabber's settings: loop for ever, sampling 10, 500 ms, one shared palette.
std::string Encode(const std::vector<GifFrame>& frames, int repeat = 0, int framesPerColorSample = 1) {
    std::ostringstream out;
    GifEncoder encoder(repeat, 10);
    encoder.SetDelay(500);
    encoder.SetFramesPerColorSample(framesPerColorSample);
    encoder.Start(&out);
    encoder.BuildPalette(frames);
    for (const auto& frame : frames)
        encoder.AddFrame(&frame);
    encoder.Finish();
    return out.str();
}

// Taking ints lets values above 127 and variables such as nearestBlack be listed without a
// narrowing error. Bytes are pushed one by one, so zeros are kept where a C string would end.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// Skips the LZW minimum code size and the data sub-blocks that start at offset.
size_t SkipImageData(const std::string& gif, size_t offset) {
    ++offset;
    // Each sub-block is a length byte followed by that many bytes, and a length of 0 ends the
    // data. The casts matter because a plain char may be signed, which would make a full block's
    // 255 into -1. For the bytes 08 02 AA BB 00 at offset 0, the walk goes to 1, then 4, and
    // returns 5.
    while (static_cast<unsigned char>(gif[offset]) != 0)
        offset += 1 + static_cast<unsigned char>(gif[offset]);
    return offset + 1;
}

// Sums the differences of the three channels, so the result runs from 0 to 765. The colour
// 0x0A141E against an entry of 10, 20, 33 gives 3.
int Manhattan(std::uint32_t a, const std::uint8_t* entry) {
    return std::abs(static_cast<int>(a >> 16 & 0xFF) - entry[0]) +
           std::abs(static_cast<int>(a >> 8 & 0xFF) - entry[1]) +
           std::abs(static_cast<int>(a & 0xFF) - entry[2]);
}

// Unpacks the second colour into three bytes so that both overloads measure in the same way.
int Manhattan(std::uint32_t a, std::uint32_t b) {
    const std::uint8_t entry[] = {static_cast<std::uint8_t>(b >> 16), static_cast<std::uint8_t>(b >> 8),
                                  static_cast<std::uint8_t>(b)};
    return Manhattan(a, entry);
}

TEST(GifEncoderTest, HeaderBytesOfA700x338ImageAndOfItsLaterFrame) {
    const auto frame = MakeFrame(700, 338, [](int x, int y) { return PackRgb(x % 256, y % 256, 90); });
    const std::string gif = Encode({frame, frame});

    // Sizes are stored low byte first: 700 is 0x02BC and 338 is 0x0152. In 0xF7 the top bit
    // announces a global table and the low three bits give its size, 2^(7 + 1) = 256 entries.
    std::string expected = "GIF89a" + Bytes({0xBC, 0x02, 0x52, 0x01, 0xF7, 0x00, 0x00});
    ASSERT_EQ(gif.substr(0, 13), expected);
    const auto palette = gif.substr(13, 768);
    // The loop extension comes first, with a count of 0 for endless. The control block's 0x32 is
    // 50 hundredths, from the 500 ms set in Encode, and its flags of 0 leave transparency off for
    // the first frame. The last byte, 0x08, is the LZW minimum code size, which is why
    // SkipImageData starts one byte before the end of this string.
    const std::string afterPalette =
        Bytes({0x21, 0xFF, 0x0B}) + "NETSCAPE2.0" + Bytes({0x03, 0x01, 0x00, 0x00, 0x00}) +
        Bytes({0x21, 0xF9, 0x04, 0x00, 0x32, 0x00, 0x00, 0x00}) +
        Bytes({0x2C, 0x00, 0x00, 0x00, 0x00, 0xBC, 0x02, 0x52, 0x01, 0x00, 0x08});
    ASSERT_EQ(gif.substr(13 + 768, afterPalette.size()), afterPalette);

    // The second frame: transparency on, the used entry nearest black, no local table.
    const size_t second = SkipImageData(gif, 13 + 768 + afterPalette.size() - 1);
    const auto decoded = DecodeGif(gif);
    ASSERT_EQ(decoded.Error, 0);
    int nearestBlack = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < 256; ++i) {
        // Entries the first frame never used are passed over, even if they are darker: only a used
        // one may become the transparent index.
        if (std::find(decoded.Rasters[0].begin(), decoded.Rasters[0].end(), i) == decoded.Rasters[0].end())
            continue;
        // Read as unsigned, since palette bytes above 127 could otherwise turn negative. Only the
        // order of distances matters here, so the squares are not rooted.
        const auto* entry = reinterpret_cast<const unsigned char*>(&palette[static_cast<size_t>(i) * 3]);
        const int distance = entry[0] * entry[0] + entry[1] * entry[1] + entry[2] * entry[2];
        if (distance < bestDistance) {
            bestDistance = distance;
            nearestBlack = i;
        }
    }
    // The flags 0x05 combine disposal 1, which leaves the earlier picture in place (1 << 2), with
    // the transparency bit (1). Disposal 1 is what lets transparent pixels show the frame before.
    EXPECT_EQ(gif.substr(second, 8), Bytes({0x21, 0xF9, 0x04, 0x05, 0x32, 0x00, nearestBlack, 0x00}));
    // The final 0x00 is the descriptor's flags byte: no local table, so the frame draws on the
    // shared palette.
    EXPECT_EQ(gif.substr(second + 8, 10),
              Bytes({0x2C, 0x00, 0x00, 0x00, 0x00, 0xBC, 0x02, 0x52, 0x01, 0x00}));
    // An unchanged frame is all transparent.
    EXPECT_TRUE(std::all_of(decoded.Rasters[1].begin(), decoded.Rasters[1].end(),
                            [&](int index) { return index == nearestBlack; }));
    // 0x3B is the GIF trailer, which ends the stream.
    EXPECT_EQ(gif.back(), 0x3B);
}

TEST(GifEncoderTest, RepeatDecidesTheLoopExtension) {
    const auto frame = SolidFrame(8, 8, 0x336699);
    const std::string looping = Encode({frame}, 0);
    EXPECT_EQ(looping.substr(13 + 768, 3), Bytes({0x21, 0xFF, 0x0B}));
    // Offset 15 into the extension passes its 3 opening bytes, the 11 of the name and one length
    // byte. What follows is the block id 1 and the loop count, low byte first.
    EXPECT_EQ(looping.substr(13 + 768 + 15, 3), Bytes({0x01, 0x00, 0x00}));
    const std::string threeTimes = Encode({frame}, 3);
    EXPECT_EQ(threeTimes.substr(13 + 768 + 15, 3), Bytes({0x01, 0x03, 0x00}));
    const std::string once = Encode({frame}, -1);
    // With -1 there is no loop extension, so the control block follows the palette directly and
    // the image is shorter by the extension's 19 bytes.
    EXPECT_EQ(once.substr(13 + 768, 4), Bytes({0x21, 0xF9, 0x04, 0x00}));
    EXPECT_EQ(once.size(), looping.size() - 19);
    EXPECT_EQ(DecodeGif(once).Shown.size(), 1u);
}

TEST(GifEncoderTest, DelayIsHundredthsRoundedHalfToEven) {
    // Ties go to the even neighbour: 25 ms is 2.5 hundredths and becomes 2, while 35 ms is 3.5 and
    // becomes 4. The values 14 and 16 show ordinary rounding down and up.
    const std::pair<int, int> cases[] = {{500, 50}, {25, 2}, {35, 4}, {14, 1}, {16, 2}, {0, 0}};
    for (const auto& [milliseconds, hundredths] : cases) {
        GifEncoder encoder(0, 10);
        encoder.SetDelay(milliseconds);
        EXPECT_EQ(encoder.Delay(), hundredths) << milliseconds;
    }
}

TEST(GifEncoderTest, MisuseRaisesItsErrors) {
    GifFrame frame = SolidFrame(8, 8, WHITE);
    GifEncoder encoder(0, 10);
    // Returns the text of what the action throws, or a fixed text when it throws nothing, so a
    // missing exception fails the comparison instead of passing unnoticed.
    const auto message = [](auto action) {
        try {
            action();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(message([&] { encoder.AddFrame(&frame); }), "Call Start() before adding frames to the gif.");
    EXPECT_EQ(message([&] { encoder.Finish(); }), "Can't finish a non-started gif.");
    // The cast picks the stream overload, as Start also accepts a path. The refused call leaves
    // the encoder unstarted and usable, so the Start below succeeds.
    EXPECT_EQ(message([&] { encoder.Start(static_cast<std::ostream*>(nullptr)); }), "Stream is null.");
    std::ostringstream out;
    encoder.Start(&out);
    EXPECT_EQ(message([&] { encoder.AddFrame(nullptr); }), "Can't add a null frame to the gif.");
    encoder.AddFrame(&frame);
    // The first frame added fixes the image size, so a frame of 9 by 8 is refused after one of 8
    // by 8. The refusal does not end the image: Finish still works afterwards.
    GifFrame other = SolidFrame(9, 8, WHITE);
    EXPECT_THROW(encoder.AddFrame(&other), std::invalid_argument);
    encoder.Finish();
    EXPECT_EQ(message([&] { encoder.Finish(); }), "Can't finish a non-started gif.");

    // Finished, it starts another image with a header of its own.
    std::ostringstream again;
    encoder.Start(&again);
    encoder.AddFrame(&other);
    encoder.Finish();
    EXPECT_EQ(DecodeGif(again.str()).Width, 9);
}

TEST(GifEncoderTest, SharedPaletteLearnsFromEveryNthFrameAndLeavesTheRestBlack) {
    std::vector<GifFrame> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(SolidFrame(2, 2, PackRgb(10 + i, 20 + i, 30 + i)));
    // Pixel order: the top row first, though the data stores the bottom row first.
    frames[0].Data[0] = 99;
    const auto red = [](const LearningData& data, size_t pixel) { return data.Pixel(pixel)[0]; };
    const auto fromFive = GifEncoder::SharedLearningData(frames, 2);
    // Frames 0, 2 and 4 are sampled, with 4 pixels each.
    ASSERT_EQ(fromFive.PixelCount(), 3u * 4);
    // Data[0] is the red byte of the bottom left pixel. In a 2 by 2 frame read from the top, that
    // is pixel 2, after the two of the top row.
    EXPECT_EQ(red(fromFive, 2), 99);
    EXPECT_EQ(red(fromFive, 0), 10);
    EXPECT_EQ(fromFive.Pixel(4), (std::array<std::uint8_t, 3>{12, 22, 32}));
    EXPECT_EQ(red(fromFive, 8), 14);

    frames.pop_back();
    const auto fromFour = GifEncoder::SharedLearningData(frames, 2);
    // The room is frames / step + 1 samples, so four frames also get 4 / 2 + 1 = 3. Only frames 0
    // and 2 fill theirs, and pixels 8 to 11 stay black.
    ASSERT_EQ(fromFour.PixelCount(), 3u * 4);
    EXPECT_EQ(red(fromFour, 4), 12);
    for (size_t pixel = 8; pixel < 12; ++pixel)
        EXPECT_EQ(fromFour.Pixel(pixel), (std::array<std::uint8_t, 3>{0, 0, 0})) << pixel;

    // One frame per sample keeps a frame's room black too.
    EXPECT_EQ(GifEncoder::SharedLearningData(frames, 1).PixelCount(), 5u * 4);
}

// The nearest palette entry's distance to the colour.
int NearestDistance(const std::array<std::uint8_t, 768>& palette, std::uint32_t colour) {
    int nearest = std::numeric_limits<int>::max();
    for (size_t i = 0; i < 256; ++i)
        nearest = std::min(nearest, Manhattan(colour, &palette[i * 3]));
    return nearest;
}

// Over a million pixels the shared palette learns from a bounded share of them,
// which must still reach the last frame: only it holds red.
TEST(GifEncoderTest, ABoundedSharedPaletteStillLearnsTheLastFramesColours) {
    constexpr std::uint32_t RED = 0xFF0000;
    std::vector<GifFrame> frames;
    for (int i = 0; i < 40; ++i)
        frames.push_back(
            MakeFrame(200, 150, [i](int x, int y) { return PackRgb(30 + i, 60 + x / 4, 90 + y / 3); }));
    // The 41 frames of 200 * 150 pixels make 1,230,000. The earlier frames keep red at 69 or
    // below, so no colour of theirs can pass for this one.
    frames.push_back(SolidFrame(200, 150, RED));
    std::ostringstream out;
    GifEncoder encoder(0, 10);
    encoder.SetFramesPerColorSample(1);
    encoder.Start(&out);
    encoder.BuildPalette(frames);
    for (const auto& frame : frames)
        encoder.AddFrame(&frame);
    encoder.Finish();
    const auto decoded = DecodeGif(out.str());
    ASSERT_EQ(decoded.Error, 0);
    EXPECT_LE(NearestDistance(decoded.GlobalPalette, RED), 6);
    // A good palette entry is not enough: the last frame must also be drawn with it.
    EXPECT_LE(Manhattan(decoded.Shown.back()[0], RED), 6);

    // However small the budget, learning walks over all the data twice.
    NeuQuant network(10, 1);
    // The data has room for 41 + 1 frames, so the red pixels are followed by a frame's worth of
    // black.
    network.Process(GifEncoder::SharedLearningData(frames, 1));
    const auto map = network.ColourMap();
    std::array<std::uint8_t, 768> palette{};
    std::copy(map.begin(), map.end(), palette.begin());
    EXPECT_LE(NearestDistance(palette, RED), 12);
}

// Every pixel shows the colour its frame encoded for it: its nearest entry, or,
// where that is the transparent entry, its nearest other entry, unless the
// transparent index kept the same colour already shown.
void ExpectShownAsEncoded(const std::vector<GifFrame>& frames, const DecodedGif& decoded) {
    ASSERT_EQ(decoded.Shown.size(), frames.size());
    for (size_t f = 0; f < frames.size(); ++f) {
        // This is -1 for a frame without transparency. No entry matches it then, so the flag below
        // stays false and the plain nearest distance is expected. Entries are read from the global
        // palette, so frames with local tables cannot be checked here.
        const int transparent = decoded.TransparentIndexes[f];
        int mismatches = 0;
        for (int y = 0; y < decoded.Height; ++y)
            for (int x = 0; x < decoded.Width; ++x) {
                const auto* pixel =
                    &frames[f].Data[(static_cast<size_t>(decoded.Height - 1 - y) * decoded.Width + x) * 4];
                const auto source = PackRgb(pixel[0], pixel[1], pixel[2]);
                int nearest = std::numeric_limits<int>::max();
                int nearestOther = nearest;
                bool nearestIsTransparentOnly = false;
                for (int i = 0; i < 256; ++i) {
                    // Distances are compared, not indexes, so it does not matter which of several
                    // equally near entries the encoder picked. A tie with a visible entry clears
                    // the flag, since that entry can be drawn as it is.
                    const int distance =
                        Manhattan(source, &decoded.GlobalPalette[static_cast<size_t>(i) * 3]);
                    if (distance < nearest) {
                        nearest = distance;
                        nearestIsTransparentOnly = i == transparent;
                    } else if (distance == nearest && i != transparent) {
                        nearestIsTransparentOnly = false;
                    }
                    if (i != transparent) nearestOther = std::min(nearestOther, distance);
                }
                const size_t at = static_cast<size_t>(y) * decoded.Width + x;
                const int shown = Manhattan(source, decoded.Shown[f][at]);
                bool transparentColourShown = false;
                // The transparent index draws nothing, so its colour appears only where the
                // previous frame already showed it.
                if (f > 0 && transparent >= 0) {
                    const auto* entry = &decoded.GlobalPalette[static_cast<size_t>(transparent) * 3];
                    transparentColourShown =
                        decoded.Shown[f - 1][at] == PackRgb(entry[0], entry[1], entry[2]);
                }
                // Suppose the transparent entry is at distance 0 from the source and the next best
                // at 9. Where the previous frame showed the transparent entry's colour, 0 is
                // expected; elsewhere the pixel has to be drawn with the other entry, giving 9.
                const int expected =
                    nearestIsTransparentOnly && !transparentColourShown ? nearestOther : nearest;
                if (shown != expected) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "frame " << f;
    }
}

TEST(GifEncoderTest, DecodedFramesShowWhatEachFrameEncoded) {
    std::vector<GifFrame> frames;
    frames.push_back(SolidFrame(24, 16, WHITE));
    frames.push_back(SolidFrame(24, 16, BLACK));
    // An 8 pixel wide box moves 6 to the right each time: columns 0 to 7, then 6 to 13, then 12 to
    // 19. Two columns stay the same between neighbours, and the uncovered ones have to return to
    // the background.
    for (int shift = 0; shift < 3; ++shift)
        frames.push_back(MakeFrame(24, 16, [shift](int x, int y) {
            if (x >= shift * 6 && x < shift * 6 + 8 && y > 4) return PackRgb(200, 40, 40);
            return y < 4 ? BLACK : PackRgb(x * 10, y * 15, 60);
        }));
    frames.push_back(SolidFrame(24, 16, BLACK));
    const auto decoded = DecodeGif(Encode(frames));
    ASSERT_EQ(decoded.Error, 0);
    ExpectShownAsEncoded(frames, decoded);

    // The black frame after the white one shows no white pixel.
    EXPECT_TRUE(std::none_of(decoded.Shown[1].begin(), decoded.Shown[1].end(),
                             [](std::uint32_t rgb) { return Manhattan(rgb, WHITE) < 300; }));
    // Neither does the last one, over the coloured frames.
    EXPECT_TRUE(std::all_of(decoded.Shown[5].begin(), decoded.Shown[5].end(),
                            [](std::uint32_t rgb) { return Manhattan(rgb, BLACK) < 30; }));
}

TEST(GifEncoderTest, PerFramePalettesCarryLocalTables) {
    std::vector<GifFrame> frames = {SolidFrame(8, 8, PackRgb(250, 10, 10)),
                                    SolidFrame(8, 8, PackRgb(10, 10, 250))};
    const std::string gif = Encode(frames, 0, 0);
    // Skips header, palette, loop extension, control block and descriptor, and so lands on the
    // first frame's code size byte.
    const size_t second = SkipImageData(gif, 13 + 768 + 19 + 8 + 10);
    // Byte 9 of the descriptor holds its flags: 0x87 has the local table bit set and a size of
    // 2^(7 + 1) = 256 entries.
    EXPECT_EQ(static_cast<unsigned char>(gif[second + 8 + 9]), 0x87);
    const auto decoded = DecodeGif(gif);
    ASSERT_EQ(decoded.Error, 0);
    EXPECT_LT(Manhattan(decoded.Shown[1][0], PackRgb(10, 10, 250)), 12);
}

TEST(GifEncoderTest, FileIsReplacedWholeAndAFailedImageLeavesNothing) {
    TempFolder folder;
    const auto path = folder / "GifCapture.gif";
    // The old file is far longer than the new image, so any of it left behind would show in the
    // comparison below.
    ASSERT_TRUE(platform::files::WriteFileReplacing(path, std::string(100000, 'x')));
    const auto frame = SolidFrame(8, 8, 0x445566);
    {
        GifEncoder encoder(0, 10);
        encoder.SetDelay(500);
        encoder.Start(path);
        encoder.AddFrame(&frame);
        encoder.Finish();
    }
    const auto written = platform::files::ReadFile(path);
    ASSERT_TRUE(written.has_value());
    // This encoder was given neither a sampling nor a BuildPalette call, yet its file must equal
    // what Encode makes with 6 frames per sample. Comparing inside EXPECT_TRUE prints the size on
    // failure, not the binary content.
    EXPECT_TRUE(*written == Encode({frame}, 0, 6)) << written->size();

    const auto failed = folder / "Failed.gif";
    {
        GifEncoder encoder(0, 10);
        encoder.Start(failed);
        encoder.AddFrame(&frame);
        // The size mismatch throws and Finish is never called, so the encoder is destroyed with
        // its image incomplete.
        const auto wrong = SolidFrame(4, 4, 0);
        EXPECT_THROW(encoder.AddFrame(&wrong), std::invalid_argument);
    }
    // Only GifCapture.gif may remain: neither Failed.gif nor a temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    GifEncoder encoder(0, 10);
    // Start itself reports a folder that does not exist, before any frame is added.
    EXPECT_THROW(encoder.Start(folder / "missing/folder/x.gif"), std::ios_base::failure);
}

} // namespace
