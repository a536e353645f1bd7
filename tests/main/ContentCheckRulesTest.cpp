// Each rule of the content check, shown on a copy of the shipped content with one edit.
#include "ContentCheckMode.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace quelvar;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Runs the content check on a temporary copy of the shipped content in which one edit has broken
// something, and asks for a report line that describes the damage. The table in Cases() holds the
// edits, and each row becomes one test. The test copies the content, applies the row's edit
// through the small file and JSON helpers, runs CheckGameContent on the copy and searches the list
// of the expected level. Since the copy is made afresh for each test, edits never add up and the
// rows can run in any order.
enum class Level { Error, Warning, Info };

// Parsing throws on a file that is missing or is not JSON, so a row with a wrong path fails with
// an exception instead of editing nothing. The ordered JSON type keeps the keys in the order of
// the file when it is written back.
Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// Replaces the whole file. Binary mode matters for the PNG header, whose line-end bytes must not
// be translated. The stream is a temporary, so it is flushed and closed before the function
// returns and the check reads finished files.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The edit works on the parsed root by reference, and the result is written back over the same
// file. Indexing with a key that does not exist adds it, so a misspelt key in an edit leaves the
// real setting as it was.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    auto json = ReadJson(file);
    edit(json);
    WriteText(file, json.dump(2));
}

// The asset of a file's list, by guid.
Json& Asset(Json& assets, const std::string& guid) {
    // The loop goes by reference because the caller edits the found asset in place. An entry
    // without a guid counts as having an empty one and is passed over.
    for (auto& asset : assets)
        if (asset.value("guid", "") == guid) return asset;
    // A guid that has left the content stops the row here with its name, before the check runs on
    // an unedited copy.
    throw std::runtime_error("no asset " + guid);
}

// Keeps the first half of the bytes, rounded down: 1001 bytes become 500. A JSON object cut this
// way has lost its closing brace, so it can't be parsed.
void Truncate(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    WriteText(file, text.str().substr(0, text.str().size() / 2));
}

// A PNG header that declares a picture of the size, and nothing after it.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string header = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal begins with zero bytes; without it the string would
    // end at once and be empty. The first four bytes are the chunk's length, 13, and the next four
    // its type.
    header += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores each side as four bytes, highest first. A width of 20000 is 0x4E20 and goes out
    // as 00 00 4E 20; a height of 64 goes out as 00 00 00 40.
    for (const uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>((side >> shift) & 0xff);
    // The two sides fill 8 of the chunk's 13 data bytes. The zeros cover the other 5 and the 4 of
    // the checksum, with 8 to spare, so no pixel data follows the header.
    return header + std::string(17, '\0');
}

// An event whose flow runs into itself and whose text takes a crew member as its item.
const char* LOOPING_EVENT = R"({"type": "SurvivalEvent", "guid": "event_loop", "name": "loop",
 "_saveEvent": "save_survival", "_startState": 1, "_endState": 2, "nodes": [
 {"class": "OnActionNode", "id": "EE_OnActionNode", "name": "On Action",
  "outputs": [{"name": "Out", "type": "Flow", "connected": true, "connections": [[1, 0]]}]},
 {"class": "DisplaySpriteNode", "id": "displaySpriteNode", "name": "A", "fields": {"_sprite": "event_quiet_day"},
  "inputs": [{"name": "In", "type": "Flow", "multi": true, "connected": true, "connections": [[0, 0], [2, 0]]}],
  "outputs": [{"name": "Out", "type": "Flow", "connected": true, "connections": [[2, 0]]}]},
 {"class": "DisplayTextNode", "id": "DisplayTextNode", "name": "B", "fields": {"_text": {"mTerm": "QUIET_DAY_BODY"}},
  "inputs": [{"name": "In", "type": "Flow", "multi": true, "connected": true, "connections": [[1, 0]]},
   {"name": "Term", "type": "LocalizedString", "connected": false},
   {"name": "Character", "type": "Character", "connected": false},
   {"name": "Item", "type": "Item", "connected": true, "connection": [3, 0]}],
  "outputs": [{"name": "Out", "type": "Flow", "connected": true, "connections": [[1, 0]]}]},
 {"class": "GetCaptainNode", "id": "EE_getCaptainNode", "name": "Captain",
  "outputs": [{"name": "Captain", "type": "Character", "connected": true, "connections": [[2, 3]]}]}]})";

