#include "sharing/GifDecode.h"
#include "sharing/RecorderFixture.h"

#include "core/save/SaveEvent.h"
#include "platform/crypto/Base64.h"
#include "platform/files/Files.h"
#include "platform/json/JsonRecord.h"
#include "platform/threading/SerialFileWriter.h"
#include "sharing/capture/GrabRecorderAdder.h"
#include "sharing/capture/GrabRecorderDataSystem.h"
#include "sharing/capture/RawFrameStore.h"
#include "sharing/recorder/StandardPaths.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::sharing;
using namespace quelvar::sharing::testing;

namespace {

constexpr int WIDTH = 64;
// 64 / (16 / 9) = 36.
constexpr int HEIGHT = 36;

// A campaign's survival scene: the pipeline, the run's save and the grabber on
// the capture camera. Nights run the pipeline with the autosave at
// "PrepareSystem" 1000, as the day cycle does.
class GrabRecorderAdderTest : public RecorderFixture {
protected:
    GrabRecorderAdderTest() { StartScene(); }
    // The grabber leaves the pipeline and the save in its teardown, so it goes first.
    ~GrabRecorderAdderTest() override {
        engine.Scenes().UnloadAll();
        SerialFileWriter::Shared().WaitIdle();
    }

    void StartScene(const std::string& loadedSave = "") {
        pipeline = std::make_unique<EndOfDayListenerList>();
        pipeline->OnEnable();
        pipeline->RegisterOnEndOfDay(EndOfDayListenerList::OnEndOfDay::FromFunction([this] { Autosave(); }),
                                     EndOfDayListenerList::PREPARE_SYSTEM_LAYER, 1000, "SaveManager");
        save = std::make_unique<SaveEvent>(SaveEventSettings{.DataTag = "Survival", .UseEncryption = false});
        GrabRecorderAdderLinks links{save.get(),
                                     &data,
                                     pipeline.get(),
                                     [this] { return fromSave; },
                                     [this] { return day; },
                                     [this] { return shouldEndGame; }};
        adder = &capture->AddComponent<GrabRecorderAdder>(std::move(links));
        adder->width = WIDTH;
        adder->height = 20;
        adder->bufferSize = bufferSeconds;
        if (!loadedSave.empty()) {
            fromSave = true;
            save->SetLoadedData(loadedSave);
            save->SendData();
        }
        engine.Step(FRAME_SECONDS);
        // The morning's picture differs from the night's.
        Paint(static_cast<std::uint8_t>(day * 37 + 11));
        // The survival phase starts: the scheduler runs "Visuals" once.
        pipeline->UpdateVisualLayer();
        Frames(2);
    }

    // A fresh scene on a fresh engine, as a continued run in a new process gets.
    void Continue() {
        const auto text = lastSave;
        adder = nullptr;
        Destroy(*capture);
        engine.Step(FRAME_SECONDS);
        SerialFileWriter::Shared().WaitIdle();
        capture = &scene->CreateObject("CaptureCamera");
        camera = &capture->AddComponent<Camera>();
        StartScene(text);
    }

    void Autosave() {
        lastSave = save->CollectData();
        ++autosaves;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(FRAME_SECONDS);
    }

    // The day's picture, the night, the next morning.
    void PlayDay() {
        Paint(static_cast<std::uint8_t>(day * 37));
        const auto night = engine.Routines().Start(pipeline->NotifyEndOfDay());
        ASSERT_EQ(night.Status(), RoutineStatus::Completed);
        Frames(2);
        ++day;
        pipeline->NotifyDayStarted();
        Frames(1);
    }

