/*
 * Checks two components that adjust widgets: one makes the transparent parts of a picture let hits
 * through, the other gives a label the material that belongs to its font face. Both do work in
 * engine frames, so the tests step the engine between a change and its effect. The hit tests and
 * the drawing are then called directly on the widgets, with a headless renderer that needs no
 * window.
 */
#include "frontend/adaptation/FontMaterials.h"
#include "frontend/adaptation/SetAlphaHitMinimumThreshold.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/PicturePixels.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// Four columns, alpha 255, 255, 128 and 0 from the left; two rows.
const std::filesystem::path FADING_COLUMNS =
    std::filesystem::path(QUELVAR_FIXTURES_DIR) / "pictures" / "fading_columns.png";

// Two images of equal size lie on top of each other, so the name of the widget hit tells whether
// the upper one took the point or let it through.
class PictureHitTest : public quelvar::platform::testing::EngineTest {
protected:
    PictureHitTest() : scene(LoadNow("Hits")) {
        picture = {renderer.LoadTexture(FADING_COLUMNS), std::nullopt};
        // Ties the texture to its file, where the alpha values can be read. For a texture without
        // a known file the whole rectangle takes hits, whatever the threshold.
        NoteTextureFile(picture.Texture, FADING_COLUMNS);
        // A button under the picture, over the whole of it.
        under = &root.AddChild<Image>("Under", Rect{0, 0, 400, 200});
        // Added after "Under", so it lies above it and is asked first.
        over = &root.AddChild<Image>("Over", Rect{0, 0, 400, 200});
        over->Sprite = picture;
    }
    // The picture's four columns are stretched over 400 units, 100 each: x 50 falls in the first,
    // 250 in the third and 350 in the fourth. The default y stays within one row.
    std::string HitAt(float x, float y = 50) {
        const auto* hit = root.HitTest({x, y}, {});
        return hit ? hit->Name : "none";
    }

    Scene& scene;
    HeadlessRenderer renderer;
    Widget root{"Root", Rect{0, 0, 400, 200}};
    Image* under = nullptr;
    Image* over = nullptr;
    Sprite picture;
};

TEST_F(PictureHitTest, WithTheThresholdSetOnlyOpaqueEnoughPixelsTakeHitsTheRestReachesTheWidgetUnder) {
    EXPECT_EQ(HitAt(350), "Over") << "without a threshold the whole rectangle takes hits";

    auto& object = scene.CreateObject("Threshold");
    // The component writes the threshold in its first frame, not when it is added, so the same
    // point is tested before and after the step.
    object.AddComponent<SetAlphaHitMinimumThreshold>(Weak<Image>(over));
    EXPECT_EQ(HitAt(350), "Over") << "not before its first frame";
    engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(over->AlphaHitTestMinimumThreshold, 1);

    // With x 250 the point is in the column of alpha 128, and 128 / 255 is about 0.502: below a
    // threshold of 1, but enough for 0.5. Mirrored, x 50 reads what would be at 350, alpha 0, and
    // x 350 reads what would be at 50, alpha 255.
    const struct {
        float Threshold;
        bool Mirrored;
        float X;
        const char* Hit;
    } cases[] = {
        {1, false, 50, "Over"},     // opaque column
        {1, false, 250, "Under"},   // half transparent
        {1, false, 350, "Under"},   // transparent
        {0.5f, false, 250, "Over"}, // 128 of 255 is enough for a half
        {1, true, 50, "Under"},     // mirrored: the transparent column is on the left
        {1, true, 350, "Over"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.Threshold) + (each.Mirrored ? " mirrored " : " ") +
                     std::to_string(each.X));
        // Set on the image directly. No frame is run inside the loop, so the component cannot put
        // its own value back.
        over->AlphaHitTestMinimumThreshold = each.Threshold;
        over->MirrorX = each.Mirrored;
        EXPECT_EQ(HitAt(each.X), each.Hit);
    }
}

TEST_F(PictureHitTest, APictureWhosePixelsAreUnknownOrAChangedPictureIsHitTestedAsItIsNow) {
    over->AlphaHitTestMinimumThreshold = 1;
    EXPECT_EQ(HitAt(350), "Under");
    // The opaque half of the same file: its right half is now the file's second column.
    over->Sprite = Sprite{picture.Texture, Rect{0, 0, 2, 2}};
    // The sprite now spans two columns over 400 units, so x 350 falls in the second of them, with
    // alpha 255.
    EXPECT_EQ(HitAt(350), "Over");
    // A texture made from pixels has no file to read: the whole rectangle, as drawn.
    over->Sprite = Sprite{static_cast<TextureId>(9999), std::nullopt};
    EXPECT_EQ(HitAt(350), "Over");
    // Without a picture the plain rectangle is drawn and hit.
    over->Sprite.reset();
    EXPECT_EQ(HitAt(350), "Over");
}

// Every text drawn, with its box and colour.
class TextRecorder : public HeadlessRenderer {
public:
    struct Drawn {
        std::string Text;
        Rect Box;
        Color Colour;
    };
    // The text is copied because a string_view does not own its characters. Entries keep the order
    // of the calls, so the last one is what was drawn on top.
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override {
        drawn.push_back({std::string(text), box, style.Color});
    }
    std::vector<Drawn> drawn;
};

