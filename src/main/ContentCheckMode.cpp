#include "ContentCheckMode.h"

#include "GameRegistration.h"

#include "core/content/SpriteAtlasManager.h"
#include "core/version/GuidManager.h"
#include "core/version/GuidManagerSettings.h"
#include "graph/authoring/ContentCheck.h"
#include "platform/assets/AssetDatabase.h"

#include <fmt/format.h>

#include <ostream>

namespace quelvar {

namespace {

// Every authored identifier must be well formed by the authoring settings.
void CheckIdentifiers(platform::AssetDatabase& database, ContentCheckReport& report) {
    const auto& settings = GuidManagerSettings::LoadOrCreate(database);
    for (const auto* asset : database.All<platform::DataAsset>()) {
        if (asset->Guid().empty() || GuidManager::VerifyGuidName(asset->Guid(), settings)) continue;
        report.Errors.push_back(
            fmt::format("{0}: asset {1} has the identifier \"{2}\", which is not well formed",
                        asset->SourceFile(), asset->Name(), asset->Guid()));
    }
}

void CheckAtlasSettings(const platform::AssetDatabase& database, ContentCheckReport& report) {
    for (const auto* settings : database.All<SpriteAtlasManager>()) {
        for (const auto& entry : settings->Validate()) {
            auto& list = entry.Level == platform::LogLevel::Error ? report.Errors : report.Warnings;
            list.push_back(fmt::format("{0}: {1}", settings->SourceFile(), entry.Text));
        }
    }
}

} // namespace

ContentCheckReport CheckContentFolder(const std::filesystem::path& assetsFolder) {
    ContentCheckReport report;
    platform::AssetDatabase database;
    RegisterGameTypes(database);
    database.LoadFolder(assetsFolder);
    report.Errors = database.Errors();
    report.Warnings = database.Warnings();
    CheckIdentifiers(database, report);
    CheckAtlasSettings(database, report);
    for (const auto& message : ContentCheck::CheckDatabase(database)) {
        auto& list = message.Level == EMessageType::ERROR     ? report.Errors
                     : message.Level == EMessageType::WARNING ? report.Warnings
                                                              : report.Infos;
        list.push_back(message.Describe());
    }
    database.Shutdown();
    return report;
}

int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out) {
    const auto report = CheckContentFolder(contentDir / "assets");
    for (const auto& [label, lines] :
         {std::pair{"error", &report.Errors}, std::pair{"warning", &report.Warnings},
          std::pair{"info", &report.Infos}}) {
        for (const auto& line : *lines) {
            out << label << ": " << line << '\n';
        }
    }
    out << "content check: " << report.Errors.size() << " errors, " << report.Warnings.size()
        << " warnings\n";
    return report.Errors.empty() ? 0 : 1;
}

} // namespace quelvar