// One row of the table: what to break in the copy, and the level, file and text of the line that
// must come out of it. Edit receives the root of the copy, and File is relative to that root.
struct Case {
    const char* Name;
    std::function<void(const fs::path& content)> Edit;
    Level Expected;
    // The line names the file (under the copy) and holds the place and text.
    const char* File;
    // Matched as a part of the line, not as the whole of it. An empty text accepts any line of the
    // level that names the file.
    const char* Text;
};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid and nothing depends on the order in which file-level objects are set up.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Every file the game reads.
        {"CutTerms", [](const fs::path& c) { Truncate(c / "l10n/terms.json"); }, Level::Error,
         "l10n/terms.json", ""},
        {"CutAtlasManifest", [](const fs::path& c) { Truncate(c / "bundles/common_atlases.low"); },
         Level::Error, "bundles/common_atlases.low", "bad JSON"},
        {"HugeAtlasPicture",
         [](const fs::path& c) { WriteText(c / "bundles/menu_atlases.low.png", PngHeader(20000, 64)); },
         Level::Error, "bundles/menu_atlases.low", "is 20000x64, larger than 16384 a side"},
        {"MissingSoundFile", [](const fs::path& c) { fs::remove(c / "audio/music/main_theme.wav"); },
         Level::Error, "audio/events.json", "event:/Menu/MainTheme: the sound file"},
        {"BrokenSoundFile", [](const fs::path& c) { WriteText(c / "audio/music/main_theme.wav", "RIFF"); },
         Level::Error, "audio/events.json", "is not a readable WAV"},
        {"CutInputMap", [](const fs::path& c) { Truncate(c / "settings/input.json"); }, Level::Error,
         "settings/input.json", ""},
        {"CutSaveStoreSettings", [](const fs::path& c) { WriteText(c / "settings/save_store.json", "{}"); },
         Level::Error, "settings/save_store.json", "strPassword"},
        {"CutShipSceneFile", [](const fs::path& c) { Truncate(c / "scavenge/rooms/corridor_a.json"); },
         Level::Error, "scavenge/rooms/corridor_a.json", ""},
        {"CutSceneFile", [](const fs::path& c) { Truncate(c / "scenes/Menu.json"); }, Level::Error,
         "scenes/Menu.json", "is not a JSON object"},
        // Scene settings.
        {"UnregisteredSceneName",
         [](const fs::path& c) {
             EditJson(c / "scenes/GameManager.json",
                      [](Json& j) { j["GameManager"]["_survivalSceneName"] = "NoSuchScene"; });
         },
         Level::Error, "scenes/GameManager.json",
         "GameManager._survivalSceneName: \"NoSuchScene\" names no registered scene"},
        {"UncalledSceneName",
         [](const fs::path& c) {
             // An unknown scene name again, but for this setting the line is expected among the
             // infos, not the errors.
             EditJson(c / "scenes/GameManager.json",
                      [](Json& j) { j["GameManager"]["_developerMenuSceneName"] = "NoDeveloperMenu"; });
         },
         Level::Info, "scenes/GameManager.json",
         "GameManager._developerMenuSceneName: \"NoDeveloperMenu\" names"},
        {"GuidNamingNothing",
         [](const fs::path& c) {
             // File is empty in this row and the next, so the line is found by its text alone,
             // whichever file it names.
             EditJson(c / "scenes/Survival.json",
                      [](Json& j) { j["SaveManager"]["_globalData"] = "no_such_save"; });
         },
         Level::Error, "", "SaveManager._globalData: there is no such asset 'no_such_save'"},
        {"GuidOfAnotherType",
         [](const fs::path& c) {
             // The expected wording is the same as for a guid that names nothing; only the guid
             // differs.
             EditJson(c / "scenes/Survival.json",
                      [](Json& j) { j["SaveManager"]["_globalData"] = "deck_space"; });
         },
         Level::Error, "", "SaveManager._globalData: there is no such asset 'deck_space'"},
        {"KeyNothingReads",
         [](const fs::path& c) {
             // The assignment adds the misspelt key beside the settings already there, so the
             // warning is about the extra key and not about a lost value.
             EditJson(c / "scenes/Survival.json",
                      [](Json& j) { j["CharacterManager"]["_characterLsit"] = "x"; });
         },
         Level::Warning, "scenes/Survival.json",
         "CharacterManager._characterLsit: nothing reads this setting"},
        {"NoGoalLines",
         [](const fs::path& c) {
             EditJson(c / "scenes/Survival.json",
                      [](Json& j) { j["GoalManager"].erase("_goalsUpdateLocalization"); });
         },
         Level::Warning, "scenes/Survival.json", "GoalManager._goalsUpdateLocalization is not set"},
        {"UnmarkedShipScene",
         [](const fs::path& c) {
             EditJson(c / "scenes/Scavenge_start.json",
                      [](Json& j) { j["ShipGenerator"]["TutorialAddon"] = "addon_without_mark"; });
         },
         Level::Error, "scenes/Scavenge_start.json",
         "ShipGenerator.TutorialAddon: the ship scene \"addon_without_mark\""},
        // Ports by class, links and cycles.
        {"CutTextNode",
         [](const fs::path& c) {
             EditJson(c / "assets/events.json", [](Json& j) {
                 // Nodes are addressed by position, and the expected texts repeat that number. A
                 // node put in before this one in the event moves both, here and in the next two
                 // rows.
                 auto& inputs = Asset(j, "event_quiet_day")["nodes"][5]["inputs"];
                 // Only input 0 stays. Several ports are gone, but the row asks just for the line
                 // on the first of them, input 1.
                 inputs.erase(inputs.begin() + 1, inputs.end());
             });
         },
         Level::Error, "assets/events.json",
         "canvas quiet_day, node 5 (DisplayTextNode): input 1 \"Term\" (LocalizedString) of its class is "
         "missing"},
        {"RetypedPort",
         [](const fs::path& c) {
             // The type changes and the name stays, which is expected as an error. The next row
             // changes the name and keeps the type, which is expected as a warning.
             EditJson(c / "assets/events.json",
                      [](Json& j) { Asset(j, "event_quiet_day")["nodes"][5]["inputs"][2]["type"] = "Item"; });
         },
         Level::Error, "assets/events.json",
         "node 5 (DisplayTextNode): input 2 \"Character\" is of the type Item, its class makes Character"},
        {"RenamedPort",
         [](const fs::path& c) {
             EditJson(c / "assets/events.json",
                      [](Json& j) { Asset(j, "event_quiet_day")["nodes"][5]["inputs"][2]["name"] = "Crew"; });
         },
         Level::Warning, "assets/events.json",
         "node 5 (DisplayTextNode): input 2 is named \"Crew\", its class names it \"Character\""},
        {"FlowLoopAndUnreadableLink",
         [](const fs::path& c) {
             // The added event's flow goes from node 1 to node 2 and back to node 1. Other lines
             // about this event do no harm, as the test looks for one matching line only.
             EditJson(c / "assets/events.json", [](Json& j) { j.push_back(Json::parse(LOOPING_EVENT)); });
         },
         Level::Error, "assets/events.json",
         "canvas loop, node 1 (displaySpriteNode): its flow comes back to it"},
        {"CharacterIntoItem",
         [](const fs::path& c) {
             // The same event as in the row above, searched for its other fault: output 0 of node
             // 3 gives a Character and is linked to input 3 of node 2, an Item.
             EditJson(c / "assets/events.json", [](Json& j) { j.push_back(Json::parse(LOOPING_EVENT)); });
         },
         Level::Error, "assets/events.json",
         "canvas loop, node 2 (DisplayTextNode): input 3 \"Item\" (Item) is linked to output 0 \"Captain\" "
         "(Character) of node 3, whose values it can never read"},
        // Names looked up.
        {"PictureInNoAtlas",
         [](const fs::path& c) {
             EditJson(c / "assets/items.json", [](Json& j) {
                 Asset(j, "item_asset_cutter")["_staticData"]["_buttonIcon"] = "no_such_picture";
             });
         },
         Level::Error, "assets/items.json", "_buttonIcon: the picture \"no_such_picture\" is in no atlas"},
        {"TermWithoutALanguage",
         [](const fs::path& c) {
             EditJson(c / "l10n/terms.json", [](Json& j) {
                 j["languages"].push_back("Deutsch");
                 // Each other term gets a text in the new language, so that QUIET_DAY_BODY is the
                 // only one left without it. The texts are bound by reference, so the assignment
                 // reaches the document.
                 for (auto& [term, texts] : j["terms"].items())
                     if (term != "QUIET_DAY_BODY") texts["Deutsch"] = "Text";
             });
         },
         Level::Error, "l10n/terms.json", "term QUIET_DAY_BODY has no text in Deutsch"},
        {"TermNotInTheTerms",
         [](const fs::path& c) {
             EditJson(c / "assets/events.json", [](Json& j) {
                 Asset(j, "event_quiet_day")["nodes"][5]["fields"]["_text"]["mTerm"] = "QUIET_DAY_BODDY";
             });
         },
         Level::Error, "assets/events.json", "the term QUIET_DAY_BODDY is not in"},
        {"SoundEventNotInTable",
         [](const fs::path& c) {
             EditJson(c / "assets/sound.json", [](Json& j) {
                 Asset(j, "sound_station_music")["_defaultSoundEventName"] = "event:/Survival/Music/NoSuch";
             });
         },
         Level::Warning, "assets/sound.json",
         "_defaultSoundEventName: the sound event \"event:/Survival/Music/NoSuch\" is not in the sound "
         "table"},
        {"BusNotInTable",
         [](const fs::path& c) {
             EditJson(c / "scenes/Survival.json",
                      [](Json& j) { j["MusicManager"]["_sfxBus"] = "bus:/Master/Noise"; });
         },
         Level::Warning, "scenes/Survival.json",
         "_sfxBus: the bus \"bus:/Master/Noise\" is not in the sound table"},
        {"EventInNoRegistry",
         [](const fs::path& c) {
             EditJson(c / "assets/survival.json", [](Json& j) {
                 auto& events = Asset(j, "survival_registry")["_survivalEvents"];
                 // Removes the first match only, so the registry has to list the event exactly
                 // once. The edit is made in the registry's file, while the error is expected to
                 // name the events file.
                 events.erase(std::find(events.begin(), events.end(), "event_hull_hiss"));
             });
         },
         Level::Error, "assets/events.json", "survival event hull_hiss is in no registry"},
        // Data that breaks a run.
        {"EmptyStartDecks",
         [](const fs::path& c) {
             // The decks are emptied in their own asset, but the line is expected at the
             // Scheduler, whose _defaultStartDecks setting leads to them.
             EditJson(c / "assets/survival.json",
                      [](Json& j) { Asset(j, "start_decks")["_decks"] = Json::array(); });
         },
         Level::Error, "assets/survival.json",
         "asset Scheduler: _defaultStartDecks: the start decks StartDecks: no deck of weight above 0 holds "
         "an event"},
        {"DeckWithoutEntries",
         [](const fs::path& c) {
             EditJson(c / "assets/survival.json",
                      [](Json& j) { Asset(j, "deck_rumours")["_survivalEvents"] = Json::array(); });
         },
         Level::Warning, "assets/survival.json", "deck "},
        {"NoCommonPack",
         [](const fs::path& c) {
             // Counts on the common pack being the first in the list. It stays listed and is only
             // switched off.
             EditJson(c / "bundles/available_content_desktop.json",
                      [](Json& j) { j["_contentPacks"][0]["Enabled"] = false; });
         },
         Level::Error, "bundles/available_content_desktop.json", "has no enabled \"Common\" pack"},
        {"NoPoster",
         [](const fs::path& c) {
             EditJson(c / "scenes/Loading.json",
                      [](Json& j) { j["DisplayPoster"]["_posters"] = Json::array(); });
         },
         Level::Error, "scenes/Loading.json", "DisplayPoster._posters: no poster"},
        {"NoRecyclingCost",
         [](const fs::path& c) {
             // The whole cost list goes, hence the count of 0 in the expected text.
             EditJson(c / "assets/items.json", [](Json& j) {
                 Asset(j, "item_asset_patch_kit")["_staticData"].erase("_recyclingCosts");
             });
         },
         Level::Error, "assets/items.json", "item PatchKit: no recycling cost entry for level 1 (it has 0)"},
        {"WorkshopTargetNotListed",
         [](const fs::path& c) {
             EditJson(c / "scenes/Survival.json", [](Json& j) {
                 auto& listed = j["CraftingView"]["_listedItems"];
                 // The item itself stays in the items file; only its place in the view's list
                 // goes. As with the registry, the guid must be listed for the erase to have an
                 // element to remove.
                 listed.erase(std::find(listed.begin(), listed.end(), "item_asset_patch_kit"));
             });
         },
         Level::Error, "scenes/Survival.json", "CraftingView._listedItems leaves out PatchKit"},
        {"JobWithoutResultEvent",
         [](const fs::path& c) {
             EditJson(c / "assets/items.json",
                      [](Json& j) { Asset(j, "item_asset_patch_kit")["_staticData"].erase("_createEvent"); });
         },
         Level::Error, "assets/items.json", "item PatchKit: no crafting event"},
        {"ShelfOverflowBeyondUnits",
         [](const fs::path& c) {
             EditJson(c / "scenes/Survival.json",
                      [](Json& j) { j["ShipView"]["_consumableShelves"][0]["_overflowWorth"] = 99; });
         },
         Level::Warning, "scenes/Survival.json",
         "ShipView._consumableShelves FoodShelf: an overflow worth 99"},
        {"PersonalGoalWithoutName",
         [](const fs::path& c) {
             EditJson(c / "assets/achievements.json",
                      [](Json& j) { Asset(j, "goal_first_week").erase("_goalName"); });
         },
         Level::Error, "assets/achievements.json", "goal goal_first_week: _goalName is not set"},
    };
    return cases;
}

