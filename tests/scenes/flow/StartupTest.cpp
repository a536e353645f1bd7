/*
 * Runs the game headless from its first scene to the main menu and checks the scene order, the
 * log, the loaded content and the save records handed out. The fixture resets the static storage
 * and content state, registers content types and two save events, and keeps one recording member
 * per event. A test first supplies pack lists and any save files, then calls Launch, then inspects
 * the result, because start-up reads its data during the launched frames. A derived fixture
 * repeats the run on a copy of the content whose scene settings have one template name replaced.
 */
#include "core/content/AvailableContentsPacks.h"
#include "core/content/ContentManager.h"
#include "core/content/ContentRegistration.h"
#include "core/content/StorageManager.h"
#include "core/flow/GameManager.h"
#include "core/save/RecordingSaveable.h"
#include "core/save/SaveEvent.h"
#include "core/save/SaveFileCipher.h"
#include "core/save/StorageDataManager.h"
#include "frontend/PreStartupManager.h"
#include "frontend/pause/PauseMenu.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRoot.h"
#include "scenes/flow/FlowScenes.h"
#include "support/SceneFileErrors.h"
#include "support/TestDataFolders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Late enough for the splash to take it: the logo, the first curtain and the
// atlas binding's wait come before.
constexpr int KEY_FRAME = 420;
// Fifteen simulated seconds at 60 frames each. The key comes at frame 420, seven seconds in, which
// leaves 480 frames for the opening and the menu to load.
constexpr int RUN_FRAMES = 900;
const std::string SETTINGS_RECORD = R"({"Volume":0.5})";
const std::string STATS_RECORD = R"({"SurvivedDays":12})";

// The game from its first scene, headless, against a data folder of its own:
// the shipped content and scene settings, two save events with one member
// each, and a key press once the splash can take it.
class StartupTest : public platform::testing::EngineTest {
protected:
    StartupTest() {
        // The managers keep static state that outlives a test, so it is cleared here as well as in
        // the destructor; each test then starts the same whatever ran before it.
        StorageManager::ResetState();
        ContentManager::ResetState();
        RegisterContentTypes(assets);
        settingsMember.emplace(SaveEventOf("settings"), "GameSettings");
        statsMember.emplace(SaveEventOf("GlobalGameData"), "GlobalStats");
        engine.Scenes().RegisterScene("PreStartup", [](Scene& scene) {
            scene.CreateObject("PreStartup").AddComponent<PreStartupManager>().LoadStartup();
        });
    }
    ~StartupTest() override {
        // Scenes go first, while the screen, bundles, input and assets below still exist. The
        // engine belongs to the base class and would otherwise outlive them with scenes still
        // loaded.
        engine.Scenes().UnloadAll();
        StorageManager::ResetState();
        ContentManager::ResetState();
    }

    // Adds the event to the asset database, which takes ownership, and returns a reference for the
    // member to hold. The tag serves as both identity strings after the type name.
    SaveEvent& SaveEventOf(const std::string& tag) {
        auto event = std::make_unique<SaveEvent>(SaveEventSettings{tag});
        event->SetIdentity("SaveEvent", tag, tag);
        return *assets.Add(std::move(event));
    }

    void LoadShippedPackLists() { assets.LoadFolder(std::filesystem::path(QUELVAR_CONTENT_DIR) / "bundles"); }

    // Writes an encrypted save holding one record beside the version entry. For the settings the
    // plain text is {GameSettings:{"Volume":0.5},SAVE_VERSION:{"Version":1}}, with the outer keys
    // unquoted. The name must equal a save event's tag and the id that of its member, or the
    // record reaches nobody.
    void PutSave(const std::string& name, const std::string& id, const std::string& record) {
        const SaveFileCipher cipher(SaveStoreSettings::ReadDefault().value());
        const auto text = "{" + id + ":" + record + R"(,SAVE_VERSION:{"Version":1}})";
        ASSERT_TRUE(files::WriteFileReplacing(folder / name, cipher.Encrypt(text)));
    }

    // From launch: the first scene, then RUN_FRAMES frames with the key press.
    void Launch() {
        // Scenes and both members are registered before the first load, so that they are in place
        // when start-up looks for them.
        RegisterFlowScenes(engine, assets, input);
        settingsMember->Register();
        statsMember->Register();
        engine.Scenes().LoadScene("PreStartup");
        for (int frame = 0; frame < RUN_FRAMES; ++frame) {
            input.BeginFrame();
            engine.Step(FRAME);
        }
    }

