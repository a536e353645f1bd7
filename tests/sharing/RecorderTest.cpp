/*
 * Exercises the GIF recorders from settings to written file, using the fixture's camera and
 * painted headless frames. GrabRecorder takes one frame for a Record call and then pauses, while
 * Recorder keeps taking frames as time passes; both fill a bounded buffer. Save moves the recorder
 * into pre-processing, where game steps read frames back, and a worker then encodes the file.
 * Progress and completion come back through delegates during engine steps, so tests that wait for
 * them must keep stepping.
 */
#include "sharing/RecorderFixture.h"

#include "platform/files/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayer.h"
#include "platform/ui/UiRoot.h"
#include "sharing/GifDecode.h"
#include "sharing/recorder/Recorder.h"
#include "sharing/recorder/StandardPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::sharing;
using namespace quelvar::sharing::testing;

namespace {

using GrabRecorderTest = RecorderFixture;

// With the first argument false the height is taken as passed; the later calls pass true and have
// it derived from the camera's aspect instead.
TEST_F(GrabRecorderTest, SetupClampsEveryValue) {
    auto& recorder = capture->AddComponent<GrabRecorder>();
    struct Case {
        int Width, Height, Fps;
        float Buffer;
        int Repeat, Quality, ColourSample;
        int ExpectedWidth, ExpectedHeight, ExpectedFps;
        float ExpectedBuffer;
        int ExpectedRepeat, ExpectedQuality, ExpectedColourSample;
    };
    // Row one meets the lower bounds: fps 0 becomes 1, repeat -5 becomes -1, quality 0 becomes 1,
    // colour sample -1 becomes 0. Row two raises 3 by 2 to 8 by 8 and a zero buffer to 0.1 s, and
    // cuts fps to 30, quality to 100 and colour sample to 60. Row three is in range and passes
    // unchanged.
    const Case cases[] = {
        {700, 338, 0, 45, -5, 0, -1, 700, 338, 1, 45, -1, 1, 0},
        {3, 2, 60, 0, 7, 101, 61, 8, 8, 30, 0.1f, 7, 100, 60},
        {320, 200, 2, 3, 0, 10, 1, 320, 200, 2, 3, 0, 10, 1},
    };
    for (const auto& c : cases) {
        recorder.Setup(false, c.Width, c.Height, c.Fps, c.Buffer, c.Repeat, c.Quality, c.ColourSample);
        EXPECT_EQ(recorder.Width(), c.ExpectedWidth);
        EXPECT_EQ(recorder.Height(), c.ExpectedHeight);
        EXPECT_EQ(recorder.FramePerSecond(), c.ExpectedFps);
        EXPECT_FLOAT_EQ(recorder.BufferSize(), c.ExpectedBuffer);
        EXPECT_EQ(recorder.Repeat(), c.ExpectedRepeat);
        EXPECT_EQ(recorder.Quality(), c.ExpectedQuality);
        EXPECT_EQ(recorder.FramesPerColorSample(), c.ExpectedColourSample);
    }
    // The grabber's settings: 90 frames of half a second.
    recorder.Setup(true, 700, 338, 2, 45, 0, 10, 1);
    EXPECT_EQ(recorder.MaxFrameCount(), 90);
    EXPECT_FLOAT_EQ(recorder.TimePerFrame(), 0.5f);
    // Our 16:9 frame: 700 / (16 / 9) = 393.75.
    EXPECT_EQ(recorder.Height(), 394);
    // 700 / (700 / 338) gives 338, so the 100 passed as height is ignored.
    camera->SetAspect(700.0f / 338.0f);
    recorder.Setup(true, 700, 100, 2, 45, 0, 10, 1);
    EXPECT_EQ(recorder.Height(), 338);
    EXPECT_EQ(recorder.SaveFolder, GifsDataDirectory());
    EXPECT_EQ(GifsDataDirectory(), folder.Path() / "GIFs");
}

TEST_F(GrabRecorderTest, OneRecordStoresOneRenderedFrameAndAFullBufferDropsTheOldest) {
    auto& recorder = capture->AddComponent<GrabRecorder>();
    // Three frames of room.
    recorder.Setup(false, 16, 9, 2, 1.5f, 0, 10, 1);
    ASSERT_EQ(recorder.MaxFrameCount(), 3);
    // Paints 10, 20, 30 and 40 into room for three, so 10 is pushed out and index 0 holds 20.
    for (std::uint8_t value = 1; value <= 4; ++value) {
        Paint(value * 10);
        recorder.Record();
        engine.Step(FRAME_SECONDS);
        // A second step with no new Record shows that the recorder paused itself after one frame.
        engine.Step(FRAME_SECONDS);
        EXPECT_EQ(recorder.State(), RecorderState::Paused);
    }
    ASSERT_EQ(recorder.Frames().size(), 3u);
    // Column 15 is the right edge, clear of the moving square, so its red is the painted value
    // itself.
    EXPECT_EQ(recorder.Frames()[0].At(15, 8).R, 20);
    EXPECT_EQ(recorder.Frames()[2].At(15, 8).R, 40);
    EXPECT_EQ(recorder.Frames()[2].Width, 16);

    // A disabled camera renders nothing, so Record waits.
    camera->SetEnabled(false);
    // Record just arms the recorder; the camera's render stores the frame and pauses it, so
    // without a render it stays Recording.
    recorder.Record();
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(recorder.State(), RecorderState::Recording);
    EXPECT_EQ(recorder.Frames().size(), 3u);
}

// Remembers the colours filled while it runs a capture.
class CaptureRecorder : public HeadlessRenderer {
public:
    // The flag is up just while the base runs the capture, which keeps fills of the ordinary
    // screen frame out of Captured.
    PixelBuffer CaptureFrame(int width, int height, const std::function<void(IRenderer&)>& draw) override {
        _capturing = true;
        const auto picture = HeadlessRenderer::CaptureFrame(width, height, draw);
        _capturing = false;
        return picture;
    }
    // Notes the colour without passing it to the base, since the test compares colours and not
    // pixels.
    void FillRect(const Rect&, Color color) override {
        if (_capturing) Captured.push_back(color);
    }
    std::vector<Color> Captured;

private:
    bool _capturing = false;
};

// A layer of the camera's scene under its limit is drawn; its curtain over it and a loading
// screen of another scene are not.
TEST_F(GrabRecorderTest, TheCameraDrawsForItselfItsOwnScenesInterfaceLayersUnderItsLimit) {
    CaptureRecorder drawn;
    SetActiveRenderer(&drawn);
    UiRoot screen;
    const Color station{30, 120, 60, 255};
    // Each layer holds one image of its own colour, so a colour in Captured tells which layer was
    // drawn.
    const auto addLayer = [](Scene& scene, const char* name, int order, Color color) {
        scene.CreateObject(name)
            .AddComponent<UiLayer>(name, order)
            .Root()
            .AddChild<Image>("Fill", Rect{0, 0, 100, 100})
            .Color = color;
    };
    addLayer(*scene, "Station", 0, station);
    addLayer(*scene, "Curtain", 900, {0, 0, 0, 255});
    addLayer(LoadNow("Loading"), "LoadingScreen", 0, {200, 200, 200, 255});
    // Order 0 lies under 600 and order 900 does not; the loading layer has order 0 too, so it is
    // its scene that keeps it out.
    camera->InterfaceLayersBelow = 600;
    auto& recorder = capture->AddComponent<GrabRecorder>();
    recorder.Setup(false, 16, 9, 2, 1.5f, 0, 10, 1);
    recorder.Record();
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(recorder.Frames().size(), 1u);
    EXPECT_EQ(drawn.Captured, std::vector<Color>{station});
    // The layers go while the local UiRoot and renderer still exist, and the fixture's renderer is
    // active again before the local one is destroyed.
    engine.Scenes().UnloadAll();
    engine.Step(FRAME_SECONDS);
    SetActiveRenderer(&renderer);
}

TEST_F(GrabRecorderTest, PreProcessingRefusesTheFiveCallsAndAnEmptyBufferIsNotSaved) {
    auto& recorder = capture->AddComponent<GrabRecorder>();
    recorder.Setup(false, 16, 9, 2, 5, 0, 10, 1);
    recorder.Save();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nothing to save. Maybe you forgot to start the recorder ?"));
    EXPECT_EQ(recorder.State(), RecorderState::Paused);

    for (std::uint8_t value = 1; value <= 3; ++value) {
        Paint(value);
        recorder.Record();
        engine.Step(FRAME_SECONDS);
    }
    bool preProcessed = false;
    recorder.OnPreProcessingDone = [&preProcessed] { preProcessed = true; };
    recorder.Save("Run");
    // Save changes the state within the call, so the five calls below are refused before a step
    // has run.
    ASSERT_EQ(recorder.State(), RecorderState::PreProcessing);
    // Clears the earlier empty-buffer warning so that the list holds the five refusals alone.
    log.Clear();
    recorder.Setup(false, 32, 32, 2, 5, 0, 10, 1);
    recorder.FlushMemory(true);
    recorder.Record();
    recorder.Pause();
    recorder.Save();
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        (std::vector<std::string>{
            "Attempting to setup the component during the pre-processing step.",
            "Attempting to flush memory during the pre-processing step.",
            "Attempting to resume recording during the pre-processing step.",
            "Attempting to pause recording during the pre-processing step. The recorder is automatically "
            "paused when pre-processing.",
            "Attempting to save during the pre-processing step."}));
    EXPECT_EQ(recorder.Width(), 16);

