// Every picture the content names is drawn in some atlas of content/bundles, so none shows as a
// blank square in the game.
#include "GameRegistration.h"

#include "outcomes/achievements/Achievement.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/errors/EngineException.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/Image.h"
#include "support/CampaignRun.h"
#include "support/ScreenWindow.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// The keys under which the content names a sprite of an atlas.
const std::set<std::string, std::less<>> SPRITE_KEYS = {"_sprite",
                                                        "_picture",
                                                        "Sprite",
                                                        "_icon",
                                                        "icon",
                                                        "handSprite",
                                                        "_buttonIcon",
                                                        "_portraitIcon",
                                                        "_journalIcon",
                                                        "_cursorIcon",
                                                        "_iconJournal",
                                                        "_posterImage",
                                                        "_image",
                                                        "_damageIcon",
                                                        "IconWhite",
                                                        "MenuIconNormal",
                                                        "MenuIconNotAchieved",
                                                        "EndingIconNotAchieved",
                                                        "EndingIconAchievedNow",
                                                        "_yesIcon",
                                                        "_noIcon",
                                                        "_noChoiceIcon",
                                                        "picture",
                                                        "lights"};

// Sprites the game's code asks for by name.
const std::vector<std::string> CODE_SPRITES = {
    "crafting_time_icon", "survival_lamp",   "survival_rations", "starlog_knob",     "station_backdrop",
    "landing_planet",     "landing_station", "credits_skip",     "achievement_slot", "mission_lock"};

// Collects regular files at every depth, so content may be sorted into subfolders freely. A folder
// that does not exist makes the iterator throw, which fails the calling test.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting keeps the list of missing pictures the same
    // from run to run, which an ordered match like ElementsAre needs.
    std::sort(files.begin(), files.end());
    return files;
}

// With exceptions off, text that does not parse gives a discarded value instead of a throw. That
// value is no object, array or string, so both AtlasSpriteNames and CollectMissing pass over it.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Every sprite name of the atlas manifests in the folder (the PNG textures beside them are skipped).
std::set<std::string, std::less<>> AtlasSpriteNames(const fs::path& bundles) {
    std::set<std::string, std::less<>> names;
    for (const auto& file : FilesUnder(bundles)) {
        if (file.extension() == ".png") continue;
        const auto manifest = ReadJson(file);
        // The bundles folder may hold other JSON beside the manifests; only an object with an
        // "Atlases" key counts as one.
        if (!manifest.is_object() || !manifest.contains("Atlases")) continue;
        // From here the shape is taken for granted: each atlas has "Sprites" and each sprite a
        // string "Name". The manifest is const, so a lookup adds no key, and an absent one is a
        // broken precondition.
        for (const auto& atlas : manifest["Atlases"])
            for (const auto& sprite : atlas["Sprites"])
                names.insert(sprite["Name"].get<std::string>());
    }
    return names;
}

// Walks the JSON depth first and carries along the key a value stands under, since a string alone
// does not tell whether it names a picture. The caller starts with an empty key, which is not in
// SPRITE_KEYS, so a bare string at the top is ignored. Numbers, booleans and nulls fall through
// all the branches.
void CollectMissing(const nlohmann::json& value, const std::string& key,
                    const std::set<std::string, std::less<>>& atlas, const std::string& where,
                    std::vector<std::string>& missing) {
    if (value.is_object()) {
        for (const auto& [child, item] : value.items())
            CollectMissing(item, child, atlas, where, missing);
    } else if (value.is_array()) {
        // Array items keep the key of their array: in "lights": ["a", "b"] both strings are
        // checked as "lights". An object inside an array goes back to its own keys.
        for (const auto& item : value)
            CollectMissing(item, key, atlas, where, missing);
    } else if (value.is_string() && SPRITE_KEYS.contains(key)) {
        // An empty name is a picture left out on purpose.
        const auto& name = value.get_ref<const std::string&>();
        // A name used twice is reported twice, as each place that uses it needs mending.
        if (!name.empty() && !atlas.contains(name))
            missing.push_back(where + ": " + key + " \"" + name + "\"");
    }
}

// "file: key "name"" for each sprite the JSON files of the folders name that no atlas holds.
std::vector<std::string> MissingSprites(const std::vector<fs::path>& folders,
                                        const std::set<std::string, std::less<>>& atlas) {
    std::vector<std::string> missing;
    for (const auto& folder : folders)
        for (const auto& file : FilesUnder(folder))
            if (file.extension() == ".json")
                CollectMissing(ReadJson(file), "", atlas, file.filename().string(), missing);
    return missing;
}

// Tests the checker itself on a small fixture, so that an empty result on the real content means
// something.
TEST(ContentSprites, TheCheckNamesOnlyMissingPicturesUnderPictureKeys) {
    const fs::path fixture = QUELVAR_FIXTURES_DIR "/sprite_check";
    const auto atlas = AtlasSpriteNames(fixture / "bundles");
    // Stops the test if the manifest was misread, since the list of missing pictures depends on
    // this set.
    ASSERT_EQ(atlas, (std::set<std::string, std::less<>>{"icon_present"}));
    // The present icon, the empty sprite and the name under "_name" are no fault.
    EXPECT_THAT(MissingSprites({fixture / "assets"}, atlas),
                ElementsAre("pictures.json: _picture \"event_missing\""));
}

