/*
 * Follows one sprite from the shipped asset files to pixels read back from the renderer. The order
 * of steps matters: static state is reset and the data folder set before the start-up scene
 * creates the managers, and the load must finish before the image asks for its sprite.
 */
#include "core/content/ContentRegistration.h"
#include "core/content/ContentTest.h"
#include "core/content/UseAtlasReference.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/errors/EngineException.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRoot.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// The power icon's bolt, in the palette's yellow.
constexpr Color BOLT_YELLOW{245, 200, 66, 255};

} // namespace

// The shipped "Common" pack, through a bundle, its atlas and a sprite, onto the
// screen of the SDL renderer.
TEST(AtlasToScreen, AShippedSpriteReachesTheScreen) {
    std::unique_ptr<SdlRenderer> renderer;
    try {
        renderer = std::make_unique<SdlRenderer>();
    } catch (const EngineException& error) {
        // A machine without SDL video skips the test instead of failing it.
        GTEST_SKIP() << "no SDL video: " << error.what();
    }
    CapturingLogSink log;
    Engine engine;
    AssetBundles bundles(*renderer);
    ScopedMainBundles mainBundles(bundles);
    StorageManager::ResetState();
    ContentManager::ResetState();
    files::SetReadOnlyDataFolder(QUELVAR_CONTENT_DIR);

    AssetDatabase database;
    RegisterContentTypes(database);
    database.LoadFolder(std::filesystem::path(QUELVAR_CONTENT_DIR) / "bundles");
    // The first load error becomes the failure message, as nothing below can work without the pack
    // list.
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();
    auto* desktop = database.Find<AvailableContentsPacks>("AvailableContentDesktop");
    ASSERT_NE(desktop, nullptr);

    UiRoot screen;
    // Placed at 100, 100 with 64 pixels a side, the icon spans 100 to 163 both ways: 132 is its
    // middle, 102 and 161 lie just inside opposite corners.
    Image& icon = screen.AddLayer("Hud", 0).AddChild<Image>("Icon", Rect{100, 100, 64, 64});
    ContentManager* content = nullptr;
    engine.Scenes().RegisterScene("Startup", [&](Scene& scene) {
        auto& object = scene.CreateObject("GameManager");
        object.AddComponent<StorageManager>();
        content = &object.AddComponent<ContentManager>(ContentManager::Settings{desktop});
    });
    engine.Scenes().LoadScene("Startup");
    engine.Step(0.02);
    const auto load = content->StartRoutine(content->LoadCommonAsset());
    // The routine advances with engine steps. The limit of 20 frames lets a stalled load fail at
    // the status check instead of hanging.
    for (int frame = 0; frame < 20 && load.IsRunning(); ++frame)
        engine.Step(0.02);
    ASSERT_EQ(load.Status(), RoutineStatus::Completed);

    // The sprite is set as the component is added, so the atlas has to be loaded by now.
    content->Object().AddComponent<UseAtlasReference>(Weak<Image>(&icon), "icon_power");
    ASSERT_TRUE(icon.Sprite.has_value());
    renderer->BeginFrame();
    renderer->Draw(screen);
    renderer->EndFrame();
    const PixelBuffer pixels = renderer->ReadPixels();
    // The bolt crosses the middle of its cell; its corners stay clear.
    EXPECT_EQ(pixels.At(132, 132), BOLT_YELLOW);
    EXPECT_NE(pixels.At(102, 102), BOLT_YELLOW);
    EXPECT_NE(pixels.At(161, 161), BOLT_YELLOW);

    // Scenes go first, so the content manager is gone before the database holding its pack list
    // shuts down.
    engine.Scenes().UnloadAll();
    database.Shutdown();
    StorageManager::ResetState();
    ContentManager::ResetState();
    files::SetReadOnlyDataFolder({});
}
