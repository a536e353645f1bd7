/*
 * Loads shipped bundles and manifests written on the spot, and checks their sprites, their logged
 * faults and how long their objects live. Loading is asynchronous, so the tests step the engine's
 * frames, mostly through Await, before they use a result. AssetBundles hands out bundles as plain
 * pointers and ends them in Unload, while the assets are shared pointers that a test can go on
 * holding. The last test covers atlas requests, which go to handlers and need no loaded bundle.
 */
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

namespace {

const std::filesystem::path SHIPPED = std::filesystem::path(QUELVAR_CONTENT_DIR) / "bundles";

class AssetBundlesTest : public EngineTest {
protected:
    AssetBundlesTest() { std::filesystem::create_directories(folder); }
    ~AssetBundlesTest() override { std::filesystem::remove_all(folder); }

    // Steps frames until the operation is done; fails after a few.
    template <typename T> T Await(const AsyncOperation<T>& operation) {
        // An operation that is already done costs no frame.
        for (int frame = 0; frame < 5 && !operation.IsDone(); ++frame)
            engine.Step(FRAME_SECONDS);
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this
        // function has to return one.
        EXPECT_TRUE(operation.IsDone());
        return operation.Result();
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes with this statement, so the file is complete when its path
        // is returned.
        std::ofstream(folder / name) << text;
        return folder / name;
    }

    // The process id keeps test processes that run side by side out of each other's folder. Within
    // one process the name repeats, and the destructor clears the folder between tests.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quelvar-bundles-" + std::to_string(::getpid()));
    HeadlessRenderer renderer;
    // Built on the renderer, which is therefore declared first and destroyed later.
    AssetBundles bundles{renderer};
};

} // namespace

TEST_F(AssetBundlesTest, AShippedBundleLoadsItsAtlasWithNamedSprites) {
    const auto load = bundles.LoadFromFileAsync(SHIPPED / "survival_atlases.low");
    EXPECT_FALSE(load.IsDone()) << "a load completes in a later frame";
    AssetBundle* bundle = Await(load).Get();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "survival_atlases.low");
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("SurvivalAtlas"));

    const auto assets = Await(bundle->LoadAllAssetsAsync());
    ASSERT_EQ(assets.size(), 1u);
    // Assets come back as their common base type, so the cast also checks that this one is an
    // atlas.
    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(assets[0]);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Tag(), "SurvivalAtlas");
    // The station's props, among the content's pictures.
    EXPECT_THAT(
        atlas->SpriteNames(),
        IsSupersetOf({"survival_day_display", "survival_event_computer", "survival_journal_console",
                      "survival_lamp", "survival_map", "survival_workshop", "icon_food", "event_quiet_day"}));
    const auto lamp = atlas->GetSprite("survival_lamp");
    ASSERT_TRUE(lamp.has_value());
    // Loading the same picture again has to give the texture that the sprite already uses.
    EXPECT_EQ(lamp->Texture, renderer.LoadTexture(SHIPPED / "survival_atlases.low.png"));
    // Drawn at the lamp's size on the station.
    EXPECT_EQ(lamp->Source->Width, 36);
    EXPECT_EQ(lamp->Source->Height, 36);
    EXPECT_FALSE(atlas->GetSprite("icon_power").has_value()) << "a common picture";

    // The same object again, by name or with all the others.
    EXPECT_EQ(Await(bundle->LoadAssetAsync("SurvivalAtlas")).front(), assets[0]);
    // An unknown name gives an empty list and logs no error.
    EXPECT_THAT(Await(bundle->LoadAssetAsync("Nothing")), IsEmpty());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(AssetBundlesTest, BadBundleFilesGiveNoBundleAndNameTheirFault) {
    // Texture names are looked up beside the manifest, so the picture has to lie in the same
    // folder.
    std::filesystem::copy_file(SHIPPED / "menu_atlases.low.png", folder / "atlas.png");
    // One fault in each atlas: a sprite starting at x 40000, beyond the picture's edge, a texture
    // that is not there, and a missing name. The first fault costs only the sprite, so Good is
    // still listed, while the other two cost the whole atlas.
    const auto partly = Write("partly.low", R"({"Atlases": [
        {"Name": "Good", "Texture": "atlas.png", "Sprites": [{"Name": "in", "X": 0, "Y": 0, "Width": 32, "Height": 32},
                                                             {"Name": "out", "X": 40000, "Y": 0, "Width": 32, "Height": 32}]},
        {"Name": "NoTexture", "Texture": "missing.png", "Sprites": []},
        {"Texture": "atlas.png", "Sprites": []}]})");
    AssetBundle* bundle = Await(bundles.LoadFromFileAsync(partly)).Get();
    ASSERT_NE(bundle, nullptr);
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("Good"));
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Atlases[0] sprite out: lies outside its texture"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("missing.png is not a readable PNG"), std::string::npos) << errors[1];
    // Without a name, the atlas can only be identified by its index.
    EXPECT_NE(errors[2].find("Atlases[2]"), std::string::npos) << errors[2];

    log.Clear();
    // The bundle from above is still loaded, and a second load of the same file gives nothing
    // rather than the first bundle.
    EXPECT_EQ(Await(bundles.LoadFromFileAsync(partly)).Get(), nullptr);
    EXPECT_EQ(Await(bundles.LoadFromFileAsync(folder / "absent.low")).Get(), nullptr);
    // Valid JSON, but Atlases is a number where a list is needed.
    EXPECT_EQ(Await(bundles.LoadFromFileAsync(Write("broken.low", "{\"Atlases\": 3}"))).Get(), nullptr);
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ElementsAre(::testing::HasSubstr("is already loaded"), ::testing::HasSubstr("cannot be read"),
                            ::testing::HasSubstr("is not a manifest")));
}