    // One frame read back per game frame: three frames take three.
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(recorder.Frames().size(), 1u);
    EXPECT_EQ(recorder.State(), RecorderState::PreProcessing);
    std::string saved;
    // Added after Save yet in time, because completion is delivered in a later step.
    recorder.OnFileSaved.Add(
        Delegate<void(int, const std::string&, const std::vector<GifFrame>&)>::FromFunction(
            [&saved](int, const std::string& path, const std::vector<GifFrame>&) { saved = path; }));
    StepUntil([&] { return !saved.empty(); });
    EXPECT_TRUE(preProcessed);
    EXPECT_EQ(saved, (folder.Path() / "GIFs" / "Run.gif").string());
    const auto decoded = DecodeGif(*files::ReadFile(saved));
    // Three recorded frames, the last shown twice.
    EXPECT_EQ(decoded.Shown.size(), 4u);
    EXPECT_EQ(decoded.Width, 16);
}

TEST_F(GrabRecorderTest, UnwritableFolderCompletesWithAFailureAndLeavesNoFile) {
    auto& recorder = capture->AddComponent<GrabRecorder>();
    recorder.Setup(false, 16, 9, 2, 5, 0, 10, 1);
    // A file where the folder should be: not even root can write below it.
    ASSERT_TRUE(files::WriteFileReplacing(folder / "Blocked", "x"));
    recorder.SaveFolder = folder / "Blocked";
    Paint(7);
    recorder.Record();
    engine.Step(FRAME_SECONDS);
    bool completed = false;
    // Start values that differ from the failure results, so the handler must have set them.
    std::string savedPath = "unset";
    size_t savedFrames = 99;
    recorder.OnFileSaved.Add(
        Delegate<void(int, const std::string&, const std::vector<GifFrame>&)>::FromFunction(
            [&](int, const std::string& path, const std::vector<GifFrame>& frames) {
                completed = true;
                savedPath = path;
                savedFrames = frames.size();
            }));
    recorder.Save();
    StepUntil([&] { return completed; });
    ASSERT_TRUE(completed);
    EXPECT_EQ(savedPath, "");
    EXPECT_EQ(savedFrames, 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be written"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "GIFs"), {}), 0);
    // The frame's preview texture went with it, on this thread.
    EXPECT_EQ(renderer.LiveCreatedTextures(), 0);
}

TEST_F(GrabRecorderTest, ProgressAndCompletionReachTheMainThreadWhileManyEncodesRun) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<GrabRecorder*> recorders;
    for (int i = 0; i < 100; ++i) {
        auto& object = scene->CreateObject("Capture" + std::to_string(i));
        object.AddComponent<Camera>();
        auto& recorder = object.AddComponent<GrabRecorder>();
        recorder.Setup(false, 8, 8, 2, 5, 0, 10, 1);
        recorders.push_back(&recorder);
    }
    // Paint takes the value modulo width - 8, so an 8-wide picture to match the recorders would
    // divide by zero.
    Paint(3, 16, 16);
    for (auto* recorder : recorders)
        recorder->Record();
    engine.Step(FRAME_SECONDS);
    for (auto* recorder : recorders)
        recorder->Save();

    // Atomic because handlers on a wrong thread could count here from several workers at once; the
    // plain counters below rely on handlers running on the main thread.
    std::atomic<int> offMainThread{0};
    int completed = 0;
    std::vector<std::vector<float>> progress(100);
    // Handlers are added while the workers run, on this thread.
    for (int frame = 0; frame < 3; ++frame) {
        for (size_t i = 0; i < recorders.size(); ++i)
            if (frame == 1) {
                // The index is captured by value because the handler outlives the loop; the rest
                // lives until the test ends.
                recorders[i]->OnFileSaveProgress.Add(
                    Delegate<void(int, float)>::FromFunction([&, i](int, float p) {
                        if (std::this_thread::get_id() != mainThread) ++offMainThread;
                        progress[i].push_back(p);
                    }));
                recorders[i]->OnFileSaved.Add(
                    Delegate<void(int, const std::string&, const std::vector<GifFrame>&)>::FromFunction(
                        [&](int, const std::string&, const std::vector<GifFrame>&) {
                            if (std::this_thread::get_id() != mainThread) ++offMainThread;
                            ++completed;
                        }));
            }
        engine.Step(FRAME_SECONDS);
    }
    StepUntil([&] { return completed == 100; });
    EXPECT_EQ(completed, 100);
    EXPECT_EQ(offMainThread.load(), 0);
    // One frame, shown twice: 0.05 and 0.15 may pass before the handler, never after 1.
    for (const auto& values : progress) {
        ASSERT_FALSE(values.empty());
        EXPECT_FLOAT_EQ(values.back(), 1.0f);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
}

using RecorderTest = RecorderFixture;

TEST_F(RecorderTest, RecordsAFrameEveryFrameTimeOfRealTime) {
    auto& recorder = capture->AddComponent<Recorder>();
    // 0.1 s per frame, four frames of room.
    recorder.Setup(false, 8, 8, 10, 0.4f, 0, 10);
    Paint(5, 16, 16);
    recorder.Record();
    // Twelve steps of a quarter frame time make 0.3 s, hence three frames.
    for (int frame = 0; frame < 12; ++frame)
        engine.Step(0.025);
    EXPECT_EQ(recorder.Frames().size(), 3u);
    recorder.Pause();
    // The buffer has room for a fourth frame, so an unchanged count means the pause held.
    for (int frame = 0; frame < 12; ++frame)
        engine.Step(0.025);
    EXPECT_EQ(recorder.Frames().size(), 3u);
    recorder.FlushMemory(false);
    EXPECT_TRUE(recorder.Frames().empty());
}

} // namespace
