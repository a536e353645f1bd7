/*
 * Drives the content manager through scene changes: which pack list a device gets, which bundles
 * come and go, in what order sprites are searched, and how failures surface. Bundles and pack
 * lists are prepared first, then Start creates the manager and Run gives the status a routine ends
 * in. SetCurrentLoadingInfo names the scene being entered and the one being left; loads are
 * recorded under the first, unloads look up the second, so it has to be called before either.
 */
#include "core/content/ContentTest.h"
#include "platform/app/App.h"
#include "platform/assets/ContentReport.h"
#include "platform/assets/JsonAssetReader.h"

#include <gmock/gmock.h>

using namespace quelvar;
using namespace quelvar::testing;
using platform::LogLevel;
using platform::PlatformKind;
using platform::RoutineStatus;
using ::testing::HasSubstr;

namespace {

// A pack list as authored: {"Name", "Enabled", bundle names}, each bundle in "/bundles" with variant "low".
struct PackEntry {
    std::string Name;
    bool Enabled;
    std::vector<std::string> Bundles;
};

AvailableContentsPacks Packs(const std::vector<PackEntry>& entries) {
    // The list goes through JSON and Load rather than direct assignment, so the tests also cover
    // the authored field names.
    auto record = nlohmann::ordered_json::object();
    record["_contentPacks"] = nlohmann::ordered_json::array();
    for (const auto& entry : entries) {
        auto atlases = nlohmann::ordered_json::array();
        for (const auto& bundle : entry.Bundles)
            atlases.push_back({{"_name", bundle}, {"RelativePath", "/bundles"}, {"Variants", {"low"}}});
        record["_contentPacks"].push_back(
            {{"Name", entry.Name}, {"Enabled", entry.Enabled}, {"SpriteAtlases", atlases}});
    }
    platform::ContentReport report;
    platform::JsonAssetReader reader(record, "packs.json", "packs", report);
    AvailableContentsPacks packs;
    packs.SetIdentity("AvailableContentsPacks", "packs", "Packs");
    packs.Load(reader);
    // Reading errors collect in the report; checking it here shows a mistake in the record at
    // once, not later as a missing pack.
    EXPECT_TRUE(report.Errors().empty());
    return packs;
}

// Gives nullopt for a sprite no loaded atlas has. Since each bundle has its own image, the texture
// tells which atlas a sprite came from.
std::optional<platform::TextureId> TextureOf(std::string_view sprite) {
    const auto found = ContentManager::GetSprite(sprite);
    if (!found) return std::nullopt;
    return found->Texture;
}

using ContentManagerTest = ContentTest;

} // namespace

TEST_F(ContentManagerTest, ThePackListFollowsThePlatformAndMemory) {
    AvailableContentsPacks win, osx, android, androidLow, ios;
    // The lists are matched by position: Windows, macOS, Android, Android with little memory, iOS.
    const ContentManager::Settings settings{&win, &osx, &android, &androidLow, &ios};
    struct Case {
        PlatformKind Platform;
        int MemoryMb;
        const AvailableContentsPacks* Expected;
    };
    // On Android, 2100 MB is the last size that gets the low-memory list and 2101 the first that
    // gets the full one. The other platforms have one list each, so 512 MB makes no difference
    // there.
    for (const Case& c : {Case{PlatformKind::Windows, 512, &win}, Case{PlatformKind::MacOs, 512, &osx},
                          Case{PlatformKind::Ios, 512, &ios}, Case{PlatformKind::Android, 2100, &androidLow},
                          Case{PlatformKind::Android, 2101, &android}}) {
        // Each case needs its own manager, because a manager keeps the list it has chosen.
        platform::ScopedAppState app;
        app.FakeDevice(c.Platform, c.MemoryMb);
        ContentManager manager(settings);
        EXPECT_EQ(manager.ChosenPackList(), c.Expected) << static_cast<int>(c.Platform) << " " << c.MemoryMb;
        // Chosen once: a later change of device changes nothing.
        app.FakeDevice(PlatformKind::Windows, 8000);
        EXPECT_EQ(manager.ChosenPackList(), c.Expected);
    }
    platform::ScopedAppState app;
    app.FakeDevice(PlatformKind::Other, 8000);
    ContentManager unsupported(settings);
    // The constructor accepts an unsupported platform; the exception comes only when the list is
    // asked for.
    EXPECT_THROW(unsupported.ChosenPackList(), platform::EngineException);
}

