/*
 * Draws the station with a real renderer and compares single pixels with the fixture's colours,
 * first with the windows closed and then with one open. Scene sprites are drawn before the
 * interface, so the panel covers the wall. Where SDL gives no video, the test is skipped before
 * the scene is built.
 */
#include "StationFixture.h"

#include "platform/errors/EngineException.h"
#include "platform/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

class StationScreenTest : public StationFixture {
protected:
    void SetUp() override {
        try {
            renderer = std::make_unique<SdlRenderer>();
        } catch (const EngineException& error) {
            GTEST_SKIP() << "no SDL video: " << error.what();
        }
        StationFixture::SetUp();
    }

    PixelBuffer DrawFrame() {
        renderer->BeginFrame();
        sceneLayer.Draw(*renderer);
        renderer->Draw(screen);
        // The pixels are read before EndFrame, while the frame is still open.
        PixelBuffer pixels = renderer->ReadPixels();
        renderer->EndFrame();
        return pixels;
    }

    std::unique_ptr<SdlRenderer> renderer;
};

} // namespace

// Set QUELVAR_SCREENSHOT_DIR to keep the frames for a look.
TEST_F(StationScreenTest, PropsWithTheirLampsUnderAnOpenWindow) {
    const PixelBuffer closed = DrawFrame();
    ASSERT_EQ(closed.Width, 1920);
    EXPECT_EQ(closed.At(10, 10), WALL);
    EXPECT_EQ(closed.At(110, 710), PROP);
    // Centre of the first lamp: the prop's corner at 100, 700, plus the offset 30, 20, plus half
    // of the 40 by 40 size.
    EXPECT_EQ(closed.At(150, 740), LAMP_RED);
    EXPECT_EQ(closed.At(200, 740), LAMP_YELLOW);
    EXPECT_EQ(closed.At(250, 740), LAMP_GREEN);
    EXPECT_EQ(closed.At(960, 540), WALL) << "no window yet";

    Tap(ON_EVENT_PROP);
    ASSERT_TRUE(eventWindow->IsOpen());
    const PixelBuffer open = DrawFrame();
    EXPECT_EQ(open.At(570, 250), PANEL);
    EXPECT_EQ(open.At(10, 10), WALL) << "the catcher is transparent";
    EXPECT_EQ(open.At(570, 750), (Color{60, 150, 80, 255})) << "accept";
    EXPECT_NE(open.At(790, 750), (Color{170, 60, 60, 255})) << "decline is dimmed";

    const char* folder = std::getenv("QUELVAR_SCREENSHOT_DIR");
    const auto path = std::filesystem::path(folder ? folder : ::testing::TempDir()) / "station-window.png";
    // DrawFrame has already ended its frame, so the same picture is drawn again to save it inside
    // an open one.
    renderer->BeginFrame();
    sceneLayer.Draw(*renderer);
    renderer->Draw(screen);
    EXPECT_TRUE(renderer->SaveScreenshot(path));
    renderer->EndFrame();
    if (!folder) std::filesystem::remove(path);
}
