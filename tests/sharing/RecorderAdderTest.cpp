/*
 * Drives RecorderAdder through whole engine steps and judges it by the recorder's state and the
 * GIF files left on disk. The tests that record set the adder's fields before its first step,
 * because after that step a permitted adder has put a recorder beside the camera and started it. A
 * save then waits out its delay, passes through pre-processing and the writing of the file, and
 * ends with recording under way again.
 */
#include "sharing/GifDecode.h"
#include "sharing/RecorderFixture.h"

#include "platform/files/Files.h"
#include "sharing/capture/RecorderAdder.h"
#include "sharing/recorder/Recorder.h"
#include "sharing/recorder/StandardPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::sharing;
using namespace quelvar::sharing::testing;

namespace {

class RecorderAdderTest : public RecorderFixture {
protected:
    // The iterator throws on a missing folder, so the GIFs folder has to exist even before a first
    // save.
    std::vector<std::filesystem::path> Gifs() const {
        std::vector<std::filesystem::path> gifs;
        for (const auto& entry : std::filesystem::directory_iterator(GifsDataDirectory()))
            if (entry.path().extension() == ".gif") gifs.push_back(entry.path());
        return gifs;
    }
    // Ten additions of 0.1 end just below 1, so without the small tolerance Seconds(1) would take
    // eleven steps.
    void Seconds(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.1)
            engine.Step(0.1);
    }
};

TEST_F(RecorderAdderTest, RecordsFromItsFirstFrameAndSavesAfterTheDelayThenRecordsOn) {
    auto& adder = capture->AddComponent<RecorderAdder>();
    adder.AllowRecording = true;
    adder.width = 64;
    // A frame every 0.1 s, four of them kept.
    adder.fps = 10;
    adder.bufferSize = 0.4f;
    adder.SavingDelay = 0.5f;
    Paint(20);
    engine.Step(FRAME_SECONDS);
    ASSERT_TRUE(RecorderAdder::Exist());
    EXPECT_EQ(RecorderAdder::I(), &adder);
    auto* recorder = adder.Recorder();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(capture->GetComponent<Recorder>(), recorder);
    EXPECT_EQ(recorder->Height(), 36) << "64 wide at the camera's 16:9";
    EXPECT_EQ(recorder->State(), RecorderState::Recording);

    adder.Save();
    adder.Save();
    // Four steps reach 0.4 s of the 0.5 s delay; the two below make it 0.6 s.
    Seconds(0.4);
    EXPECT_EQ(recorder->State(), RecorderState::Recording) << "the delay has not passed";
    Seconds(0.2);
    EXPECT_EQ(recorder->State(), RecorderState::PreProcessing);
    // StepUntil returns silently at its deadline, so the expectation after it is what reports a
    // save that hangs.
    StepUntil([&adder] { return !adder.Saving(); });
    EXPECT_FALSE(adder.Saving());
    EXPECT_EQ(recorder->State(), RecorderState::Recording) << "recording resumes once the image is written";

    // One save for the two requests; the continuous recorder drops nothing: 4 frames, the last twice.
    const auto gifs = Gifs();
    ASSERT_EQ(gifs.size(), 1u);
    const auto decoded = DecodeGif(*files::ReadFile(gifs[0]));
    ASSERT_EQ(decoded.Error, 0);
    EXPECT_EQ(decoded.Shown.size(), 5u);

    Destroy(*capture);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(RecorderAdder::I(), nullptr);
    EXPECT_FALSE(RecorderAdder::Exist());
}

TEST_F(RecorderAdderTest, ASaveRefusedForAnEmptyBufferLetsTheNextSaveWrite) {
    auto& adder = capture->AddComponent<RecorderAdder>();
    adder.AllowRecording = true;
    adder.width = 64;
    adder.fps = 10;
    adder.bufferSize = 0.4f;
    adder.SavingDelay = 0;
    Paint(20);
    engine.Step(FRAME_SECONDS);
    adder.Save();
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(adder.Saving()) << "nothing was buffered, so nothing will call back";
    EXPECT_TRUE(Gifs().empty());

    // Five frame times, enough for the buffer to hold something to save.
    Seconds(0.5);
    adder.Save();
    StepUntil([&adder] { return !adder.Saving(); });
    EXPECT_EQ(Gifs().size(), 1u);
    EXPECT_EQ(adder.Recorder()->State(), RecorderState::Recording);
}

TEST_F(RecorderAdderTest, DisallowedRecordingAddsNoRecorderAndIgnoresSave) {
    auto& adder = capture->AddComponent<RecorderAdder>();
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(RecorderAdder::I(), &adder);
    // The instance is registered here yet Exist is false, so Exist asks for more than a live
    // adder.
    EXPECT_FALSE(RecorderAdder::Exist());
    EXPECT_EQ(capture->GetComponent<Recorder>(), nullptr);
    adder.Save();
    EXPECT_FALSE(adder.Saving());
    Seconds(2);
    EXPECT_TRUE(Gifs().empty());
}

} // namespace