TEST(ContentSprites, EveryPictureTheGameNamesIsInAnAtlas) {
    const fs::path content = QUELVAR_CONTENT_DIR;
    const auto atlas = AtlasSpriteNames(content / "bundles");
    // With no atlas read, each picture named would be reported, so the test ends here with one
    // clear failure.
    ASSERT_FALSE(atlas.empty());
    EXPECT_THAT(MissingSprites({content / "assets", content / "scenes"}, atlas), IsEmpty());
    // These names stand in code and not under a JSON key, so the walk through the content cannot
    // find them.
    for (const auto& name : CODE_SPRITES)
        EXPECT_TRUE(atlas.contains(name)) << name;

    // The missions screen's row shows each achievement's icon once achieved: none may lack one.
    AssetDatabase database;
    RegisterGameTypes(database);
    database.LoadFolder((content / "assets").string());
    const auto achievements = database.All<Achievement>();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(achievements.empty());
    // CollectMissing lets an empty name pass, so an achievement left without an icon would go
    // unnoticed there. Here the name itself has to be in an atlas.
    for (const auto* achievement : achievements)
        EXPECT_TRUE(atlas.contains(achievement->Icon().Name())) << achievement->Guid() << " has no icon";
}

// The game's own menu, every achievement achieved, the missions screen open.
class MissionsRowTest : public ::testing::Test {
protected:
    // The order matters: the achievements are marked as achieved before the missions screen is
    // switched on, and a frame is stepped after it, so the row is up to date when a test looks for
    // its icons. A null renderer runs the game without a window.
    void Open(IRenderer* textures) {
        run.emplace(folder.Path(), GameContent(), CampaignRun::WITH_MENU, textures);
        // The pointers belong to the run's database and are valid only as long as the run is.
        achievements = run->database.All<Achievement>();
        for (auto* achievement : achievements)
            achievement->SetAsAchieved();
        run->Step();
        for (auto* root : run->engine.Scenes().FindScene("Menu")->Roots())
            if (root->Name() == "MissionScreen") root->SetActive(true);
        run->Step();
    }
    // The row names each slot by the achievement's guid. The cast gives null both for an absent
    // widget and for one that is not an Image; either throws, so the returned reference can be
    // used unchecked.
    Image& Icon(const Achievement& achievement) {
        auto* icon = dynamic_cast<Image*>(
            run->screen.Find("MissionScreen/Achievements/Row/" + achievement.Guid() + "/Icon"));
        if (!icon) throw EngineException("no icon for " + achievement.Guid());
        return *icon;
    }

    // Declared before the run, so it is destroyed after the run that was given its path.
    TempFolder folder;
    std::optional<CampaignRun> run;
    std::vector<Achievement*> achievements;
};

TEST_F(MissionsRowTest, EachAchievedSlotShowsAPictureOfItsOwn) {
    Open(nullptr);
    ASSERT_FALSE(achievements.empty());
    // The set holds the corner of each icon's source area. Two achievements with the same picture
    // give one entry, so the set ends up smaller than the list. Only corners are compared, which
    // takes the icons to lie in one texture.
    std::set<std::pair<float, float>> sources;
    for (const auto* achievement : achievements) {
        const auto& icon = Icon(*achievement);
        EXPECT_TRUE(icon.Visible) << achievement->Guid();
        // An ASSERT, because the next line reads through both the sprite and its source.
        ASSERT_TRUE(icon.Sprite && icon.Sprite->Source) << achievement->Guid() << " shows a blank square";
        sources.insert({icon.Sprite->Source->X, icon.Sprite->Source->Y});
    }
    EXPECT_EQ(sources.size(), achievements.size()) << "each achievement has a picture of its own";
}

// In a real window: each icon is drawn in more than one colour. Set QUELVAR_SCREENSHOT_DIR to
// keep the frame.
TEST_F(MissionsRowTest, TheIconsAreDrawnInTheWindow) {
    ScreenWindow window;
    // Open returns a reason when it fails and nothing when it succeeds. A machine without video
    // skips the test instead of failing it.
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    Open(&window.Renderer());
    SceneLayer sceneLayer;
    const auto frame = window.DrawFrame(sceneLayer, run->screen, "missions-achievements.png");
    for (const auto* achievement : achievements) {
        const auto area = Icon(*achievement).ScreenRect();
        std::set<std::tuple<int, int, int>> colours;
        // The edges are cut to whole pixels and the far one is left out: X 10.5 with width 4 reads
        // columns 10 to 13.
        for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.Y + area.Height); ++y)
            for (int x = static_cast<int>(area.X); x < static_cast<int>(area.X + area.Width); ++x) {
                const auto pixel = frame.At(x, y);
                colours.insert({pixel.R, pixel.G, pixel.B});
            }
        // At least three colours are asked for, so a flat square with a strip of one background
        // colour at its edge still fails.
        EXPECT_GT(colours.size(), 2u) << achievement->Guid() << " is drawn as a flat square";
    }
}

} // namespace