template <typename T> T Asset(const char* name) {
    T asset;
    asset.SetIdentity("Test", name, name);
    return asset;
}

class FontMaterialTest : public quelvar::platform::testing::EngineTest {
protected:
    FontMaterialTest() : scene(LoadNow("Fonts")) {
        bold.Bold = true;
        outlined.OutlineColor = {10, 20, 30, 255};
        outlined.OutlineWidth = 2;
        outlined.FaceColor = {255, 128, 0, 255};
        laterRegular.FaceColor = {0, 0, 255, 255};
        // The two lists are paired by index. The regular face stands at 0 and at 2, with different
        // materials, to show which of the two pairs counts.
        data._originalFont = {&regular, &bold, &regular};
        data._fontMaterial = {&outlined, &boldMaterial, &laterRegular};
    }

    Scene& scene;
    platform::FontAsset regular = Asset<platform::FontAsset>("regular");
    platform::FontAsset bold = Asset<platform::FontAsset>("bold");
    platform::FontMaterial outlined = Asset<platform::FontMaterial>("outlined");
    platform::FontMaterial boldMaterial = Asset<platform::FontMaterial>("boldMaterial");
    platform::FontMaterial laterRegular = Asset<platform::FontMaterial>("laterRegular");
    FontMaterialsForLocalization data = Asset<FontMaterialsForLocalization>("data");
    Label label{"Label", Rect{100, 100, 300, 50}};
};

TEST_F(FontMaterialTest, TheLabelTakesTheMaterialPairedWithItsFaceAndFollowsAFaceChange) {
    scene.CreateObject("Material").AddComponent<SetFontMaterial>(&data, Weak<Label>(&label));
    EXPECT_EQ(label.Material, &laterRegular) << "when enabled; the later pair of a face counts";
    // The component compares the face in its frame update, so the label keeps the old material
    // until the engine steps.
    label.Style.Bold = true;
    EXPECT_EQ(label.Material, &laterRegular) << "until the next frame";
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(label.Material, &boldMaterial);

    // A face the list does not pair keeps the material.
    FontMaterialsForLocalization regularOnly = Asset<FontMaterialsForLocalization>("regularOnly");
    // The empty font slot comes first and has a material beside it. It must match no face, so a
    // bold label gets nothing from this list.
    regularOnly._originalFont = {nullptr, &regular};
    regularOnly._fontMaterial = {&boldMaterial, &outlined};
    Label other{"Other", Rect{}};
    other.Style.Bold = true;
    auto& setter =
        scene.CreateObject("Other").AddComponent<SetFontMaterial>(&regularOnly, Weak<Label>(&other));
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(other.Material, nullptr);
    // A face without a pair is not remembered as the last font either; the regular face is
    // recorded once its pair at index 1 is found.
    EXPECT_EQ(setter.LastFont(), nullptr);
    other.Style.Bold = false;
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(other.Material, &outlined);
    EXPECT_EQ(setter.LastFont(), &regular);
}

TEST_F(FontMaterialTest, AnOutlinedLabelDrawsItsTextAroundTheFaceThenTheFaceTinted) {
    TextRecorder renderer;
    Widget root{"Root", Rect{0, 0, 1920, 1080}};
    auto& shown = root.AddChild<Label>("Shown", Rect{100, 100, 300, 50});
    shown.Text = "Quelvar";
    shown.Style.Color = {255, 255, 255, 200};
    shown.Material = &outlined;
    root.Draw(renderer, {});
    // Eight copies for the outline, then the face itself, which has to come last to lie over them.
    ASSERT_EQ(renderer.drawn.size(), 9u);
    int moved = 0;
    for (size_t i = 0; i < 8; ++i) {
        const auto& outline = renderer.drawn[i];
        // The outline keeps its own colour but takes the label's alpha: 255 scaled by 200 / 255
        // gives 200, so a fading label fades its outline too.
        EXPECT_EQ(outline.Colour, (Color{10, 20, 30, 200})) << i;
        const float dx = outline.Box.X - 100;
        const float dy = outline.Box.Y - 100;
        EXPECT_TRUE((dx == -2 || dx == 0 || dx == 2) && (dy == -2 || dy == 0 || dy == 2) &&
                    (dx != 0 || dy != 0))
            << dx << ", " << dy;
        // Of the eight offsets only (0, -2) and (0, 2) leave x unchanged, so six copies must have
        // moved sideways.
        moved += dx != 0 ? 1 : 0;
    }
    EXPECT_EQ(moved, 6) << "the eight directions";
    EXPECT_EQ(renderer.drawn.back().Box, (Rect{100, 100, 300, 50}));
    EXPECT_EQ(renderer.drawn.back().Colour, (Color{255, 128, 0, 200})) << "the face tints the label's colour";

    // Without a width the face alone is drawn.
    renderer.drawn.clear();
    shown.Material = &laterRegular;
    root.Draw(renderer, {});
    ASSERT_EQ(renderer.drawn.size(), 1u);
    EXPECT_EQ(renderer.drawn.front().Colour, (Color{0, 0, 255, 200}));
}

} // namespace