TEST_F(ContentManagerTest, PacksLoadPerSceneAndGetSpriteSearchesSurvivalCommonScavengeMenu) {
    // "shared" is in five of the six atlases, so its texture shows which pack won the search.
    // "menu_only" and "survival_b_only" show whether their own bundle is loaded at all.
    Bundle("wrong", "WrongAtlas", {"shared"});
    Bundle("common", "CommonAtlas", {"shared", "common_only"});
    Bundle("menu", "MenuAtlas", {"shared", "menu_only"});
    Bundle("scavenge", "ScavengeAtlas", {"shared"});
    Bundle("survival_a", "SurvivalA", {"shared"});
    Bundle("survival_b", "SurvivalB", {"survival_b_only"});
    // The first Common is disabled and must be passed over for the second. Both Survival packs are
    // enabled, and both get loaded.
    auto packs = Packs({{"Common", false, {"wrong"}},
                        {"Common", true, {"common"}},
                        {"Menu", true, {"menu"}},
                        {"Scavenge", true, {"scavenge"}},
                        {"Survival", true, {"survival_a"}},
                        {"Survival", true, {"survival_b"}}});
    Start({&packs});
    // Relies on the renderer giving the same id again for an image file it has already loaded.
    const auto texture = [this](const std::string& bundle) {
        return renderer.LoadTexture(folder / "bundles" / (bundle + ".png"));
    };

    EXPECT_FALSE(ContentManager::HasLoadedAtlases());
    // At start-up, outside any transition: recorded under the active scene.
    EXPECT_EQ(Run(content->LoadCommonAsset()), RoutineStatus::Completed);
    EXPECT_TRUE(ContentManager::HasLoadedAtlases());
    EXPECT_EQ(TextureOf("shared"), texture("common"));

    StorageManager::SetCurrentLoadingInfo("Menu", "Startup");
    EXPECT_EQ(Run(content->LoadMenuAssets()), RoutineStatus::Completed);
    // Menu has this sprite too, but Common is searched before it.
    EXPECT_EQ(TextureOf("shared"), texture("common"));
    EXPECT_EQ(TextureOf("menu_only"), texture("menu"));

    StorageManager::SetCurrentLoadingInfo("Scavenge_start", "Menu");
    // Works on the scene being left, "Menu", so the bundle recorded under that name on entry is
    // the one released.
    EXPECT_EQ(Run(content->UnloadMenuAssetBundles()), RoutineStatus::Completed);
    EXPECT_EQ(Run(content->LoadScavangeAssets()), RoutineStatus::Completed);
    EXPECT_EQ(TextureOf("menu_only"), std::nullopt);
    EXPECT_FALSE(StorageManager::IsBundleLoaded("menu.low"));

    StorageManager::SetCurrentLoadingInfo("Survival", "Scav_module_left_a");
    // The bundles were recorded under "Scavenge_start", not under the scene named here; the unload
    // finds them because scavenge scene names fold into that one.
    EXPECT_EQ(Run(content->UnloadScavangeAssetBundles()), RoutineStatus::Completed);
    EXPECT_EQ(Run(content->LoadSurvivalAssetBundles()), RoutineStatus::Completed);
    // Survival is searched ahead of Common, which is still loaded.
    EXPECT_EQ(TextureOf("shared"), texture("survival_a"));
    EXPECT_EQ(TextureOf("survival_b_only"), texture("survival_b"));
    EXPECT_FALSE(StorageManager::IsBundleLoaded("scavenge.low"));

    StorageManager::SetCurrentLoadingInfo("Menu", "Survival");
    EXPECT_EQ(Run(content->UnloadSurvivalAssetBundles()), RoutineStatus::Completed);
    // Common was recorded under the start-up scene, so no unload in this test touches it and the
    // search falls back to it.
    EXPECT_EQ(TextureOf("shared"), texture("common"));
    EXPECT_EQ(TextureOf("survival_b_only"), std::nullopt);
    EXPECT_TRUE(StorageManager::IsBundleLoaded("common.low"));
    EXPECT_FALSE(StorageManager::IsBundleLoaded("wrong.low"));
    // Every bundle of the scene is gone, and its entry with them.
    EXPECT_THROW(StorageManager::CreateUnloadSceneBundlesRequest("Survival", false, true),
                 platform::EngineException);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
}

