/*
 * Checks scene settings by running the scenes and recording what they read, not by comparing the
 * files with a written schema. BuildEveryScene has to come first: an observer stores each read by
 * file, component and key, while a log sink keeps what the builds say. The later passes compare
 * that record with the files, the expected settings and the registered scene names. A key
 * therefore counts as read only if something asked for it during the few frames its scene ran.
 */
#include "SceneSettingsCheck.h"

#include "GameRegistration.h"

#include "core/content/ContentManager.h"
#include "core/content/StorageManager.h"
#include "core/flow/SceneSettings.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/input/HeadlessInput.h"
#include "platform/json/JsonParse.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiRoot.h"
#include "scavenge/generation/ShipDatabases.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace quelvar {

namespace {

namespace fs = std::filesystem;
using platform::json::Json;

// Frames each scene runs: its builder, its components' Awake and Start, and a first update.
constexpr int FRAMES_PER_SCENE = 3;

// Scene names held for entries nothing calls: naming no scene is only information.
const std::set<std::string, std::less<>> UNCALLED_SCENE_SETTINGS = {"_endSceneName",
                                                                    "_developerMenuSceneName"};

// Settings a component reads as optional whose absence drops what the game shows.
struct ExpectedSetting {
    std::string_view File;
    std::string_view Component;
    std::string_view Key;
    std::string_view Loss;
};
constexpr ExpectedSetting EXPECTED_SETTINGS[] = {
    {"Survival", "GoalManager", "_goalsUpdateLocalization", "the report posts no goal line"},
};

// The ship scene names the storage tells its bundles by.
constexpr std::string_view SHIP_SCENE_MARKS[] = {"Scav", "Tut"};

// The entry itself shows that the key was asked for. Value stays empty when no read of it found
// anything, which keeps "asked but absent" apart from "never asked".
struct AskedSetting {
    std::optional<Json> Value;
};
// By file, component and key.
using AskedSettings = std::map<std::tuple<std::string, std::string, std::string>, AskedSetting>;

// The writable data folder while the scenes run: their saves must not touch the player's.
class ScratchDataFolder {
public:
    // The old folder is saved first, as the fields are declared in that order. The process id in
    // the name keeps two checks running at once out of each other's folder.
    ScratchDataFolder()
        : _previous(platform::files::WritableDataFolder()),
          _path(fs::temp_directory_path() / fmt::format("quelvar-content-check-{0}", getpid())) {
        fs::create_directories(_path);
        platform::files::SetWritableDataFolder(_path);
    }
    ~ScratchDataFolder() {
        // The old folder is put back before the scratch one is deleted, so the setting never
        // points at a removed folder. Removal takes an error code because an exception leaving a
        // destructor would end the process.
        platform::files::SetWritableDataFolder(_previous);
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    // A copy would restore the folder and delete the scratch one a second time, perhaps while
    // scenes still write to it.
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    fs::path _previous;
    fs::path _path;
};

// Lists the folder itself and not its subfolders, sorted so that findings keep the same order. A
// missing folder gives an empty list.
std::vector<fs::path> SceneFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) return files;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// An unreadable file, broken JSON and a root that is no object all give an empty result, which the
// caller skips.
std::optional<Json> ReadObject(const fs::path& file) {
    std::string error;
    const auto text = platform::files::ReadFile(file, error);
    if (!text) return std::nullopt;
    auto root = platform::json::TryParse(*text, error);
    if (!root || !root->is_object()) return std::nullopt;
    return root;
}

// Whether a line the builds logged is about a scene settings file or a ship scene file.
bool IsAboutSceneFile(const std::string& text, const std::vector<fs::path>& files) {
    // A line matches in two ways: one of these folders stands anywhere in it, or it begins with a
    // bare file name and a colon, as in "Survival.json: ...".
    for (const char* folder : {"/scenes/", "/scavenge/"})
        if (text.find(folder) != std::string::npos) return true;
    return std::any_of(files.begin(), files.end(), [&text](const fs::path& file) {
        return text.starts_with(file.filename().string() + ":");
    });
}

AskedSettings BuildEveryScene(platform::AssetDatabase& database, const std::vector<fs::path>& files,
                              ContentCheckReport& report, std::vector<std::string>& sceneNames) {
    AskedSettings asked;
    SceneSettings::SetReadObserver([&asked](const std::string& path, const std::string& component,
                                            std::string_view key, const Json* value) {
        // Indexing creates the entry even when there is no value, and that marks the key as asked.
        // A later read without a value leaves an earlier one in place.
        auto& entry = asked[{path, component, std::string(key)}];
        if (value) entry.Value = *value;
    });
    // Declared outside the block and read after it, so lines logged while the engine is torn down
    // are kept too.
    platform::CapturingLogSink log;
    {
        // Declared first in the block and so destroyed last: anything saved while the engine shuts
        // down still lands in the scratch folder.
        const ScratchDataFolder scratch;
        // What an earlier build in this process left behind must not steer this one.
        StorageManager::ResetState();
        ContentManager::ResetState();
        const platform::UiRoot screen;
        platform::Engine engine;
        const platform::HeadlessInput input;
        RegisterGameScenes(engine, database, input);
        sceneNames = engine.Scenes().RegisteredNames();
        for (const auto& name : sceneNames) {
            // A scene that throws becomes one error, and the scenes after it are still built.
            try {
                engine.Scenes().LoadScene(name);
                for (int frame = 0; frame < FRAMES_PER_SCENE; ++frame) {
                    engine.Step(platform::Time::FIXED_STEP_SECONDS);
                }
            } catch (const std::exception& error) {
                report.Error(fmt::format("scene {0} cannot be built: {1}", name, error.what()));
            }
        }
        // The input is declared after the engine and so is destroyed before it. The scenes use the
        // input and must be gone by then.
        engine.Scenes().UnloadAll();
    }
    // The observer refers to the local map. Left installed, it would write to a dead object at the
    // next settings read.
    SceneSettings::SetReadObserver({});
    for (const auto& entry : log.Entries()) {
        // Info lines and lines about other matters are dropped; the rest keep the level they were
        // logged with.
        if (entry.Level != platform::LogLevel::Info && IsAboutSceneFile(entry.Text, files))
            report.Add(entry.Level, entry.Text);
    }
    return asked;
}

void CheckUnreadKeys(const std::vector<fs::path>& files, const AskedSettings& asked,
                     ContentCheckReport& report) {
    for (const auto& file : files) {
        const auto root = ReadObject(file);
        if (!root) continue;
        // The record is keyed by path as text, so the lookup needs the spelling PathOf gives, not
        // the path under which the file was found.
        const auto path = SceneSettings::PathOf(file.stem().string());
        for (const auto& [component, settings] : root->items()) {
            if (!settings.is_object()) continue;
            for (const auto& [key, value] : settings.items()) {
                // Only the keys directly under a component are compared. An unread key nested
                // deeper inside a value goes unnoticed.
                if (asked.contains({path, component, key})) continue;
                report.Warning(fmt::format("{0}: {1}.{2}: nothing reads this setting", path, component, key));
            }
        }
    }
}

void CheckExpectedSettings(const AskedSettings& asked, ContentCheckReport& report) {
    for (const auto& expected : EXPECTED_SETTINGS) {
        const auto path = SceneSettings::PathOf(expected.File);
        const auto found = asked.find({path, std::string(expected.Component), std::string(expected.Key)});
        // Never asked for, asked for but absent, and set to null all count as not set.
        if (found != asked.end() && found->second.Value && !found->second.Value->is_null()) continue;
        report.Warning(fmt::format("{0}: {1}.{2} is not set: {3}", path, expected.Component, expected.Key,
                                   expected.Loss));
    }
}

void CheckSceneNames(const AskedSettings& asked, const std::vector<std::string>& sceneNames,
                     ContentCheckReport& report) {
    for (const auto& [place, setting] : asked) {
        const auto& [path, component, key] = place;
        // Settings are chosen by the end of their key, case included: "_endSceneName" is taken,
        // "_sceneNames" is not. An empty string is not exempt and is looked up like any other
        // name.
        if (!key.ends_with("SceneName") || !setting.Value || !setting.Value->is_string()) continue;
        const auto name = setting.Value->get<std::string>();
        // Needs the registered names in sorted order; otherwise scenes that exist would be
        // reported.
        if (std::binary_search(sceneNames.begin(), sceneNames.end(), name)) continue;
        const auto line =
            fmt::format("{0}: {1}.{2}: \"{3}\" names no registered scene", path, component, key, name);
        if (UNCALLED_SCENE_SETTINGS.contains(key)) {
            report.Info(line + " (nothing loads it)");
        } else {
            report.Error(line);
        }
    }
}

bool IsMarkedShipScene(std::string_view name) {
    // The mark may stand anywhere in the name but its case counts: "OldScav2" passes, "oldscav2"
    // does not.
    return std::any_of(std::begin(SHIP_SCENE_MARKS), std::end(SHIP_SCENE_MARKS),
                       [name](std::string_view mark) { return name.find(mark) != std::string_view::npos; });
}

void CheckShipSceneName(const std::string& where, const std::string& name, ContentCheckReport& report) {
    // An empty name means no scene is set, which is not a finding here.
    if (name.empty() || IsMarkedShipScene(name)) return;
    report.Error(
        fmt::format("{0}: the ship scene \"{1}\" has neither \"Scav\" nor \"Tut\" in its name, so the "
                    "storage cannot find its bundles when the hunt ends",
                    where, name));
}

// The scenes the ship generator can load: its module lists, its rooms and the tutorial's addon.
void CheckShipSceneNames(const platform::AssetDatabase& database, const AskedSettings& asked,
                         ContentCheckReport& report) {
    for (const auto* modules : database.All<ShipModulesDatabase>()) {
        // Both sides get the same test, and a badly named scene listed on both is reported twice.
        for (const auto* side : {&modules->Left, &modules->Right}) {
            for (const auto& scene : *side) {
                CheckShipSceneName(fmt::format("{0}: asset {1}", modules->SourceFile(), modules->Name()),
                                   scene.SceneName(), report);
            }
        }
    }
    for (const auto* room : database.All<RoomData>()) {
        CheckShipSceneName(fmt::format("{0}: asset {1}", room->SourceFile(), room->Name()),
                           room->Scene.SceneName(), report);
    }
    for (const auto& [place, setting] : asked) {
        const auto& [path, component, key] = place;
        // This scene name is a setting and not an asset, so it comes from the record of reads. It
        // is checked only if a ShipGenerator asked for it while the scenes ran.
        if (component != "ShipGenerator" || key != "TutorialAddon" || !setting.Value ||
            !setting.Value->is_string())
            continue;
        CheckShipSceneName(fmt::format("{0}: {1}.{2}", path, component, key),
                           setting.Value->get<std::string>(), report);
    }
}

} // namespace

void CheckSceneSettings(const fs::path& contentDir, platform::AssetDatabase& database,
                        ContentCheckReport& report) {
    const auto files = SceneFiles(contentDir / "scenes");
    std::vector<std::string> sceneNames;
    const auto asked = BuildEveryScene(database, files, report, sceneNames);
    CheckUnreadKeys(files, asked, report);
    CheckExpectedSettings(asked, report);
    CheckSceneNames(asked, sceneNames, report);
    CheckShipSceneNames(database, asked, report);
}

} // namespace quelvar