    std::set<std::string> RawFiles() const {
        SerialFileWriter::Shared().WaitIdle();
        std::set<std::string> names;
        if (!files::Exists(raw_frames::Folder())) return names;
        for (const auto& entry : std::filesystem::directory_iterator(raw_frames::Folder()))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::vector<std::filesystem::path> Gifs() const {
        std::vector<std::filesystem::path> gifs;
        for (const auto& entry : std::filesystem::directory_iterator(GifsDataDirectory()))
            if (entry.path().extension() == ".gif") gifs.push_back(entry.path());
        return gifs;
    }

    std::string Record() const { return platform::json::ToJson(adder->SerializationFrames()); }

    // A save file holding only this record.
    static std::string SaveWith(const RecordedFrames& record) {
        return "{MB_GrabRecorderAdder:" + platform::json::ToJson(record) + "}";
    }

    GrabRecorderDataSystem data;
    std::unique_ptr<EndOfDayListenerList> pipeline;
    std::unique_ptr<SaveEvent> save;
    GrabRecorderAdder* adder = nullptr;
    bool fromSave = false;
    float bufferSeconds = 45;
    int day = 1;
    bool shouldEndGame = false;
    std::string lastSave;
    int autosaves = 0;
};

TEST_F(GrabRecorderAdderTest, NewRunGrabsOnDayOneAndEveryNightWritingFramesWithTheNextAutosave) {
    ASSERT_NE(adder->Recorder(), nullptr);
    EXPECT_EQ(adder->Recorder()->Height(), HEIGHT);
    EXPECT_EQ(adder->Recorder()->Frames().size(), 1u);
    for (int night = 0; night < 3; ++night)
        PlayDay();
    EXPECT_EQ(adder->Recorder()->Frames().size(), 4u);
    EXPECT_EQ(RawFiles(), (std::set<std::string>{"0.t2d", "1.t2d", "2.t2d"}));
    const auto raw = files::ReadFile(raw_frames::PathOf(2));
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(raw->size(), static_cast<size_t>(WIDTH * HEIGHT * 3));
    // Bottom-up rows: the first bytes are the bottom row, the day's plain colour
    // (the day 2 picture is the third frame).
    EXPECT_EQ(static_cast<std::uint8_t>((*raw)[0]), 74);
    EXPECT_EQ(Record().find("\"Frames\":[]"), 1u);
}

TEST_F(GrabRecorderAdderTest, RegistersExactlyItsThreeCallbacksAndRemovesThemWhenDestroyed) {
    // A probe at the grabber's order is refused where the grabber still sits.
    int probed = 0;
    const auto probe = [this, &probed](std::string_view layer) {
        log.Clear();
        pipeline->RegisterOnEndOfDay(EndOfDayListenerList::OnEndOfDay::FromFunction([&probed] { ++probed; }),
                                     layer, GrabRecorderAdder::PIPELINE_ORDER, "Probe");
        return log.Contains(LogLevel::Error, "There already is a method: GrabRecorderAdder on layer " +
                                                 std::string(layer) + " with order 2147483647");
    };
    EXPECT_TRUE(probe(EndOfDayListenerList::RESET_LAYER));
    // "Visuals" left itself after the first grab.
    EXPECT_FALSE(probe(EndOfDayListenerList::VISUALS_LAYER));
    pipeline->UpdateVisualLayer();
    Frames(2);
    EXPECT_EQ(probed, 1);
    EXPECT_EQ(adder->Recorder()->Frames().size(), 1u);

    Destroy(*capture);
    Frames(1);
    EXPECT_FALSE(probe(EndOfDayListenerList::RESET_LAYER));
    EXPECT_EQ(GrabRecorderAdder::I(), nullptr);
    // Nor does the morning of a decided run reach it.
    shouldEndGame = true;
    pipeline->NotifyDayStarted();
    Frames(3);
    EXPECT_FALSE(data.IsReady());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(GrabRecorderAdderTest, ContinuedRunRestoresItsFramesAndEndsInOneImage) {
    PlayDay();
    // Saved on day 2: frame 0 is on disk.
    const auto savedOnDay2 = lastSave;
    PlayDay();
    lastSave = savedOnDay2;
    Continue();
    EXPECT_EQ(adder->Recorder()->Frames().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Grab recorder Deserialization. Frames: 1, Time:"));
    day = 2;
    PlayDay();
    PlayDay();
    EXPECT_EQ(RawFiles(), (std::set<std::string>{"0.t2d", "1.t2d", "2.t2d"}));

    // The run is decided during the night of day 4; the next morning encodes.
    pipeline->RegisterOnEndOfDay(
        EndOfDayListenerList::OnEndOfDay::FromFunction([this] { shouldEndGame = true; }),
        EndOfDayListenerList::GOAL_SYSTEM_LAYER, 4, "EndGameManager");
    PlayDay();
    adder->Save();
    // The share screen sees the data asset through its interface only.
    const IShareableGif& shareable = data;
    StepUntil([&shareable] { return shareable.IsReady(); });
    ASSERT_TRUE(shareable.IsReady());
    EXPECT_FALSE(shareable.Failed());
    EXPECT_FLOAT_EQ(shareable.Progress(), 1.0f);
    EXPECT_TRUE(RawFiles().empty());
    const auto gifs = Gifs();
    ASSERT_EQ(gifs.size(), 1u);
    EXPECT_EQ(shareable.Path(), gifs[0]);

    // Ended at the end of day 4: 5 frames, the last twice.
    const auto decoded = DecodeGif(*files::ReadFile(gifs[0]));
    ASSERT_EQ(decoded.Error, 0);
    ASSERT_EQ(decoded.Shown.size(), 6u);
    for (const auto& picture : shareable.Frames())
        EXPECT_EQ(picture->Width(), WIDTH);
    EXPECT_EQ(shareable.Frames().size(), 6u);
    for (size_t f = 0; f < decoded.Shown.size(); ++f) {
        const auto& shown = decoded.Shown[f];
        EXPECT_NE(std::count(shown.begin(), shown.end(), shown[0]), static_cast<long>(shown.size())) << f;
        if (f > 0 && f < 5) {
            EXPECT_NE(shown, decoded.Shown[f - 1]) << f;
        }
    }
    EXPECT_EQ(decoded.Shown[5], decoded.Shown[4]);

    data.Clear();
    EXPECT_FALSE(data.IsReady());
    EXPECT_EQ(renderer.LiveCreatedTextures(), 0);
}

TEST_F(GrabRecorderAdderTest, WrappedBufferNamesFilesByCaptureAndAContinuedRunKeepsTheNewest) {
    // Three frames of room.
    bufferSeconds = 1.5f;
    Destroy(*capture);
    Frames(1);
    capture = &scene->CreateObject("CaptureCamera");
    camera = &capture->AddComponent<Camera>();
    StartScene();
    for (int night = 0; night < 4; ++night)
        PlayDay();
    // The autosave of night 4 held captures 1 to 3; capture 3 took file 0's place.
    const auto& names = adder->SerializationFrames().FrameNames;
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], raw_frames::PathOf(1).string());
    EXPECT_EQ(names[1], raw_frames::PathOf(2).string());
    EXPECT_EQ(names[2], raw_frames::PathOf(0).string());
    Continue();
    // Captures 2 and 3 are left beside the grab at the start; the oldest went.
    const auto& frames = adder->Recorder()->Frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].At(0, HEIGHT - 1).R, 74);
    EXPECT_EQ(frames[1].At(0, HEIGHT - 1).R, 111);
    PlayDay();
    // Only the new captures were written: the morning grab (4) into file 1.
    EXPECT_EQ(adder->SerializationFrames().FrameNames.back(), raw_frames::PathOf(1).string());
    SerialFileWriter::Shared().WaitIdle();
    EXPECT_TRUE([&] {
        Texture2D texture(WIDTH, HEIGHT);
        texture.ReadPixels(frames[1]);
        const auto raw = texture.RawData();
        return std::string(raw.begin(), raw.end());
    }() == *files::ReadFile(raw_frames::PathOf(1)));
}