TEST_F(AssetBundlesTest, UnloadingDestroysOrKeepsTheLoadedObjects) {
    AssetBundle* menu = Await(bundles.LoadFromFileAsync(SHIPPED / "menu_atlases.low")).Get();
    AssetBundle* common = Await(bundles.LoadFromFileAsync(SHIPPED / "common_atlases.low")).Get();
    auto menuAtlas = Await(menu->LoadAllAssetsAsync()).front();
    auto commonAtlas = Await(common->LoadAllAssetsAsync()).front();
    // Watches the atlas without keeping it alive, so the test can tell when it is really freed.
    Weak<BundleAsset> commonHandle(commonAtlas.get());

    // With true the assets are destroyed although the test still holds one. The pointer stays
    // usable, but the atlas no longer gives out sprites.
    bundles.Unload(*menu, true);
    EXPECT_TRUE(menuAtlas->IsDestroyed());
    EXPECT_FALSE(std::static_pointer_cast<SpriteAtlas>(menuAtlas)->GetSprite("posture_captain").has_value());

    // With false the bundle goes but its atlas stays, now counted among the kept assets.
    bundles.Unload(*common, false);
    EXPECT_THAT(bundles.LoadedBundles(), IsEmpty());
    EXPECT_EQ(bundles.KeptAssetCount(), 1u);
    // Held, it survives a release; let go, the next release frees it.
    const auto held = bundles.UnloadUnusedAssetsAsync();
    // The release runs over frames, and two are enough for it to complete.
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(held.Status(), RoutineStatus::Completed);
    EXPECT_TRUE(std::static_pointer_cast<SpriteAtlas>(commonAtlas)->GetSprite("icon_power").has_value());
    commonAtlas.reset();
    // Dropping the last outside pointer does not free the atlas, because AssetBundles still keeps
    // it until the next release.
    EXPECT_TRUE(commonHandle.IsAlive());
    bundles.UnloadUnusedAssetsAsync();
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(commonHandle.IsAlive());
    EXPECT_EQ(bundles.KeptAssetCount(), 0u);

    // An unloaded bundle can be loaded again.
    EXPECT_NE(Await(bundles.LoadFromFileAsync(SHIPPED / "menu_atlases.low")).Get(), nullptr);
}

TEST_F(AssetBundlesTest, AtlasRequestsReachEveryHandler) {
    // Notes each tag and answers with no atlas, as the test only counts the answers.
    struct Listener : Trackable {
        std::vector<std::string> Tags;
        void OnRequest(const std::string& tag, const AssetBundles::AtlasCallback& callback) {
            Tags.push_back(tag);
            callback(nullptr);
        }
    };
    // With no handler added, the callback must not run at all; the request only leaves a warning.
    bundles.RequestAtlas("Lonely", [](const auto&) { FAIL() << "nobody listens"; });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprite atlas Lonely was requested"));

    Listener listener;
    const auto handler = AssetBundles::AtlasRequestHandler::Bind<&Listener::OnRequest>(listener);
    bundles.AddAtlasRequestedHandler(handler);
    int answered = 0;
    bundles.RequestAtlas("SurvivalAtlas", [&answered](const auto&) { ++answered; });
    // Removed through a second handler bound to the same object and method, so handlers must
    // compare by what they are bound to.
    bundles.RemoveAtlasRequestedHandler(
        AssetBundles::AtlasRequestHandler::Bind<&Listener::OnRequest>(listener));
    bundles.RequestAtlas("CommonAtlas", [&answered](const auto&) { ++answered; });
    EXPECT_THAT(listener.Tags, ElementsAre("SurvivalAtlas"));
    // Only the first request was answered; the second came after the removal.
    EXPECT_EQ(answered, 1);
}
