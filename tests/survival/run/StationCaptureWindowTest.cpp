// The run's animated image in a real window (under a virtual display it shows on the screen): the
// game's content played through three nights, each grab drawn by the capture camera for itself.
#include "support/CampaignRun.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "platform/files/Files.h"
#include "platform/input/SdlInput.h"
#include "platform/render/PixelBuffer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/threading/SerialFileWriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "sharing/GifDecode.h"
#include "sharing/capture/GrabRecorderAdder.h"
#include "sharing/capture/GrabRecorderDataSystem.h"
#include "sharing/keys/SharingKeys.h"
#include "sharing/recorder/GrabRecorder.h"
#include "sharing/share/GIFPreviewWindow.h"
#include "sharing/share/Share2SocialsManager.h"
#include "sharing/share/ShareScreen.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ItemList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

// Makes a renderer the active one for as long as the object lives. The end of the scope sets none
// instead of restoring an earlier one, so two of these must not be nested.
struct DrawingWith {
    explicit DrawingWith(platform::IRenderer& renderer) { platform::SetActiveRenderer(&renderer); }
    ~DrawingWith() { platform::SetActiveRenderer(nullptr); }
};

// Draws and keeps the frame; with QUELVAR_SCREENSHOT_DIR set it stays up a moment for a look.
platform::PixelBuffer Keep(ScreenWindow& window, CampaignRun& run, const std::string& name) {
    // The window's own events first, so a resized window draws at its new size.
    platform::SdlInput().BeginFrame();
    platform::SceneLayer scene;
    auto frame = window.DrawFrame(scene, run.screen, name);
    if (std::getenv("QUELVAR_SCREENSHOT_DIR")) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return frame;
}

// Compares the red, green and blue of each pixel with those of the first and leaves alpha out. An
// empty frame has nothing to differ and counts as one colour, so it fails the check that uses
// this.
bool OneColour(const platform::PixelBuffer& frame) {
    for (size_t i = 4; i < frame.Rgba.size(); i += 4)
        if (!std::equal(frame.Rgba.begin(), frame.Rgba.begin() + 3,
                        frame.Rgba.begin() + static_cast<long>(i)))
            return false;
    return true;
}

// Set QUELVAR_SCREENSHOT_DIR to keep the image for a look.
TEST(StationCaptureWindow, ThreeNightsGiveFourFramesOfTheStationAndTheImageShowsThem) {
    ScreenWindow window;
    // A machine without a display skips the test instead of failing it.
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    // Declared after the window, so the active renderer is cleared before the window that owns it
    // is destroyed.
    const DrawingWith drawing(window.Renderer());
    TempFolder folder;
    {
        // The run lives in its own block and ends before the folder it works in and the renderer
        // it draws with.
        CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU, &window.Renderer());
        SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                      &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
        pilot.StartSurvivalFromMenu();
        Keep(window, run, "station-day-1.png");
        for (int night = 0; night < 3; ++night) {
            pilot.PlayDay();
            pilot.EndDay();
        }
        auto* grabber = sharing::GrabRecorderAdder::I();
        ASSERT_NE(grabber, nullptr);
        const auto& frames = grabber->Recorder()->Frames();
        // One frame at the start and one for each of the three nights make four. The ASSERT also
        // guards front() and back() below.
        ASSERT_EQ(frames.size(), 4u) << "the first day's frame and one a night";
        for (size_t f = 0; f < frames.size(); ++f)
            EXPECT_FALSE(OneColour(frames[f])) << "frame " << f << " shows the station, not a curtain";
        // The station changes over three nights, so equal pictures would mean that the recorder
        // kept the same frame again and again.
        EXPECT_NE(frames.front().Rgba, frames.back().Rgba);

        auto& data = run.Get<sharing::GrabRecorderDataSystem>("grab_recorder_data");
        grabber->Save();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        // The save needs frames to go on, so the run is stepped while waiting. The limit is real
        // time and not game time, so a save that never finishes fails the test after two minutes
        // instead of hanging it.
        while (!data.IsReady() && std::chrono::steady_clock::now() < deadline) {
            run.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(data.IsReady());
        ASSERT_FALSE(data.Failed());
        // Ready does not have to mean written: the file is queued on the shared writer, and the
        // next line uses the result of reading it without a check.
        platform::SerialFileWriter::Shared().WaitIdle();
        const auto decoded = sharing::testing::DecodeGif(*platform::files::ReadFile(data.Path()));
        ASSERT_EQ(decoded.Error, 0);
        // At least four, not exactly four, so the image may hold more pictures than were recorded.
        ASSERT_GE(decoded.Shown.size(), 4u);
        for (size_t f = 0; f < decoded.Shown.size(); ++f) {
            const auto& shown = decoded.Shown[f];
            // Counts the pixels equal to the first one. If that were all of them, the picture
            // would be a single colour.
            EXPECT_NE(std::count(shown.begin(), shown.end(), shown[0]), static_cast<long>(shown.size())) << f;
        }
        EXPECT_NE(decoded.Shown.front(), decoded.Shown.back());
        if (const char* keep = std::getenv("QUELVAR_SCREENSHOT_DIR"))
            std::filesystem::copy_file(data.Path(), std::filesystem::path(keep) / "three-nights.gif",
                                       std::filesystem::copy_options::overwrite_existing);

        // The share window over the station, without any service's keys: the image plays, and
        // Save fills its bar and shows the path.
        auto& share = AddShareScreen(run.engine.Scenes().ActiveScene()->CreateObject("Share"), 700,
                                     {&data, nullptr, SharingKeys{}, {}});
        run.Step();
        share.ShareAdventure();
        run.StepSeconds(0.6);
        Keep(window, run, "share-playing.png");
        // The cast gives null both when nothing has this path and when it is not a button, so the
        // ASSERT covers either case.
        auto* save = dynamic_cast<platform::Button*>(run.screen.Find("ShareWindow/Window/SaveButton"));
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->Tap());
        // Short enough to catch the save bar on its way; the 0.6 seconds that follow bring it to
        // the end.
        run.StepSeconds(0.15);
        Keep(window, run, "share-saving.png");
        run.StepSeconds(0.6);
        const auto saved = Keep(window, run, "share-saved.png");
        const auto* path =
            dynamic_cast<const platform::Label*>(run.screen.Find("ShareWindow/Window/SavedPath"));
        ASSERT_NE(path, nullptr);
        EXPECT_TRUE(path->IsVisibleInHierarchy());
        // Saving shows where the recorded file already is, so the label must match the path of the
        // data exactly.
        EXPECT_EQ(path->Text, data.Path().string());
        const auto bar = run.screen.Find("ShareWindow/Window/SaveSlider")->ScreenRect();
        // Samples the bar at half its height, 4 pixels in from the right edge. For a bar at X 100
        // that is 200 wide, this is column 296, which has the fill colour only when the bar is
        // filled almost to its end.
        EXPECT_EQ(saved.At(static_cast<int>(bar.X + bar.Width - 4), static_cast<int>(bar.Y + bar.Height / 2)),
                  GIFPreviewWindow::BAR_FILL_COLOR)
            << "the save bar is full";
    }
}

} // namespace