// Returns a reference into the report, so the report must outlive the result. A level that is
// neither Error nor Warning gives the infos.
const std::vector<std::string>& LinesOf(const ContentCheckReport& report, Level level) {
    return level == Level::Error ? report.Errors : level == Level::Warning ? report.Warnings : report.Infos;
}

class ContentCheckRule : public ::testing::TestWithParam<Case> {};

TEST_P(ContentCheckRule, NamesTheFaultWithItsFileAndPlace) {
    const auto& row = GetParam();
    const TempFolder folder;
    const auto content = folder / "content";
    // The row edits this copy, so the shipped folder stays unchanged for the tests that follow.
    fs::copy(QUELVAR_CONTENT_DIR, content, fs::copy_options::recursive);
    row.Edit(content);

    const auto report = CheckGameContent(content);
    const auto& lines = LinesOf(report, row.Expected);
    // The full path under the copy is compared. A row without a file keeps an empty string, which
    // is found in any line; joining an empty name to the folder would instead demand the folder's
    // path.
    const std::string file = std::string(row.File).empty() ? "" : (content / row.File).string();
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        // File and text must stand in the same line. Two lines that hold one of them each don't
        // count.
        return line.find(file) != std::string::npos && line.find(row.Text) != std::string::npos;
    });
    // On failure the whole list of that level is printed, which shows whether the line has changed
    // its wording, its file or its level.
    EXPECT_TRUE(found) << "no line naming " << file << " with: " << row.Text << "\n"
                       << ::testing::PrintToString(lines);
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(OneEditEach, ContentCheckRule, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
