// The GIF writer at the grabber's settings against giflib's own quantiser and
// encoder, on the same 60 frames: a still background with moving shapes. Each
// reports its image's size and how close the decoded frames come to the
// originals (peak signal-to-noise ratio in dB, higher is closer). gifsicle, the peer for size,
// re-encodes our image: ours should stay within 1.01 times its plain re-encoding.
#include "sharing/GifDecode.h"
#include "sharing/gif/GifEncoder.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using quelvar::sharing::GifEncoder;
using quelvar::sharing::GifFrame;

namespace {

constexpr int WIDTH = 480;
// At four bytes a pixel, a 480 by 270 frame takes 518,400 bytes, so the 60 frames hold about 31
// MB.
constexpr int HEIGHT = 270;
constexpr int FRAMES = 60;
constexpr int DELAY_HUNDREDTHS = 50;

// Built on the first call and then shared, so both encoders and the quality score work from
// identical pixels.
const std::vector<GifFrame>& Frames() {
    static const std::vector<GifFrame> frames = [] {
        std::vector<GifFrame> made;
        for (int f = 0; f < FRAMES; ++f) {
            GifFrame frame{WIDTH, HEIGHT, std::vector<std::uint8_t>(static_cast<size_t>(WIDTH) * HEIGHT * 4),
                           nullptr};
            // The ball's centre moves from x = 40 to 394 and the box's left edge from 400 to 105,
            // so both stay inside the picture in every frame.
            const int ballX = 40 + f * 6;
            const int ballY = 135 + static_cast<int>(60 * std::sin(f * 0.3));
            const int boxX = 400 - f * 5;
            for (int y = 0; y < HEIGHT; ++y)
                for (int x = 0; x < WIDTH; ++x) {
                    // A still background: a gradient sky over a dark floor.
                    int r = 20 + x / 8, g = 30 + y / 3, b = 90 + (x + y) / 12;
                    // The floor alternates between grey 35 and grey 45 in stripes 40 pixels wide:
                    // x = 0 to 39 gives 35, x = 40 to 79 gives 45.
                    if (y > 200) r = g = b = 35 + (x / 40) % 2 * 10;
                    const int dx = x - ballX, dy = y - ballY;
                    if (dx * dx + dy * dy < 400) r = 230, g = 180, b = 40;
                    // Tested last, so the box covers the ball where they meet. Its green rises
                    // from 40 to 99 over the clip, which gives every frame a box colour of its
                    // own.
                    if (x >= boxX && x < boxX + 50 && y >= 150 && y < 200) r = 180, g = 40 + f, b = 60;
                    // Rows are stored bottom first: picture row 0 goes to stored row 269. Every
                    // reader of these frames has to flip y in the same way.
                    auto* pixel = &frame.Data[(static_cast<size_t>(HEIGHT - 1 - y) * WIDTH + x) * 4];
                    pixel[0] = static_cast<std::uint8_t>(r);
                    pixel[1] = static_cast<std::uint8_t>(g);
                    pixel[2] = static_cast<std::uint8_t>(b);
                    pixel[3] = 255;
                }
            made.push_back(std::move(frame));
        }
        return made;
    }();
    return frames;
}

// Over every channel of every pixel of every frame, as a viewer shows them.
double PeakSignalToNoise(const std::string& image) {
    const auto decoded = quelvar::sharing::testing::DecodeGif(image);
    const auto& frames = Frames();
    // An image that fails to decode, or has the wrong number of frames, scores 0. The check also
    // keeps the loops below from indexing past the decoded frames.
    if (decoded.Error != 0 || decoded.Shown.size() != frames.size()) return 0;
    double squares = 0;
    for (size_t f = 0; f < frames.size(); ++f)
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const auto* pixel = &frames[f].Data[(static_cast<size_t>(HEIGHT - 1 - y) * WIDTH + x) * 4];
                const std::uint32_t shown = decoded.Shown[f][static_cast<size_t>(y) * WIDTH + x];
                for (int channel = 0; channel < 3; ++channel) {
                    // Decoded pixels are packed with red at bit 16, green at bit 8 and blue at bit
                    // 0, and run top row first, unlike the originals. Alpha is left out of the
                    // score.
                    const double error = static_cast<double>(pixel[channel]) -
                                         static_cast<double>((shown >> (16 - 8 * channel)) & 0xFF);
                    squares += error * error;
                }
            }
    const double mean = squares / (static_cast<double>(frames.size()) * WIDTH * HEIGHT * 3);
    // A mean squared error of 65.025 gives 30 dB. Identical frames give a mean of 0 and so an
    // infinite result.
    return 10 * std::log10(255.0 * 255.0 / mean);
}

// The palette is built from all the frames before the first one is added, and the text is taken
// only after Finish. The stream is declared before the encoder, so it outlives the encoder that
// writes to it.
std::string EncodeOurs() {
    const auto& frames = Frames();
    std::ostringstream out;
    GifEncoder encoder(0, 10);
    // The encoder's delay is in a unit ten times finer than giflib's, so 50 hundredths become 500.
    encoder.SetDelay(DELAY_HUNDREDTHS * 10);
    encoder.SetFramesPerColorSample(1);
    encoder.Start(&out);
    encoder.BuildPalette(frames);
    for (const auto& frame : frames)
        encoder.AddFrame(&frame);
    encoder.Finish();
    return out.str();
}

