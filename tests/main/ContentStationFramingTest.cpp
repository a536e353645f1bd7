// The station frames the same in every window: its view is fitted to the wall, so the wall
// spans the whole frame and each prop stands where it stood, at 16:9, with side bars and at 4:3,
// one survival run after another in one process.
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/IRenderer.h"
#include "platform/sprites/ScenePixels.h"
#include "station/props/StationScene.h"
#include "support/CampaignRun.h"
#include "support/ScreenWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// Drawn in a window when there is SDL video (QUELVAR_SCREENSHOT_DIR keeps each frame and holds
// the window up a moment for a look at it), else headless.
TEST(ContentStationFramingTest, TheWallFillsTheFrameAndThePropsStayPutInEveryWindow) {
    ScreenWindow window;
    const bool video = !window.Open();
    HeadlessRenderer headless;
    IRenderer& renderer = video ? static_cast<IRenderer&>(window.Renderer()) : headless;
    SetActiveRenderer(&renderer);
    // A wide window before the 4:3 one: its crop must not narrow the later view.
    const Size windows[] = {{1280, 720}, {2520, 1080}, {960, 720}};
    std::optional<std::map<std::string, Rect>> first;
    for (const auto size : windows) {
        const std::string name = std::to_string(int(size.Width)) + "x" + std::to_string(int(size.Height));
        SCOPED_TRACE(name);
        if (video)
            window.Renderer().SetWindowSize(size);
        else
            headless.SetScreenSize(size);
        TempFolder folder;
        CampaignRun run(folder.Path(), GameContent(), false, video ? &window.Renderer() : nullptr);
        StationScene station(run);
        run.StartNewGame(4);
        ASSERT_TRUE(ScenePixels::PixelsPerUnit());

        std::map<std::string, Rect> props;
        for (const auto& sprite : station.Draw())
            if (sprite.Object == "StationWall" || sprite.Object == "EventComputer" ||
                sprite.Object == "Workshop" || sprite.Object == "Map")
                props[sprite.Object] = sprite.Area;
        ASSERT_EQ(props.size(), 4u);
        const Rect wall = props["StationWall"];
        EXPECT_NEAR(wall.X, 0, 1e-2f);
        EXPECT_NEAR(wall.Y, 0, 1e-2f);
        EXPECT_NEAR(wall.Width, 1920, 1e-2f);
        EXPECT_NEAR(wall.Height, 1080, 1e-2f);
        if (!first) {
            first = props;
        } else {
            for (const auto& [object, area] : props) {
                EXPECT_NEAR(area.X, (*first)[object].X, 1e-2f) << object;
                EXPECT_NEAR(area.Y, (*first)[object].Y, 1e-2f) << object;
                EXPECT_NEAR(area.Width, (*first)[object].Width, 1e-2f) << object;
            }
        }
        if (video) {
            window.DrawFrame(station.sceneLayer, run.screen, "station_" + name + ".png");
            if (std::getenv("QUELVAR_SCREENSHOT_DIR")) std::this_thread::sleep_for(std::chrono::seconds(2));
        }
    }
    EXPECT_FALSE(ScenePixels::PixelsPerUnit()) << "let go with the last run's scene";
    SetActiveRenderer(nullptr);
}

} // namespace
