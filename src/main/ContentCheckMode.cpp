/*
 * Loads a content folder into an asset database and gathers what is wrong with it into one report,
 * which the command-line mode prints and turns into an exit status. The database checks run first,
 * then those that compare the assets with the neighbouring files, names, run data and scene
 * settings. The database has to stay loaded until the last check is done, because they all read
 * its assets. For the full check, the game's data folder is redirected for the length of the call.
 */
#include "ContentCheckMode.h"

#include "GameFilesCheck.h"
#include "GameRegistration.h"
#include "NamesCheck.h"
#include "RunDataCheck.h"
#include "SceneSettingsCheck.h"
#include "WorkshopCheck.h"

#include "core/content/SpriteAtlasManager.h"
#include "core/version/GuidManager.h"
#include "core/version/GuidManagerSettings.h"
#include "graph/authoring/ContentCheck.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "platform/files/DataFolders.h"
#include "survival/crew/AuthoredSprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace quelvar {

namespace {

// Every authored identifier must be well formed by the authoring settings.
void CheckIdentifiers(platform::AssetDatabase& database, ContentCheckReport& report) {
    const auto& settings = GuidManagerSettings::LoadOrCreate(database);
    for (const auto* asset : database.All<platform::DataAsset>()) {
        // An asset without an identifier is passed over; being empty is not an error here.
        if (asset->Guid().empty() || GuidManager::VerifyGuidName(asset->Guid(), settings)) continue;
        report.Errors.push_back(
            fmt::format("{0}: asset {1} has the identifier \"{2}\", which is not well formed",
                        asset->SourceFile(), asset->Name(), asset->Guid()));
    }
}

void CheckAtlasSettings(const platform::AssetDatabase& database, ContentCheckReport& report) {
    for (const auto* settings : database.All<SpriteAtlasManager>()) {
        for (const auto& entry : settings->Validate()) {
            // Anything below an error, information included, is listed as a warning.
            auto& list = entry.Level == platform::LogLevel::Error ? report.Errors : report.Warnings;
            list.push_back(fmt::format("{0}: {1}", settings->SourceFile(), entry.Text));
        }
    }
}

// The load's reports, the identifiers, the atlas tool settings and the graphs' checks.
void CheckDatabase(platform::AssetDatabase& database, ContentCheckReport& report) {
    report.Errors.insert(report.Errors.end(), database.Errors().begin(), database.Errors().end());
    report.Warnings.insert(report.Warnings.end(), database.Warnings().begin(), database.Warnings().end());
    CheckIdentifiers(database, report);
    CheckAtlasSettings(database, report);
    for (const auto& message : ContentCheck::CheckDatabase(database)) {
        auto& list = message.Level == EMessageType::ERROR     ? report.Errors
                     : message.Level == EMessageType::WARNING ? report.Warnings
                                                              : report.Infos;
        list.push_back(message.Describe());
    }
}

// Where the game looks for its files while the check reads a content folder.
class ContentFolderInUse {
public:
    // The initializer list saves the old folder before the body replaces it; the destructor puts
    // it back, also when a check throws.
    explicit ContentFolderInUse(const std::filesystem::path& folder)
        : _previous(platform::files::ReadOnlyDataFolder()) {
        platform::files::SetReadOnlyDataFolder(folder);
    }
    ~ContentFolderInUse() { platform::files::SetReadOnlyDataFolder(_previous); }
    // A copy would restore the old folder a second time, possibly while the original is still in
    // use.
    ContentFolderInUse(const ContentFolderInUse&) = delete;
    ContentFolderInUse& operator=(const ContentFolderInUse&) = delete;

private:
    std::filesystem::path _previous;
};

} // namespace

// Covers the database checks alone, and leaves the game's data folder setting as it finds it.
ContentCheckReport CheckContentFolder(const std::filesystem::path& assetsFolder) {
    ContentCheckReport report;
    platform::AssetDatabase database;
    RegisterGameTypes(database);
    database.LoadFolder(assetsFolder);
    CheckDatabase(database, report);
    database.Shutdown();
    return report;
}

ContentCheckReport CheckGameContent(const std::filesystem::path& contentDir) {
    ContentCheckReport report;
    // Declared before the database, so it is destroyed after it and the redirected folder holds
    // for the database's whole life.
    const ContentFolderInUse folder(contentDir);
    std::vector<PictureRead> pictures;
    // Notes the sprite names that assets ask for while loading, with file, identifier and field,
    // so that CheckNames can look them up once the atlases are known.
    AuthoredSprite::SetReadObserver(
        [&pictures](const platform::AssetReader& reader, std::string_view field, const std::string& name) {
            pictures.push_back({reader.File(), reader.Guid(), std::string(field), name});
        });
    platform::AssetDatabase database;
    RegisterGameTypes(database);
    // Captures from here on, so what the load logs can be compared below with what the database
    // recorded.
    platform::CapturingLogSink log;
    // The game loads these two folders.
    for (const char* assets : {"assets", "bundles"})
        database.LoadFolder(contentDir / assets);
    // The observer holds a reference to the local pictures, so it must be removed before this
    // function returns.
    AuthoredSprite::SetReadObserver({});
    CheckDatabase(database, report);
    // What the assets logged while loading, beside what the load reported itself.
    for (const auto& entry : log.Entries()) {
        const auto& reported =
            entry.Level == platform::LogLevel::Error ? database.Errors() : database.Warnings();
        // A load problem can be both logged and recorded in the database, whose lists
        // CheckDatabase has already copied. Entries with exactly the same text are dropped here to
        // avoid listing them twice. Information is compared with the warnings, but AddLogged
        // discards it anyway.
        if (std::find(reported.begin(), reported.end(), entry.Text) == reported.end())
            report.AddLogged({entry});
    }
    // Has to run before CheckNames, which needs the sprite names and sounds it collects.
    const auto files = CheckGameFiles(contentDir, database, report);
    CheckNames(contentDir, database, files, pictures, report);
    CheckRunData(database, report);
    CheckWorkshop(database, report);
    CheckSceneSettings(contentDir, database, report);
    database.Shutdown();
    return report;
}

int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out) {
    const auto report = CheckGameContent(contentDir);
    // Pointers avoid copying the lists, and their order here is the order of the output: errors,
    // warnings, then information.
    for (const auto& [label, lines] :
         {std::pair{"error", &report.Errors}, std::pair{"warning", &report.Warnings},
          std::pair{"info", &report.Infos}}) {
        for (const auto& line : *lines) {
            out << label << ": " << line << '\n';
        }
    }
    out << "content check: " << report.Errors.size() << " errors, " << report.Warnings.size()
        << " warnings\n";
    // Warnings do not fail the check: 0 errors and 5 warnings still give 0.
    return report.Errors.empty() ? 0 : 1;
}

} // namespace quelvar