void BM_QuelvarGifWriter(benchmark::State& state) {
    std::string image;
    for (auto _ : state) {
        image = EncodeOurs();
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["bytes"] = static_cast<double>(image.size());
    // Scored once on the last image, after the loop, so decoding is not timed.
    state.counters["psnr_db"] = PeakSignalToNoise(image);
}

// giflib calls this for each piece of output. UserData is the string given to EGifOpen, and
// returning the full length tells giflib that the write succeeded.
int WriteToString(GifFileType* file, const GifByteType* data, int length) {
    static_cast<std::string*>(file->UserData)
        ->append(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    return length;
}

void BM_Giflib(benchmark::State& state) {
    const auto& frames = Frames();
    const size_t pixels = static_cast<size_t>(WIDTH) * HEIGHT;
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indexes(pixels);
    std::string image;
    for (auto _ : state) {
        std::string out;
        int error = 0;
        GifFileType* file = EGifOpen(&out, WriteToString, &error);
        // Must come before the screen descriptor, because that call writes the file header with
        // the version in it.
        EGifSetGifVersion(file, true);
        // No global colour map is given, so each frame has to bring its own.
        EGifPutScreenDesc(file, WIDTH, HEIGHT, 8, 0, nullptr);
        // Loop for ever, as the grabber's images do.
        const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        // Sub-block number 1, then the repeat count as two bytes, low byte first; a count of 0
        // means no end.
        const GifByteType loop[] = {1, 0, 0};
        EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE);
        EGifPutExtensionBlock(file, sizeof netscape, netscape);
        EGifPutExtensionBlock(file, sizeof loop, loop);
        EGifPutExtensionTrailer(file);
        for (const auto& frame : frames) {
            // Top row first, one plane per channel.
            for (int y = 0; y < HEIGHT; ++y)
                for (int x = 0; x < WIDTH; ++x) {
                    const auto* pixel = &frame.Data[(static_cast<size_t>(HEIGHT - 1 - y) * WIDTH + x) * 4];
                    const size_t at = static_cast<size_t>(y) * WIDTH + x;
                    red[at] = pixel[0];
                    green[at] = pixel[1];
                    blue[at] = pixel[2];
                }
            // Set again for each frame, because the quantiser reads the wanted number of colours
            // from it and writes back the number it made.
            int colours = 256;
            GifColorType palette[256];
            GifQuantizeBuffer(WIDTH, HEIGHT, &colours, red.data(), green.data(), blue.data(), indexes.data(),
                              palette);
            // The map size must be a power of two, so the full 256 is passed whatever number the
            // quantiser returned.
            ColorMapObject* map = GifMakeMapObject(256, palette);
            GraphicsControlBlock control{DISPOSE_DO_NOT, false, DELAY_HUNDREDTHS, NO_TRANSPARENT_COLOR};
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            // A graphics control block applies to the image that follows it, so it has to be
            // written before the image descriptor.
            EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, extension);
            EGifPutImageDesc(file, 0, 0, WIDTH, HEIGHT, false, map);
            for (int y = 0; y < HEIGHT; ++y)
                EGifPutLine(file, &indexes[static_cast<size_t>(y) * WIDTH], WIDTH);
            // The image descriptor call took its own copy of the map, so this one is freed here
            // for each frame.
            GifFreeMapObject(map);
        }
        // Closing writes the end of the file into out, so the string may be moved away only
        // afterwards.
        EGifCloseFile(file, &error);
        image = std::move(out);
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["bytes"] = static_cast<double>(image.size());
    state.counters["psnr_db"] = PeakSignalToNoise(image);
}

// gifsicle over our image: its plain re-encoding (our frames, its LZW) and its -O3, which also
// crops later frames to what changed; ours keeps every frame at the full canvas. Wall time of
// the whole process, so it includes gifsicle's start.
void BM_Gifsicle(benchmark::State& state, const char* options) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quelvar_bench_gif_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto ours = EncodeOurs();
    const auto input = folder / "ours.gif";
    const auto output = folder / "gifsicle.gif";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before gifsicle starts.
    std::ofstream(input, std::ios::binary) << ours;
    // The quotes keep a path with spaces in one piece. The options stay unquoted, so an empty
    // string adds no argument.
    const std::string command =
        std::string("gifsicle ") + options + " '" + input.string() + "' -o '" + output.string() + "'";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("gifsicle failed (is it installed?)");
            break;
        }
        // The work happens in a child process, whose CPU time the library would not count, so the
        // elapsed time is handed over by hand. This goes with UseManualTime at the registrations.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ifstream in(output, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    state.counters["bytes"] = static_cast<double>(image.size());
    // Above 1 means our image is the larger: 1,010,000 bytes against 1,000,000 gives 1.01, the
    // limit for the plain run.
    state.counters["ours/theirs bytes"] =
        static_cast<double>(ours.size()) / static_cast<double>(image.size());
    state.counters["psnr_db"] = PeakSignalToNoise(image);
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_QuelvarGifWriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Giflib)->Unit(benchmark::kMillisecond)->Iterations(3);
// The word after the function names the run in the report, and the string after it is passed as
// options.
BENCHMARK_CAPTURE(BM_Gifsicle, plain, "")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Gifsicle, O3, "-O3")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