TEST_F(ContentManagerTest, MissingPacksAndScenesWithoutBundlesEndTheirRoutineWithAnError) {
    Bundle("common", "CommonAtlas", {"icon"});
    // Menu is listed but disabled, Scavenge and Survival are not listed at all.
    auto packs = Packs({{"Common", true, {"common"}}, {"Menu", false, {}}});
    Start({&packs});
    // Nothing recorded yet: an unload has nothing to do.
    EXPECT_EQ(Run(content->UnloadMenuAssetBundles()), RoutineStatus::Completed);
    // No "Survival" pack is no error.
    EXPECT_EQ(Run(content->LoadSurvivalAssetBundles()), RoutineStatus::Completed);

    // A disabled pack counts as missing, and unlike Survival, a missing Menu or Scavenge pack
    // fails the routine.
    EXPECT_EQ(Run(content->LoadMenuAssets()), RoutineStatus::Failed);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        R"(Menu conent was not loaded! Check if Content "Menu" exists in available content packs.)"));
    EXPECT_EQ(Run(content->LoadScavangeAssets()), RoutineStatus::Failed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scavenge conent was not loaded!"));

    EXPECT_EQ(Run(content->LoadCommonAsset()), RoutineStatus::Completed);
    // The same unload completed at the top of the test. Now that Common has recorded a bundle, the
    // lack of any for Menu is an error.
    EXPECT_EQ(Run(content->UnloadMenuAssetBundles()), RoutineStatus::Failed);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Menu does not have any Asset Bundles assigned in Storage Manager."));
}

TEST_F(ContentManagerTest, AnUnsetPackListAndAMissingBundleFileAreReported) {
    // With no list set, the load fails as it does for a missing pack, with an error in the log.
    Start({});
    EXPECT_EQ(Run(content->LoadCommonAsset()), RoutineStatus::Failed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Common conent was not loaded!"));

    auto packs = Packs({{"Common", true, {"absent"}}});
    // Drops the first manager's error, so the check at the end sees only the second's.
    log.Clear();
    content->Object().AddComponent<ContentManager>(ContentManager::Settings{&packs});
    // The manager just added is the last of its kind on the object.
    auto* second = content->Object().GetComponents<ContentManager>().back();
    const auto handle = second->StartRoutine(second->LoadCommonAsset());
    // At most ten frames, so a load that never ends shows up as a wrong status.
    for (int frame = 0; frame < 10 && handle.IsRunning(); ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(handle.Status(), RoutineStatus::Failed);
    EXPECT_THAT(log.Texts(LogLevel::Error), ::testing::Contains(HasSubstr("absent.low: cannot be read")));
}

TEST_F(ContentManagerTest, SceneNamesOfATransitionFoldScavengeAndTutorialScenes) {
    struct Case {
        std::optional<std::string> Left;
        std::optional<std::string> Recorded;
    };
    // "Scavenge_room_3" and "Tutorial_ship" are recorded as "Scavenge_start", while
    // "my_scav_scene" keeps its name although it has "scav" inside. An empty name is recorded as
    // none, just like an absent one.
    for (const Case& c : {Case{"Scavenge_room_3", "Scavenge_start"}, Case{"Tutorial_ship", "Scavenge_start"},
                          Case{"my_scav_scene", "my_scav_scene"}, Case{"", std::nullopt},
                          Case{std::nullopt, std::nullopt}, Case{"Menu", "Menu"}}) {
        StorageManager::SetCurrentLoadingInfo("Survival", c.Left);
        EXPECT_EQ(StorageManager::CurrentlyUnloadedSceneName(), c.Recorded) << c.Left.value_or("(none)");
        // The entered scene's name stays the same whatever scene was left.
        EXPECT_EQ(StorageManager::CurrentlyLoadedSceneName(), "Survival");
    }
}