TEST_F(GrabRecorderAdderTest, OlderRecordLoadsAndIsWrittenBackAsRawFiles) {
    // Two encoded images, as older saves kept them.
    std::vector<ByteArrayContainer> frames;
    for (std::uint8_t value : {60, 120}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 18, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, value, 10, 10));
        std::vector<char> png(1 << 16);
        SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
        IMG_SavePNG_RW(surface, memory, 0);
        const auto size = SDL_RWtell(memory);
        SDL_RWclose(memory);
        SDL_FreeSurface(surface);
        frames.push_back({crypto::Base64Encode(std::string_view(png.data(), static_cast<size_t>(size)))});
    }
    lastSave = SaveWith({frames, {}});
    Continue();
    // Two loaded, one grabbed at the start.
    ASSERT_EQ(adder->Recorder()->Frames().size(), 3u);
    EXPECT_EQ(adder->Recorder()->Frames()[1].At(5, 5).R, 120);
    EXPECT_EQ(adder->Recorder()->Frames()[1].Width, WIDTH);
    PlayDay();
    EXPECT_EQ(RawFiles(), (std::set<std::string>{"0.t2d", "1.t2d", "2.t2d"}));
    EXPECT_NE(Record().find("\"Frames\":[]"), std::string::npos);
}

TEST_F(GrabRecorderAdderTest, MissingAndForeignFilesCostOnlyTheirFrameAndAreNeverTouched) {
    PlayDay();
    PlayDay();
    PlayDay();
    ASSERT_EQ(RawFiles().size(), 3u);
    files::Delete(raw_frames::PathOf(1));
    const auto victim = folder / "victim.txt";
    ASSERT_TRUE(files::WriteFileReplacing(victim, std::string(WIDTH * HEIGHT * 3, 'v')));
    auto record = adder->SerializationFrames();
    record.FrameNames.insert(record.FrameNames.begin() + 1, victim.string());
    record.FrameNames.push_back("../../victim.t2d.txt");
    lastSave = SaveWith(record);
    log.Clear();
    Continue();

    // Frames 0 and 2 load; the removed one is logged once, the foreign ones never read.
    EXPECT_EQ(adder->Recorder()->Frames().size(), 3u);
    const auto errors = log.Texts(LogLevel::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& text) {
                                return text.starts_with("GIF deserialization. Gracefully handled: ");
                            }),
              1);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& text) { return text.find("victim") != std::string::npos; }),
              2);
    shouldEndGame = true;
    pipeline->NotifyDayStarted();
    StepUntil([this] { return data.IsReady(); });
    EXPECT_TRUE(files::Exists(victim));
    EXPECT_EQ(Gifs().size(), 1u);
}

