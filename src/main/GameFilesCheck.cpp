/*
 * Reads the files that lie beside the data assets and reports those that are missing, malformed or
 * too large. Along the way it collects the sprite names and the sound table, which are returned
 * for later checks to look names up in. Problems reach the report in two ways: the checks here add
 * their own lines, and what the readers log is caught by a sink and added at the end.
 */
#include "GameFilesCheck.h"

#include "core/content/AvailableContentsPacks.h"
#include "core/content/ContentManager.h"
#include "core/flow/SceneSettings.h"
#include "core/save/SaveStoreSettings.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/files/Files.h"
#include "platform/input/InputMapper.h"
#include "platform/json/JsonParse.h"
#include "platform/l10n/Localization.h"
#include "platform/render/PngHeader.h"

#include <fmt/format.h>

#include <algorithm>

namespace quelvar {

namespace {

namespace fs = std::filesystem;

// The renderer refuses a larger picture where it states no limit of its own.
constexpr uint32_t MAX_TEXTURE_SIDE = 16384;

// The desktop pack list, as the game manager's content settings name it.
const AvailableContentsPacks* DesktopPacks(const platform::AssetDatabase& database, std::string& variant) {
    // The variant starts from the content manager's default, so it holds a value before the scene
    // settings are read. It is filled in even when no pack list is found and the result is null.
    const SceneSettings settings("GameManager", "ContentManager");
    ContentManager::Settings defaults;
    variant = defaults.SpriteAtlasVariant;
    settings.Read("_spriteAtlasVariant", variant);
    return settings.Asset<AvailableContentsPacks>(database, "_availableContentWin");
}

void CheckAtlases(const platform::AssetDatabase& database, GameFiles& files, ContentCheckReport& report) {
    std::string variant;
    const auto* packs = DesktopPacks(database, variant);
    // Without a pack list the sprite names stay empty, since there are no atlases to read.
    if (!packs) {
        report.Error(
            fmt::format("{0}: ContentManager._availableContentWin: no pack list, so no picture loads",
                        SceneSettings::PathOf("GameManager")));
        return;
    }
    for (const auto& pack : packs->ContentPacks()) {
        // A disabled pack's sprites stay out of the names, so a picture found nowhere else counts
        // as unknown.
        if (!pack.Enabled) continue;
        for (const auto& bundle : pack.SpriteAtlases) {
            const fs::path file =
                fs::path(bundle.GetFullDirectoryPath()) / bundle.GetNameWithVariant(variant);
            const auto atlases = platform::AssetBundles::ReadManifest(file);
            // No line is added here for an unread manifest; whatever the reader logs about it is
            // picked up by the sink in CheckGameFiles.
            if (!atlases) continue;
            for (const auto& atlas : *atlases) {
                const auto size = platform::PngSizeOfFile(atlas.Texture);
                // The limit itself is allowed: 16384x16384 passes, 16385x16 is reported. A texture
                // whose size could not be read is not judged here.
                if (size && (size->Width > MAX_TEXTURE_SIDE || size->Height > MAX_TEXTURE_SIDE)) {
                    report.Error(fmt::format("{0}: atlas {1}: texture {2} is {3}x{4}, larger than {5} a side",
                                             file.generic_string(), atlas.Name,
                                             atlas.Texture.generic_string(), size->Width, size->Height,
                                             MAX_TEXTURE_SIDE));
                }
                for (const auto& sprite : atlas.Sprites) {
                    // The key is the sprite's name; the set keeps one copy when several atlases
                    // hold the same name.
                    files.SpriteNames.insert(sprite.first);
                }
            }
        }
    }
}

// Each file the scenes read their settings from must be a JSON object; what a
// component reads of it is checked by building the scenes.
void CheckSceneFiles(const fs::path& folder, ContentCheckReport& report) {
    std::error_code ignored;
    // A missing folder adds nothing to the report.
    if (!fs::is_directory(folder, ignored)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        const auto text = platform::files::ReadFile(file, error);
        // A file that cannot be read skips parsing and keeps the read error for the message. Text
        // that parses to something else, such as an array, fails the object test instead.
        const auto root = text ? platform::json::TryParse(*text, error) : std::nullopt;
        if (!root || !root->is_object()) {
            report.Error(fmt::format("{0}: is not a JSON object of component settings{1}", file.string(),
                                     error.empty() ? "" : ": " + error));
        }
    }
}

void CheckSounds(const fs::path& table, GameFiles& files, ContentCheckReport& report) {
    files.Sounds = platform::SoundTable::Load(table);
    for (const auto& [path, info] : files.Sounds.Events()) {
        // Existence is tested first, so a missing WAV gives one error, not two. Other sound
        // formats are checked for existence alone.
        if (!platform::files::Exists(info.File)) {
            report.Error(fmt::format("{0}: {1}: the sound file {2} is missing", table.string(), path,
                                     info.File.generic_string()));
        } else if (info.File.extension() == ".wav" && !platform::WavLength(info.File)) {
            report.Error(fmt::format("{0}: {1}: the sound file {2} is not a readable WAV", table.string(),
                                     path, info.File.generic_string()));
        }
    }
}

} // namespace

GameFiles CheckGameFiles(const fs::path& contentDir, const platform::AssetDatabase& database,
                         ContentCheckReport& report) {
    GameFiles files;
    // Must be in place before the first reader runs, as anything logged earlier would not reach
    // the report.
    platform::CapturingLogSink log;
    CheckAtlases(database, files, report);
    platform::Localization::Instance().LoadTerms(contentDir / "l10n" / "terms.json");
    CheckSceneFiles(contentDir / "scenes", report);
    CheckSounds(contentDir / "audio" / "events.json", files, report);
    // This call and the next are made for what they log; nothing they return is used here.
    platform::InputMapper::LoadConfiguration(contentDir);
    SaveStoreSettings::ReadFile(contentDir / SaveStoreSettings::DEFAULT_FILE);
    // Taken after the last reader, so the entries of all the reads above are included.
    report.AddLogged(log.Entries());
    return files;
}

} // namespace quelvar
