/*
 * Checks which frames of a recorded run Worker::SelectFrames keeps, and how Worker::Difference
 * measures one frame against another. A Fixture builds the run with a texture of its own for each
 * frame; after the selection, Numbers turns textures back into one-based frame numbers, so that
 * the outcome can be compared with a list built from Range. Runs of 1, 20, 30 and 90 frames meet
 * the same settings from GrabberSelection. In each expected list the last frame stands twice.
 */
#include "platform/log/Log.h"
#include "sharing/recorder/Worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace quelvar;
using namespace quelvar::sharing;

namespace {

constexpr int PIXELS = 100;

// Frame i carries texture i, so a frame's identity survives identical pixels.
struct Fixture {
    std::vector<GifFrame> Frames;
    std::vector<platform::Texture2D*> Textures;

    // Textures holds bare pointers for lookup while the frame shares ownership, so the two vectors
    // must grow together and entry i of both must belong to the same frame.
    void Add(std::vector<std::uint8_t> data) {
        auto texture = std::make_shared<platform::Texture2D>(1, 1);
        Textures.push_back(texture.get());
        Frames.push_back({PIXELS, 1, std::move(data), texture});
    }

    std::vector<int> Numbers(const std::vector<GifFrame>& selected) const {
        std::vector<int> numbers;
        for (const auto& frame : selected) {
            // A texture that is not in the run comes out as Textures.size() + 1 and so fails the
            // comparison.
            const auto found = std::find(Textures.begin(), Textures.end(), frame.Texture.get());
            numbers.push_back(static_cast<int>(found - Textures.begin()) + 1);
        }
        return numbers;
    }
};

std::vector<std::uint8_t> Solid(std::uint8_t value) {
    return std::vector<std::uint8_t>(PIXELS * 4, value);
}

FrameSelection GrabberSelection() {
    return {true, 57, 25, 0.05f, 0.03f};
}

// Both ends are included, and step must be positive or the loop would not stop at last. Range(1,
// 29, 2) gives 1, 3, up to 29: 15 numbers.
std::vector<int> Range(int first, int last, int step = 1) {
    std::vector<int> numbers;
    for (int n = first; n <= last; n += step)
        numbers.push_back(n);
    return numbers;
}

TEST(FrameSelectionTest, ShortRunsKeepEveryFrameAndEndOnTheLastTwice) {
    Fixture run;
    for (int i = 0; i < 20; ++i)
        run.Add(Solid(7));
    auto expected = Range(1, 20);
    expected.push_back(20);
    EXPECT_EQ(run.Numbers(Worker::SelectFrames(run.Frames, GrabberSelection())), expected);

    Fixture single;
    single.Add(Solid(1));
    EXPECT_EQ(single.Numbers(Worker::SelectFrames(single.Frames, GrabberSelection())),
              (std::vector<int>{1, 1}));
}

TEST(FrameSelectionTest, IdenticalMediumRunDropsEveryFrameAfterAKeptOne) {
    Fixture run;
    for (int i = 0; i < 30; ++i)
        run.Add(Solid(7));
    auto expected = Range(1, 29, 2);
    expected.insert(expected.end(), {30, 30});
    const auto selected = Worker::SelectFrames(run.Frames, GrabberSelection());
    EXPECT_EQ(run.Numbers(selected), expected);
    EXPECT_EQ(selected.size(), 17u);

    // Without skipping, nothing is dropped.
    FrameSelection off = GrabberSelection();
    off.CanSkipFrames = false;
    EXPECT_EQ(Worker::SelectFrames(run.Frames, off).size(), 31u);
}

TEST(FrameSelectionTest, LongRunOfDistinctFramesIsCutToFiftySixPlusTheLastTwice) {
    platform::CapturingLogSink log;
    // Frame i changes its first changed[i] pixels from frame i - 1: distinct
    // differences of 6 % to 94 %, all above the 5 % threshold.
    Fixture run;
    std::vector<int> changed(90, 100);
    std::vector<std::uint8_t> data = Solid(0);
    run.Add(data);
    for (int i = 1; i < 90; ++i) {
        // 31 and 89 share no factor, so the 89 values are all different and the sort below meets
        // no ties: i = 1 gives 6 + 31 = 37, i = 3 gives 6 + 93 % 89 = 10.
        changed[i] = 6 + (i * 31) % 89;
        // data carries over between frames and i exceeds every value written earlier, so exactly
        // changed[i] pixels differ.
        for (int pixel = 0; pixel < changed[i]; ++pixel)
            data[pixel * 4] = static_cast<std::uint8_t>(i);
        run.Add(data);
    }
    // Candidates are frames 1 to 88 of the 89 kept (the last of the list never is):
    // the 33 with the fewest changed pixels go.
    std::vector<int> candidates = Range(1, 87);
    std::sort(candidates.begin(), candidates.end(), [&](int a, int b) { return changed[a] < changed[b]; });
    std::vector<int> expected;
    // Indexes 0 to 88 less the 33 dropped leave 56; the last frame twice makes 58.
    for (int i = 0; i <= 88; ++i)
        if (std::find(candidates.begin(), candidates.begin() + 33, i) == candidates.begin() + 33)
            expected.push_back(i + 1);
    expected.insert(expected.end(), {90, 90});

    const auto selected = Worker::SelectFrames(run.Frames, GrabberSelection());
    EXPECT_EQ(selected.size(), 58u);
    EXPECT_EQ(run.Numbers(selected), expected);
    // Frame 2 against frame 1: 37 of 100 pixels.
    ASSERT_FALSE(log.Texts(platform::LogLevel::Info).empty());
    EXPECT_EQ(log.Texts(platform::LogLevel::Info)[0], "Frame Difference: 0.37");
}

TEST(FrameSelectionTest, DifferenceIsTheShareOfDifferingPixels) {
    GifFrame a{PIXELS, 1, Solid(1), nullptr};
    GifFrame b = a;
    // Only the fourth byte of each pixel changes: one differing byte is enough for a pixel to
    // count.
    for (int pixel = 0; pixel < 25; ++pixel)
        b.Data[pixel * 4 + 3] = 0;
    EXPECT_FLOAT_EQ(Worker::Difference(b, &a), 0.25f);
    EXPECT_FLOAT_EQ(Worker::Difference(a, &a), 0.0f);
    EXPECT_FLOAT_EQ(Worker::Difference(a, nullptr), 1.0f);
}

} // namespace
