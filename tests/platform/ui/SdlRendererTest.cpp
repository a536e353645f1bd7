/*
 * Draws widget trees and plain fills with the SDL renderer and judges the result by reading pixels
 * back, then gives it image files that load, are missing or are too large. A fixture creates one
 * renderer per test and skips the test where SDL cannot start. Text is checked by counting pixels
 * that differ from the background, so no exact glyph shapes are needed. The PNG size parser is
 * also tested alone, on headers built by hand, and the same builder makes the oversized file that
 * must be refused.
 */
#include "platform/render/SdlRenderer.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/render/PngHeader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRoot.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

using namespace quelvar::platform;

namespace {

constexpr Color BACKGROUND{0, 0, 0, 255};
constexpr Color RED{200, 30, 30, 255};

// Visits whole pixels from the area's top left corner up to, but not including, its right and
// bottom edges, with fractions cut off. Nothing here clips the area, so callers pass ones that lie
// inside the frame.
int CountOtherThan(const PixelBuffer& pixels, const Rect& area, Color color) {
    int count = 0;
    for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.Y + area.Height); ++y) {
        for (int x = static_cast<int>(area.X); x < static_cast<int>(area.X + area.Width); ++x) {
            if (pixels.At(x, y) != color) ++count;
        }
    }
    return count;
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp keeps the test body from running, so the tests can use _renderer
        // without a null check.
        try {
            _renderer = std::make_unique<SdlRenderer>();
        } catch (const EngineException& error) {
            GTEST_SKIP() << "no SDL video: " << error.what();
        }
    }

    std::unique_ptr<SdlRenderer> _renderer;
};

} // namespace

TEST_F(SdlRendererTest, DrawsALabelAndAButtonIntoTheFrame) {
    UiRoot root;
    Widget& menu = root.AddLayer("Menu", 0);
    Button& button = menu.AddChild<Button>("Start", Rect{100, 100, 400, 120});
    button.Color = RED;
    Label& label = menu.AddChild<Label>("Title", Rect{100, 400, 800, 100});
    label.Text = "Quelvar!";
    label.Style.FontSize = 64;

    _renderer->BeginFrame();
    _renderer->Draw(root);
    _renderer->EndFrame();
    const PixelBuffer pixels = _renderer->ReadPixels();

    ASSERT_EQ(pixels.Width, 1920);
    ASSERT_EQ(pixels.Height, 1080);
    // The middle of the button: 100 + 400 / 2 = 300 and 100 + 120 / 2 = 160. The next check takes
    // the pixel just outside its top left corner.
    EXPECT_EQ(pixels.At(300, 160), RED);
    EXPECT_EQ(pixels.At(99, 99), BACKGROUND);
    EXPECT_GT(CountOtherThan(pixels, label.ScreenRect(), BACKGROUND), 500) << "the title's glyphs";
    EXPECT_GT(_renderer->MeasureText(label.Text, label.Style).Width, 100);
}

// Each style is a font of its own: a plain label drawn after a styled one stays plain.
TEST_F(SdlRendererTest, UnderlinedAndStruckTextDrawMoreThanPlainTextOfTheSameSize) {
    UiRoot root;
    Widget& layer = root.AddLayer("Text", 0);
    // Labels are 100 px high and start 150 px apart, so the areas counted below do not overlap.
    const auto add = [&layer](float y, void (*style)(TextStyle&)) -> Label& {
        Label& label = layer.AddChild<Label>("Text", Rect{100, y, 800, 100});
        label.Text = "Quelvar!";
        label.Style.FontSize = 48;
        style(label.Style);
        return label;
    };
    Label& plain = add(0, [](TextStyle&) {});
    Label& underlined = add(150, [](TextStyle& style) { style.Underline = true; });
    Label& struck = add(300, [](TextStyle& style) { style.Strikethrough = true; });
    Label& plainAgain = add(450, [](TextStyle&) {});

    _renderer->BeginFrame();
    _renderer->Draw(root);
    _renderer->EndFrame();
    const PixelBuffer pixels = _renderer->ReadPixels();
    const auto lit = [&pixels](const Label& label) {
        return CountOtherThan(pixels, label.ScreenRect(), BACKGROUND);
    };

    EXPECT_GT(lit(plain), 500);
    EXPECT_GT(lit(underlined), lit(plain));
    EXPECT_GT(lit(struck), lit(plain));
    EXPECT_EQ(lit(plainAgain), lit(plain));
}

TEST_F(SdlRendererTest, AScreenshotLoadsBackAsATextureAndAMissingFileGivesThePlaceholder) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "quelvar-screenshot.png";
    _renderer->BeginFrame();
    _renderer->FillRect({0, 0, 1920, 1080}, RED);
    _renderer->EndFrame();
    ASSERT_TRUE(_renderer->SaveScreenshot(path));

    const TextureId texture = _renderer->LoadTexture(path);
    EXPECT_NE(texture, TextureId::Placeholder);
    EXPECT_EQ(_renderer->LoadTexture(path), texture);
    _renderer->BeginFrame();
    // The default colour acts as no tint here, since the red read back is the red stored in the
    // file. The target is 50x50, so (25, 25) is its middle.
    _renderer->DrawSprite({texture, Rect{0, 0, 10, 10}}, {0, 0, 50, 50}, Color{}, 1.0f);
    EXPECT_EQ(_renderer->ReadPixels().At(25, 25), RED);

    CapturingLogSink log;
    EXPECT_EQ(_renderer->LoadTexture(path.parent_path() / "missing.png"), TextureId::Placeholder);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing.png"));
    std::filesystem::remove(path);
}

namespace {

// The first bytes of a PNG up to its header chunk; nothing after it decodes.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The length is passed because the literal holds zero bytes, at which a plain C string would
    // end. The size fields start right after these 16 bytes.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the high byte first: 1920 is 0x780 and goes out as 00 00 07 80.
    for (const auto value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((value >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes + std::string(65 - bytes.size(), '\0');
}

} // namespace

TEST(PngHeader, GivesTheDeclaredSizeOrNoneForWhatIsNoPngHeader) {
    EXPECT_EQ(PngSizeOf(PngHeader(60000, 60000)), (PixelSize{60000, 60000}));
    EXPECT_EQ(PngSizeOf(PngHeader(1920, 7)), (PixelSize{1920, 7}));
    // The height ends at byte 24, so 23 bytes lack its last one.
    EXPECT_EQ(PngSizeOf(PngHeader(1, 1).substr(0, 23)), std::nullopt);
    auto otherChunk = PngHeader(1, 1);
    // The chunk type sits at bytes 12 to 15, after 8 of signature and 4 of length.
    otherChunk.replace(12, 4, "IDAT");
    EXPECT_EQ(PngSizeOf(otherChunk), std::nullopt);
    EXPECT_EQ(PngSizeOf("GIF89a" + std::string(30, '\0')), std::nullopt);
}

TEST_F(SdlRendererTest, APictureLargerThanTheRendererTakesIsRefusedBeforeDecoding) {
    TempFolder folder;
    // Wider than any renderer takes, yet cheap to try should it be decoded.
    const auto path = folder / "wide.png";
    { std::ofstream(path, std::ios::binary) << PngHeader(1u << 20, 1); }
    CapturingLogSink log;
    EXPECT_EQ(_renderer->LoadTexture(path), TextureId::Placeholder);
    // The text is matched only up to the limit, which depends on the renderer in use. The width is
    // 1 shifted left by 20, 1048576.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Texture \"" + path.string() +
                                                    "\" could not be loaded: it is 1048576x1 pixels, larger "
                                                    "than the renderer's "));
}
