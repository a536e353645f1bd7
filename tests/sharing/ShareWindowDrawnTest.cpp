/*
 * Draws the GIF preview window through a real SDL renderer and reads the pixels back, to prove
 * that the picture on screen moves on from the first frame to the second. The fixture owns the
 * renderer and makes it the active one; where SDL video cannot start, the test is skipped rather
 * than failed. Every frame is one flat colour, so a single sampled pixel tells which frame is
 * shown.
 */
#include "platform/scene/EngineTest.h"

#include "platform/errors/EngineException.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRoot.h"
#include "sharing/share/GIFPreviewWindow.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

std::shared_ptr<Texture2D> Filled(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto texture = std::make_shared<Texture2D>(4, 3);
    std::string rgb;
    // Twelve pixels for the 4 by 3 texture at three bytes each, 36 bytes in all.
    for (int i = 0; i < 12; ++i)
        rgb += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
    texture->LoadRawData(rgb);
    return texture;
}

class ShareWindowDrawnTest : public platform::testing::EngineTest {
protected:
    void SetUp() override {
        try {
            renderer = std::make_unique<SdlRenderer>();
        } catch (const EngineException& error) {
            GTEST_SKIP() << "no SDL video: " << error.what();
        }
        SetActiveRenderer(renderer.get());
    }
    // Runs before the members are destroyed, so the active renderer never points at a dead object.
    void TearDown() override { SetActiveRenderer(nullptr); }

    Color CentreOfPicture(const GIFPreviewWindow& window) {
        renderer->BeginFrame();
        renderer->Draw(root);
        renderer->EndFrame();
        const auto pixels = renderer->ReadPixels();
        const auto rect = window.RawImage->ScreenRect();
        return pixels.At(static_cast<int>(rect.X + rect.Width / 2), static_cast<int>(rect.Y + 1));
    }

    std::unique_ptr<SdlRenderer> renderer;
    UiRoot root;
};

TEST_F(ShareWindowDrawnTest, WindowPlaysTheFramesOnScreenEveryHalfSecond) {
    GIFPreviewWindow* window = nullptr;
    LoadNow("EndOfGame", [&](Scene& scene) {
        window = &scene.CreateObject("Preview").AddComponent<GIFPreviewWindow>();
        window->Build(root.AddLayer("Share", 10));
    });
    window->Show();
    window->SetFrames({Filled(220, 20, 20), Filled(20, 20, 220)});
    EXPECT_EQ(CentreOfPicture(*window), (Color{220, 20, 20, 255}));
    // One step more than the quotient, so rounding in the division cannot stop short of the
    // change: a quotient of 25 gives 26 steps.
    for (int i = 0; i <= static_cast<int>(GIFPreviewWindow::FRAME_TIME / FRAME_SECONDS); ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(CentreOfPicture(*window), (Color{20, 20, 220, 255}));
}

} // namespace