    void ExpectMenuReached() {
        // The match is exact in order and count, so a scene loaded twice fails it. Menu loads
        // before Opening unloads, so the two overlap.
        EXPECT_THAT(engine.Scenes().SceneLog(),
                    ElementsAre("loaded PreStartup", "unloaded PreStartup", "loaded Startup",
                                "unloaded Startup", "loaded Opening", "loaded Menu", "unloaded Opening"));
        // A failed ASSERT leaves only this helper, not the calling test, but it does keep the next
        // line from dereferencing null.
        ASSERT_NE(engine.Scenes().ActiveScene(), nullptr);
        EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Menu");
        EXPECT_NE(UiRoot::Current()->Find("Menu/Quit"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Storage data initialized with user id=-1"));
    }

    std::vector<std::string> Errors() const {
        return quelvar::testing::WithoutMissingSceneAssets(log.Texts(LogLevel::Error));
    }

    TestDataFolders folder{"quelvar_startup_"};
    UiRoot screen;
    HeadlessRenderer renderer;
    // Members are built in this order and destroyed in reverse: the bundles need the renderer, and
    // the scope after them needs the bundles.
    AssetBundles bundles{renderer};
    ScopedMainBundles mainBundles{bundles};
    HeadlessInput input{{{KEY_FRAME, ScriptedKey{Key::Space}}}};
    AssetDatabase assets;
    // Empty until the constructor body has put the save events into assets. Declared after assets,
    // both members are destroyed before the events they refer to.
    std::optional<quelvar::testing::RecordingSaveable> settingsMember;
    std::optional<quelvar::testing::RecordingSaveable> statsMember;
};

TEST_F(StartupTest, AFirstLaunchWithoutSavesReachesTheMenu) {
    LoadShippedPackLists();
    Launch();
    ExpectMenuReached();
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(settingsMember->Received.empty());
    EXPECT_TRUE(ContentManager::GetSprite("icon_power")) << "the common atlases stay loaded";
    EXPECT_TRUE(ContentManager::GetSprite("posture_captain")) << "and the menu's";
}

TEST_F(StartupTest, TheSettingsAndTheLifetimeStatisticsReachTheirMembers) {
    LoadShippedPackLists();
    PutSave("settings", "GameSettings", SETTINGS_RECORD);
    PutSave("GlobalGameData", "GlobalStats", STATS_RECORD);
    Launch();
    ExpectMenuReached();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_THAT(settingsMember->Received, ElementsAre(SETTINGS_RECORD));
    EXPECT_THAT(statsMember->Received, ElementsAre(STATS_RECORD));
}

TEST_F(StartupTest, ADamagedSettingsFileStillLeadsToTheMenu) {
    LoadShippedPackLists();
    // Plain text that is neither encrypted nor complete. The statistics file beside it is valid,
    // which shows that one unreadable file does not keep the other from its member.
    ASSERT_TRUE(files::WriteFileReplacing(folder / "settings", "{broken"));
    PutSave("GlobalGameData", "GlobalStats", STATS_RECORD);
    Launch();
    ExpectMenuReached();
    EXPECT_TRUE(settingsMember->Received.empty());
    EXPECT_THAT(statsMember->Received, ElementsAre(STATS_RECORD));
}

TEST_F(StartupTest, WithoutACommonPackTheErrorIsLoggedAndTheMenuStillComes) {
    // An empty pack list under the desktop identity stands in for the shipped lists, so no pack
    // named Common can be found.
    auto packs = std::make_unique<AvailableContentsPacks>();
    packs->SetIdentity("AvailableContentsPacks", "AvailableContentDesktop", "AvailableContentDesktop");
    assets.Add(std::move(packs));
    Launch();
    ExpectMenuReached();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Common conent was not loaded! Check if Content \"Common\" exists "
                             "in available content packs."));
}

TEST_F(StartupTest, ASecondStartupCreatesNoSecondService) {
    LoadShippedPackLists();
    Launch();
    // Loaded on top of the running menu, so the services of the first start-up are still alive.
    // The counts are taken two frames later and cover what remains by then.
    engine.Scenes().LoadScene("Startup", LoadSceneMode::Additive);
    engine.Step(FRAME);
    engine.Step(FRAME);
    EXPECT_EQ(FindAll<GameManager>().size(), 1u);
    EXPECT_EQ(FindAll<StorageDataManager>().size(), 1u);
    EXPECT_EQ(FindAll<PauseMenu>().size(), 1u);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A start-up scene whose settings name a template that does not exist.
class StartupWithWrongTemplate : public StartupTest, public ::testing::WithParamInterface<const char*> {
protected:
    StartupWithWrongTemplate() {
        // Only the copy is edited, and the read-only data folder is pointed at it before Launch.
        // The parameter is already available in a constructor, and it picks the one key to
        // overwrite.
        std::filesystem::copy(QUELVAR_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        files::SetReadOnlyDataFolder(content);
        auto settings = nlohmann::json::parse(files::ReadFile(StartupSettings()).value());
        settings["ManagerSpawners"][GetParam()] = "NoSuchTemplate";
        files::WriteFileReplacing(StartupSettings(), settings.dump());
    }
    ~StartupWithWrongTemplate() override { std::filesystem::remove_all(content); }

    std::filesystem::path StartupSettings() const { return content / "scenes" / "Startup.json"; }

    // Appending to the path string gives a sibling of the save folder, not a child, so the
    // destructor has to remove it separately.
    std::filesystem::path content = folder.Path().string() + "_content";
};

TEST_P(StartupWithWrongTemplate, NamesFileAndFieldAndGoesOnToTheMenu) {
    LoadShippedPackLists();
    Launch();
    // The message must name the edited file and the field, for example
    // ManagerSpawners.PauseMenuTemplate. The checks after it ask only for the menu, not for the
    // full scene log or the storage line.
    EXPECT_TRUE(log.Contains(LogLevel::Error, StartupSettings().string() + ": ManagerSpawners." + GetParam() +
                                                  ": Template 'NoSuchTemplate' is not registered; start-up "
                                                  "goes on without it"));
    ASSERT_NE(engine.Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Menu");
    EXPECT_NE(UiRoot::Current()->Find("Menu/Quit"), nullptr);
}

// Three separate runs, each with one wrong name while the other keys keep their shipped values.
INSTANTIATE_TEST_SUITE_P(EachService, StartupWithWrongTemplate,
                         ::testing::Values("PauseMenuTemplate", "StorageManagerTemplate", "NewGameManager"));

} // namespace
