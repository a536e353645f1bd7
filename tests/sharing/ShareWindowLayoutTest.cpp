// The share window as the ending scene builds it, without any service's keys: what a player sees
// of the two posting services, and what Save shows.
#include "platform/scene/EngineTest.h"

#include "platform/app/App.h"
#include "platform/files/Files.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRoot.h"
#include "sharing/share/GIFPreviewWindow.h"
#include "sharing/share/IShareableGif.h"
#include "sharing/share/Share2SocialsManager.h"
#include "sharing/share/ShareScreen.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// A capture that is finished from the start, so sharing can go straight to the window. The path is
// a public field because the fixture fills it in only once its temporary folder exists.
class ReadyGif : public IShareableGif {
public:
    std::filesystem::path Path() const override { return path; }
    bool IsReady() const override { return true; }
    bool Failed() const override { return false; }
    float Progress() const override { return 1; }
    GifFrames Frames() const override { return {std::make_shared<Texture2D>(4, 3)}; }
    void Clear() override {}
    void DeleteGIF() override {}

    std::filesystem::path path;
};

class ShareWindowLayoutTest : public platform::testing::EngineTest {
protected:
    ShareWindowLayoutTest() {
        Localization::Instance().LoadTerms(QUELVAR_CONTENT_DIR "/l10n/terms.json");
        gif.path = folder.Path() / "GifCapture-1.gif";
        files::WriteFileReplacing(gif.path, "GIF89a");
        LoadNow("EndOfGame", [this](Scene& scene) {
            // Default-constructed keys leave both posting services without credentials, which is
            // the state the first test looks at.
            share = &AddShareScreen(scene.CreateObject("Ending"), 10, {&gif, nullptr, SharingKeys{}, {}});
        });
        share->ShareAdventure();
        engine.Step(FRAME_SECONDS);
        // Looked up only after a frame has run; each test asserts the pointer before using it.
        window = FindFirst<GIFPreviewWindow>();
    }

    // The screen goes before the image it links to.
    ~ShareWindowLayoutTest() override {
        engine.Scenes().UnloadScene("EndOfGame");
        engine.Step(FRAME_SECONDS);
    }

    // Gives null both when nothing has that name and when the element found is not a label, so
    // callers assert the result first.
    const Label* Line(const std::string& name) const {
        return dynamic_cast<const Label*>(screen.Find("ShareWindow/Window/" + name));
    }

    // Members are destroyed in reverse order, so the folder outlives the window's root and the
    // capture whose path lies in it.
    TempFolder folder;
    UiRoot screen;
    ReadyGif gif;
    Share2SocialsManager* share = nullptr;
    GIFPreviewWindow* window = nullptr;
};

TEST_F(ShareWindowLayoutTest, ServicesWithoutKeysLookOffAndSayWhyInPlaceOfTheirBars) {
    ASSERT_NE(window, nullptr);
    const struct {
        platform::Button* Posting;
        platform::Slider* Bar;
        const char* Line;
        const char* Text;
    } services[] = {
        {window->FacebookButton, window->FacebookSlider, "FacebookOff", "The image host is not set up."},
        {window->TwitterButton, window->TwitterSlider, "TwitterOff", "The microblog is not set up."},
    };
    // The same four facts are checked for each service: a dead button, a hidden bar, and a visible
    // line with the reason. Save needs no keys and must stay usable beside them.
    for (const auto& service : services) {
        SCOPED_TRACE(service.Line);
        EXPECT_FALSE(service.Posting->IsInteractableInHierarchy());
        EXPECT_FALSE(service.Bar->Visible);
        const auto* line = Line(service.Line);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->IsVisibleInHierarchy());
        EXPECT_EQ(line->Text, service.Text);
    }
    EXPECT_TRUE(window->SaveButton->IsInteractableInHierarchy());
    EXPECT_TRUE(window->SaveSlider->Visible);
}

TEST_F(ShareWindowLayoutTest, SaveFillsItsBarAndShowsWhereTheFileIs) {
    ASSERT_NE(window, nullptr);
    const auto* fill = window->SaveSlider->FillImage.Get();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    EXPECT_FALSE(window->SavedPath->Visible);
    ASSERT_TRUE(window->SaveButton->Tap());
    // Two frames are enough for the fill to leave 0 but not to reach 1; the 30 frames below make
    // 32 in all, by which time it must be full.
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    EXPECT_GT(fill->FillAmount(), 0) << "the bar moves at once";
    EXPECT_LT(fill->FillAmount(), 1);
    for (int frame = 0; frame < 30; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
    EXPECT_TRUE(window->SavedPath->IsVisibleInHierarchy());
    EXPECT_EQ(window->SavedPath->Text, gif.path.string());
    // Saving opens the folder that holds the GIF, while the tap further down opens the GIF itself,
    // so the last recorded address tells the two actions apart.
    EXPECT_EQ(App::OpenedUrls().back(), folder.Path().string());

    // The shown path is a link to the file itself.
    const auto link = window->OpenSavedButton->ScreenRect();
    // Tap acts on the button directly, so only this hit test shows that a pointer at that spot
    // reaches the link and not something lying over it.
    EXPECT_EQ(screen.HitTest({link.X + 20, link.Y + 10}), window->OpenSavedButton);
    ASSERT_TRUE(window->OpenSavedButton->Tap());
    EXPECT_EQ(App::OpenedUrls().back(), gif.path.string());
}

} // namespace