TEST_F(GrabRecorderAdderTest, DeletingWhileEncodingRemovesTheImageOnceWrittenAndLeavesTheDataIdle) {
    PlayDay();
    shouldEndGame = true;
    pipeline->NotifyDayStarted();
    // A second request while saving is ignored.
    adder->Save();
    data.DeleteGIF();
    bool ready = false;
    data.OnReady.Add(Delegate<void()>::FromFunction([&ready] { ready = true; }));
    StepUntil([this] { return Gifs().empty() && !adder->Saving(); });
    Frames(2);
    EXPECT_TRUE(Gifs().empty());
    EXPECT_FALSE(data.IsReady());
    EXPECT_FALSE(adder->Saving());
}

TEST_F(GrabRecorderAdderTest, HundredGrabsFillTheBufferAndEndInOneImage) {
    adder->Save100();
    StepUntil([this] { return data.IsReady(); });
    ASSERT_TRUE(data.IsReady());
    // The morning grab and a hundred more, of which the buffer of 90 kept the last.
    EXPECT_EQ(adder->Recorder()->StoredCount(), 101);
    const auto gifs = Gifs();
    ASSERT_EQ(gifs.size(), 1u);
    const auto decoded = DecodeGif(*files::ReadFile(gifs[0]));
    ASSERT_EQ(decoded.Error, 0);
    // 90 identical pictures: of the first 89 every frame after a kept one is
    // dropped (45 stay), then the last comes twice.
    EXPECT_EQ(decoded.Shown.size(), 47u);
}

TEST_F(GrabRecorderAdderTest, DisallowedRecordingGrabsWritesAndEncodesNothing) {
    Destroy(*capture);
    Frames(1);
    capture = &scene->CreateObject("Quiet");
    capture->AddComponent<Camera>();
    GrabRecorderAdderLinks links{save.get(),       &data,
                                 pipeline.get(),   [] { return false; },
                                 [] { return 1; }, [this] { return shouldEndGame; }};
    auto& quiet = capture->AddComponent<GrabRecorderAdder>(std::move(links));
    quiet.AllowRecording = false;
    Frames(1);
    pipeline->UpdateVisualLayer();
    PlayDay();
    shouldEndGame = true;
    pipeline->NotifyDayStarted();
    Frames(3);
    EXPECT_EQ(quiet.Recorder(), nullptr);
    EXPECT_TRUE(RawFiles().empty());
    EXPECT_FALSE(data.IsReady());
}

} // namespace
